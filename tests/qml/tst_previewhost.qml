// SPDX-License-Identifier: MIT
// The preview panels on the simulated host's preview controller and slice
// report: a new user's way through the preview of a sliced cube.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 1400
    height: 900

    Item {
        id: main
        anchors.fill: parent
        Item {
            x: parent.width - 280
            width: 280
            height: parent.height
            FDMPreviewPanel {
                id: panel
                visible: false
                fdmMainObj: main
                slicemodelcontrol: hostPreview
                slicercontrol: hostPreview
                sliceReport: hostSliceReport
            }
        }
    }
    Connections {
        target: hostSliceReport
        function onChanged() { panel.update() }
    }
    // As the host's main window relays the upload.
    Connections {
        target: hostPreview
        function onUploadProgress(value, total) { panel.updateUploadProgressValue(value, total) }
        function onUploadFinished(answer) { panel.uploadGCodeSuccess(answer) }
    }

    TestCase {
        name: "PreviewOnHost"
        when: windowShown

        function cleanup() {
            panel.footer.timebtn.stop()
            panel.startStaus = false
            if (hostSliceReport.getMoneyType() !== "RMB")
                hostPreview.nextMoneyType()
        }

        function slice() {
            hostScene.clear()
            hostScene.addModel("cube")
            hostSlicer.cancelSlicing()
            hostPreview.sliceMainOp("slice")
            tryVerify(function () { return hostShell.mode === "preview" && hostPreview.layers > 0 }, 10000)
            panel.visible = true
        }

        function test_upload() {
            slice()
            var dlg = panel.uploadDialog
            panel.uploadDlgShow("cube.gcode")
            verify(dlg.visible)
            compare(dlg.fileName, "cube.gcode")
            dlg._upload()
            compare(dlg.uploadStep, 2)
            tryCompare(dlg, "progressValue", 100, 5000)
            tryCompare(dlg, "uploadStep", 3)
            verify(dlg.uploadSuccessGcodeId !== "")
            dlg.sigViewMyUpload()
            verify(!dlg.visible)
            verify(hostShell.lastNotice.indexOf("cube.gcode") >= 0)
            panel.cancelPreviewBtnClicked()
        }

        function test_userPath() {
            slice()
            var footer = panel.footer, rp = panel.resultPanel
            compare(footer.layerMax, hostPreview.layers - 1)
            compare(footer.currentLayer, hostPreview.layers - 1)
            compare(footer.currentStep, hostPreview.steps)
            verify(rp.printTime !== "")
            verify(rp.materialLength > 0)
            compare(rp.moneyType, "\uFFE5")
            var yuan = rp.materialMoney
            hostPreview.nextMoneyType()
            compare(rp.moneyType, "$")
            verify(rp.materialMoney < yuan)

            // Play fast, then slowly.
            footer.speed = 150
            footer.currentLayer = 2
            footer.togglePlay()
            verify(footer.isStart)
            verify(hostPreview.animating)
            tryVerify(function () { return hostPreview.currentStep > 5 }, 3000)
            footer.speed = 1
            compare(footer.timebtn.interval, 3000)
            footer.togglePlay()
            verify(!hostPreview.animating)

            // Each floor.
            footer.modeBox.currentIndex = 1
            compare(footer.cmbCurrerntText, "Each floor")

            // Layer 5 alone.
            footer.onlyLayerBox.realValue = 5
            footer.onlyShowCheck = true
            compare(hostPreview.onlyLayer, 5)
            footer.onlyShowCheck = false
            compare(hostPreview.onlyLayer, -1)

            // A double click on a G-code line moves the step there.
            footer.currentLayer = 4
            var lines = rp.stepViewObj.listView.count
            verify(lines > 10)
            // The lines show their text (the view reads each as modelData).
            rp.outerTabIndex = 1
            waitForRendering(rp)
            var at = rp.stepViewObj.lineIndex
            verify(at > 0)
            var current = rp.stepViewObj.listView.itemAtIndex(at)
            verify(current)
            compare(findChild(current, "lineText").text, hostPreview.currentLayerLines()[at])
            verify(findChild(current, "lineText").text.indexOf("G") === 0)
            var step = hostPreview.findStepFromViewIndex(10)
            verify(step > 0)
            rp.stepViewObj.doubleClickItem(10)
            compare(footer.currentStep, step)
            compare(hostPreview.currentStep, step)
            compare(rp.stepViewObj.lineIndex, 10)

            // Travel shown, then reset.
            var travel = 13
            rp.structureLegend.changeShowColor(String(travel), true)
            verify(hostPreview.typeShown(travel))
            var all = findChild(rp.structureLegend, "allCheckBox")
            all.checked = false
            verify(!hostPreview.typeShown(1))
            rp.revertStructureColor()
            verify(hostPreview.typeShown(1))

            // Cancel, slice again: a new report and every layer shown.
            panel.cancelPreviewBtnClicked()
            compare(hostShell.mode, "fdm")
            verify(!panel.visible)
            hostScene.addModel("cylinder")
            slice()
            compare(footer.currentLayer, hostPreview.layers - 1)
            compare(footer.currentStep, hostPreview.steps)
        }
    }
}
