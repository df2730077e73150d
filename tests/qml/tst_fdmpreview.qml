// SPDX-License-Identifier: MIT
// The preview panel and its footer bar against recording stand-ins of the
// host's preview and slicing controllers.
import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "data"

Item {
    id: root
    width: 1400
    height: 900

    property int exports: 0
    property int uploads: 0
    function saveGCode() { ++exports }
    function updateGCode() { ++uploads }

    Component { id: flowComponent; PreviewFlowProbe {} }
    Component { id: slicerComponent; SlicerControlProbe {} }
    Component { id: reportComponent; SliceReportProbe {} }
    Component {
        id: panelComponent
        Item {
            id: host
            width: 1400
            height: 900
            property alias panel: p
            Item {
                x: 1400 - 280
                width: 280
                height: 900
                FDMPreviewPanel { id: p; fdmMainObj: host }
            }
        }
    }
    Component { id: footerComponent; FDMFooterPanel {} }

    TestCase {
        name: "FDMPreview"
        when: windowShown

        function make(layers, steps) {
            var flow = createTemporaryObject(flowComponent, root, { layers: layers, defaultSteps: steps })
            flow.steps = layers > 0 ? flow.stepsOf(layers - 1) : 0
            var slicer = createTemporaryObject(slicerComponent, root)
            var h = createTemporaryObject(panelComponent, root)
            h.panel.slicercontrol = slicer
            h.panel.slicemodelcontrol = flow
            waitForRendering(h)
            flow.clear()
            return { flow: flow, slicer: slicer, panel: h.panel, footer: h.panel.footer }
        }

        function test_firstSliceShowsEverything() {
            var t = make(120, 30)
            compare(t.footer.layerMax, 119)
            compare(t.footer.currentLayer, 119)
            compare(t.footer.stepMax, 30)
            compare(t.footer.currentStep, 30)
            compare(t.footer.isStart, false)
            compare(t.footer.playButton.text, "Start")
            // Placed left of the panel, centred in the area left of it.
            var pos = t.footer.mapToItem(null, 0, 0)
            var panelPos = t.panel.mapToItem(null, 0, 0)
            compare(panelPos.x - (pos.x + 826), (1400 - 826 - Constants.rightPanelWidth) / 2)
            compare(pos.y - panelPos.y, 900 - 120)
        }

        function test_noController() {
            var h = createTemporaryObject(panelComponent, root)
            compare(h.panel.footer.layerMax, 0)
            compare(h.panel.footer.currentLayer, 0)
            compare(h.panel.footer.currentStep, 0)
            h.panel.footer.togglePlay()
            tryCompare(h.panel.footer, "isStart", false)
        }

        function test_layerChangeOrder() {
            var t = make(10, 5)
            t.footer.currentLayer = 3
            compare(t.flow.calls[0], "CurrentLayer 3 0")
            compare(t.panel.resultPanel.stepViewObj.listView.count, 6)
            // The step binding follows the controller's steps.
            compare(t.footer.currentStep, 5)
        }

        function test_stepAnimationBoundary() {
            var t = make(3, 2)
            t.footer.currentLayer = 0
            t.footer.currentStep = 1
            t.flow.clear()
            t.footer.tick()
            compare(t.flow.calls, ["CurrentStep 2", "CurrentLayer 1 1", "CurrentStep 0"])
            compare(t.footer.randomstep, 0)
            compare(t.footer.currentLayer, 1)
            compare(t.footer.currentStep, 0)
        }

        function test_boundaryToShorterLayerSendsNoClampedStep() {
            var t = make(3, 8)
            t.flow.stepsPerLayer = [8, 3, 8]
            t.footer.currentLayer = 0
            t.footer.currentStep = 7
            t.flow.clear()
            t.footer.tick()
            compare(t.flow.calls, ["CurrentStep 8", "CurrentLayer 1 1", "CurrentStep 0"])
        }

        function test_boundaryToTopLayerKeepsLimitedStep() {
            var t = make(2, 8)
            t.flow.stepsPerLayer = [8, 3]
            t.footer.currentLayer = 0
            t.footer.currentStep = 7
            t.flow.clear()
            t.footer.tick()
            compare(t.flow.calls, ["CurrentStep 8", "CurrentLayer 1 1", "CurrentStep 3"])
            compare(t.footer.currentStep, 3)
        }

        function test_endOfAnimation_data() {
            return [ { tag: "each step", mode: 0 }, { tag: "each floor", mode: 1 } ]
        }
        function test_endOfAnimation(data) {
            var t = make(3, 2)
            t.footer.modeBox.currentIndex = data.mode
            t.footer.speedFlag = 100
            t.footer.speed = 150
            t.footer.togglePlay()
            compare(t.footer.currentLayer, 0)
            compare(t.flow.calls.indexOf("IsAnimate 1") >= 0, true)
            tryCompare(t.footer, "isStart", false, 3000)
            compare(t.footer.playButton.text, "Start")
            compare(t.footer.currentLayer, 2)
            compare(t.flow.calls[t.flow.calls.length - 1], "IsAnimate 0")
            compare(t.footer.timebtn.running, false)
        }

        function test_zeroLayersEndsAtFirstTick() {
            var t = make(0, 0)
            compare(t.footer.currentLayer, 0)
            compare(t.footer.currentStep, 0)
            t.footer.togglePlay()
            tryCompare(t.footer, "isStart", false)
            compare(t.flow.named("Current"), [])
        }

        function test_suspendOnTopDoesNotRewind() {
            var t = make(3, 100)
            t.footer.speed = 1
            t.footer.currentLayer = 1
            t.footer.currentStep = 99
            t.footer.togglePlay()
            // The first tick comes at once: the last step of layer 1 leads
            // to the top layer, whose steps the animation then goes through.
            tryCompare(t.footer, "currentLayer", 2)
            compare(t.footer.currentStep, 100)
            verify(t.footer.isStart)
            t.footer.togglePlay()
            compare(t.footer.currentLayer, 2)
            compare(t.footer.isStart, false)
            t.footer.togglePlay()
            compare(t.footer.currentLayer, 0)
            compare(t.footer.currentStep, 0)
            t.footer.togglePlay()
        }

        function test_speedInterval_data() {
            return [
                { tag: "default", speed: 50, flag: 1, interval: 60 },
                { tag: "1", speed: 1, flag: 1, interval: 3000 },
                { tag: "150", speed: 150, flag: 1, interval: 20 },
                { tag: "flag 2", speed: 150, flag: 2, interval: 10 },
                { tag: "flag 0", speed: 50, flag: 0, interval: 60 },
                { tag: "flag -3", speed: 50, flag: -3, interval: 60 },
                { tag: "flag NaN", speed: 50, flag: NaN, interval: 60 },
                { tag: "flag text", speed: 50, flag: "x", interval: 60 },
                { tag: "flag Infinity", speed: 50, flag: Infinity, interval: 60 }
            ]
        }
        function test_speedInterval(data) {
            var f = createTemporaryObject(footerComponent, root)
            f.speed = data.speed
            f.speedFlag = data.flag
            compare(f.timebtn.interval, data.interval)
            verify(f.timebtn.triggeredOnStart)
        }

        function test_speedChangeMidRun() {
            var t = make(50, 1000)
            t.footer.speed = 1
            t.footer.togglePlay()
            compare(t.footer.timebtn.interval, 3000)
            t.footer.speed = 150
            compare(t.footer.timebtn.interval, 20)
            var before = t.flow.named("CurrentStep").length
            tryVerify(function () { return t.flow.named("CurrentStep").length >= before + 5 }, 1000)
            t.footer.togglePlay()
        }

        function test_onlyShow() {
            var t = make(10, 3)
            t.footer.onlyLayerBox.realValue = 5
            t.footer.onlyShowCheck = true
            compare(t.flow.calls, ["OnlyLayer 5"])
            t.footer.onlyShowCheck = false
            compare(t.flow.calls, ["OnlyLayer 5", "unsetOnlyLayer"])
        }

        function test_boxes_data() {
            return [
                { tag: "abc", text: "abc", value: 30 },
                { tag: "-5", text: "-5", value: 0 },
                { tag: "3.7", text: "3.7", value: 4 },
                { tag: "past the maximum", text: "99", value: 30 },
                { tag: "12", text: "12", value: 12 }
            ]
        }
        function test_boxes(data) {
            var t = make(10, 30)
            var box = t.footer.stepBox
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            keyClick(Qt.Key_Backspace)
            typeText(data.text)
            keyClick(Qt.Key_Return)
            compare(t.footer.currentStep, data.value)
            compare(box.contentItem.text, String(data.value))
            var sent = t.flow.named("CurrentStep")
            compare(sent.length, data.value === 30 ? 0 : 1)
        }
        function typeText(s) {
            for (var i = 0; i < s.length; ++i)
                keyClick(s[i])
        }

        function test_sliderToBoxNeverEmits() {
            var t = make(10, 30)
            var edits = 0
            var count = function () { ++edits }
            t.footer.stepBox.valueEdited.connect(count)
            t.footer.currentStep = 12
            compare(t.footer.stepBox.realValue, 12)
            compare(edits, 0)
            t.footer.stepBox.valueEdited.disconnect(count)
        }

        function test_fractionalStepsSentWhole() {
            var t = make(10, 30)
            t.footer.currentStep = 12.37
            t.footer.currentStep = 12.4
            t.footer.currentStep = 12.6
            compare(t.flow.named("CurrentStep"), ["CurrentStep 12", "CurrentStep 13"])
        }

        function test_manySteps() {
            var t = make(2, 120000)
            compare(t.footer.stepBox.contentItem.text, "120000")
        }

        function test_doubleClickLine() {
            var t = make(4, 6)
            var view = t.panel.resultPanel.stepViewObj
            t.footer.currentLayer = 2
            view.doubleClickItem(3)
            compare(t.footer.currentStep, 2)
            compare(view.lineIndex, 3)
            var before = t.flow.calls.length
            view.doubleClickItem(0)
            compare(t.footer.currentStep, 2)
            compare(t.flow.calls.length, before)
        }

        function test_lineOutOfRange() {
            var t = make(4, 6)
            var view = t.panel.resultPanel.stepViewObj
            t.flow.listIsNull = true
            t.footer.currentLayer = 1
            compare(view.lineIndex, -1)
            t.flow.listIsNull = false
            t.footer.currentLayer = 2
            t.footer.currentStep = 5
            compare(view.listView.count, 7)
            compare(view.lineIndex, 6)
            t.footer.currentStep = 6
            compare(view.lineIndex, -1)
        }

        function test_forwarding() {
            var t = make(4, 6)
            var rp = t.panel.resultPanel
            rp.currentTabIndex = 0
            findChild(rp, "nozzleCheckBox").checked = false
            rp.structureLegend.changeShowColor("13", true)
            compare(t.slicer.calls, ["sigSelectType 0", "changeShowInfo 256"])
            compare(t.flow.calls, ["setShowColor 13 true"])
        }

        function test_cancelPreviewAndSecondSlice() {
            var t = make(20, 6)
            var rp = t.panel.resultPanel
            findChild(rp, "platformCheckBox").checked = false
            findChild(rp.structureLegend, "allCheckBox").checked = false
            t.footer.modeBox.currentIndex = 1
            t.footer.togglePlay()
            t.slicer.clear()
            t.panel.cancelPreviewBtnClicked()
            compare(t.panel.visible, false)
            compare(t.footer.timebtn.running, false)
            compare(t.panel.startStaus, true)
            compare(t.slicer.calls, ["changeShowInfo 1", "unpreview"])
            compare(findChild(rp, "platformCheckBox").checked, true)
            compare(rp.structureLegend.rowChecked("6"), true)
            t.panel.startStaus = false
            // A second slice: the host shows the panel again.
            t.flow.defaultSteps = 9
            t.flow.layers = 30
            t.slicer.clear()
            t.panel.visible = true
            compare(t.slicer.calls, ["fdmpreviewpanel.visible=true"])
            compare(t.footer.currentLayer, 29)
            compare(t.footer.currentStep, 9)
        }

        function test_secondSliceAtTheTop() {
            var t = make(20, 6)
            t.footer.currentLayer = 4
            t.flow.defaultSteps = 7
            t.flow.layers = 40
            t.panel.update()
            compare(t.footer.layerMax, 39)
            compare(t.footer.currentLayer, 39)
            compare(t.footer.currentStep, 7)
        }

        function test_buttons() {
            var t = make(4, 6)
            exports = 0; uploads = 0
            mouseClick(findChild(t.panel, "exportButton"))
            mouseClick(findChild(t.panel, "uploadButton"))
            mouseClick(findChild(t.panel, "usbPrintButton"))
            compare(exports, 1)
            compare(uploads, 1)
            compare(t.slicer.calls, ["usbOnlinePrint"])
            t.panel.uploadBtnClicked()
            compare(t.slicer.calls[1], "uploadSliceToPlyvoCloud")
        }

        function test_uploadDialog() {
            var t = make(4, 6)
            t.panel.uploadDlgShow("cube.gcode")
            verify(t.panel.uploadDialog.visible)
            compare(t.panel.uploadDialog.fileName, "cube.gcode")
            t.panel.uploadDialog.sigFileName("cube.gcode")
            t.panel.updateUploadProgressValue(40, 100)
            compare(t.panel.uploadDialog.progressValue, 40)
            t.panel.uploadDialog.sigCloudPrinting("7")
            compare(t.slicer.calls, ["uploadToAliyun cube.gcode", "cloudPrinting 7"])
            verify(!t.panel.uploadDialog.visible)
        }
    }
}
