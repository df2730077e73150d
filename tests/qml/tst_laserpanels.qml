// SPDX-License-Identifier: MIT
// The laser and plotter panels, their object list and settings parts against
// a recording controller and stand-in canvas objects: the selection
// protocol, geometry edits in millimetres, picture adjustments, text edits,
// restacking, the generate guard, theme and window-resize handling.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

TestCase {
    id: testCase
    name: "LaserPanels"
    when: windowShown
    width: 700
    height: 700
    visible: true

    property var log: []

    Component {
        id: shapeComp
        QtObject {
            property string dragType: "rect"
            property real x: 0
            property real y: 0
            property real width: 30
            property real height: 30
            property real rotation: 0
            property real z: 1
            property bool hasError: false
            // picture settings
            property var imageName: "def"
            property var imageW: 0
            property var imageH: 0
            property var threshold: 127
            property var densityValue: 9
            property var reverse: false
            property var originalShow: false
            property var contrastValue: 50
            property var brightnessValue: 50
            property var whiteValue: 255
            property var filpModelValue: 0
            // text
            property string text: "Plyvo"
            property string fontfamily: "Serif"
            property real fontsize: 30
            property string fontstyle: ""
            property QtObject txt: QtObject { property color color: "#FF8080" }
        }
    }
    // The origin lives in a QML object so that bindings follow it.
    Component { id: originComp; QtObject { property point origin: Qt.point(1000, 2000) } }
    function makeHost() {
        var state = createTemporaryObject(originComp, testCase)
        function rec(s) { testCase.log.push(s) }
        return {
            get origin() { return state.origin },
            set origin(p) { state.origin = p },
            width: 900,
            height: 900,
            objects: [],
            families: ["Sans", "Serif", "Mono"],
            selectObject: function(i) { rec("selectObject:" + i); return i >= 0 && i < this.objects.length ? this.objects[i] : null },
            selectMulObject: function(a) { rec("selectMulObject:" + JSON.stringify(a)) },
            clearSelectAllObject: function() { rec("clearSelectAllObject") },
            genLaserGcode: function() { rec("genLaserGcode") },
            objectChanged: function(o, ox, oy, ow, oh, orot, nx, ny, nw, nh, nrot) {
                rec("objectChanged:" + [ox, oy, ow, oh, orot, nx, ny, nw, nh, nrot].join(","))
            },
            getFontFamilys: function() { return this.families },
            blackImage: function(o) { rec("blackImage") },
            grayImage: function(o) { rec("grayImage") },
            DitheringImage: function(o) { rec("DitheringImage") },
            vectorImage: function(o) { rec("vectorImage") },
            imageThresholdChanged: function(o, v) { rec("imageThresholdChanged:" + v) },
            imageOriginalShowChanged: function(o, v) { rec("imageOriginalShowChanged:" + v) },
            imageReverseChanged: function(o, v) { rec("imageReverseChanged:" + v) },
            imageContrastChanged: function(o, v) { rec("imageContrastChanged:" + v) },
            imageBrightnessChanged: function(o, v) { rec("imageBrightnessChanged:" + v) },
            imageWhiteValueChanged: function(o, v) { rec("imageWhiteValueChanged:" + v) },
            imageFlipModelValueChanged: function(o, v) { rec("imageFlipModelValueChanged:" + v) }
        }
    }
    Component { id: modelComp; ListModel {} }
    Component {
        id: settingsComp
        QtObject {
            property var laserPowerRate: 80
            property var laserTotalNum: 1
            property var laserSpeedRate: 100
            property var laserJogSpeed: 3000
            property var laserWorkSpeed: 1000
            property var plotterTotalNum: 1
            property var plotterPowerRate: 100
            property var plotterSpeedRate: 100
            property var plotterJogSpeed: 3000
            property var plotterWorkDepth: 3
            property var plotterTravelHeight: 5
            property var plotterWorkSpeed: 800
        }
    }
    Component { id: laserPanelComp; LaserPanel {} }
    Component { id: plotterPanelComp; PlotterPanel {} }
    Component { id: shapePartComp; LaserShapeSettings {} }
    Component { id: imagePartComp; LaserImageSettings {} }
    Component { id: fontPartComp; LaserFontSettings {} }
    Component { id: foldComp; LaserFoldItem { title: "Parameter"; Rectangle { width: 20; height: 20 } } }
    Component { id: dlgComp; ImportImageDlg {} }

    function init() { log = []; Constants.bIsLaserSizeLoced = true }

    // A host with `kinds` objects (each "rect", "image" or "text"), its
    // list model and a panel of the given component on them.
    function makeScene(panelComp, kinds) {
        var host = makeHost()
        var model = createTemporaryObject(modelComp, testCase)
        var objs = []
        for (var i = 0; i < kinds.length; ++i) {
            objs.push(createTemporaryObject(shapeComp, testCase, { dragType: kinds[i], z: i + 1 }))
            model.append({ name: kinds[i] + i })
        }
        host.objects = objs
        var panel = createTemporaryObject(panelComp, testCase, { control: host, itemModel: model, height: 700 })
        verify(panel)
        log = []
        return { host: host, model: model, objs: objs, panel: panel }
    }
    function rowAt(panel, i) { return findChild(panel.objectList, "objectRow" + i) }

    // --- geometry part ---

    function test_shownCentreAndMove() {
        var host = makeHost()
        var obj = createTemporaryObject(shapeComp, testCase, { x: 1150, y: 1800, width: 30, height: 60 })
        var part = createTemporaryObject(shapePartComp, testCase, { control: host, selShape: obj })
        var spy = createTemporaryObject(spyComp, testCase, { target: part, signalName: "objectChanged" })
        var x = findChild(part, "moveX").field
        var y = findChild(part, "moveY").field
        compare(x.text, "55.00")
        compare(y.text, "56.67")
        part.editMoveX("60")
        compare(obj.x - host.origin.x, 165)
        compare(spy.count, 1)
        compare(args(spy, 0), [1150, 1800, 30, 60, 0, 1165, 1800, 30, 60, 0])
        // a drag reports old = new
        obj.x = 1180
        compare(spy.count, 2)
        compare(args(spy, 1), [1180, 1800, 30, 60, 0, 1180, 1800, 30, 60, 0])
        compare(x.text, "65.00")
    }

    function test_sizeEdits_data() {
        return [
            { tag: "uniform", lock: true, text: "45", w: 135, h: 90 },
            { tag: "free", lock: false, text: "45", w: 135, h: 60 },
            { tag: "comma", lock: false, text: "45,5", w: 136.5, h: 60 },
            { tag: "zero refused", lock: false, text: "0", w: 90, h: 60 },
            { tag: "rounds to zero", lock: false, text: "0.004", w: 90, h: 60 },
            { tag: "not a number", lock: false, text: "abc", w: 90, h: 60 }
        ]
    }
    function test_sizeEdits(data) {
        Constants.bIsLaserSizeLoced = data.lock
        var host = makeHost()
        var obj = createTemporaryObject(shapeComp, testCase, { x: 1000, y: 1900, width: 90, height: 60 })
        var part = createTemporaryObject(shapePartComp, testCase, { control: host, selShape: obj })
        var spy = createTemporaryObject(spyComp, testCase, { target: part, signalName: "objectChanged" })
        var field = findChild(part, "sizeX").field
        field.text = data.text
        part.editSize(data.text, true)
        compare(obj.width, data.w)
        compare(obj.height, data.h)
        compare(field.text, realValueText(data.w / 3))
        if (data.w === 90) {
            compare(spy.count, 0)
        } else {
            compare(args(spy, 0), [1000, 1900, 90, 60, 0, 1000, 1900, data.w, data.h, 0])
        }
    }
    function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i], 1) }
    function realValueText(v) { return (Math.round(v * 100) / 100).toFixed(2) }

    function test_rotationAndNoObject() {
        var host = makeHost()
        var part = createTemporaryObject(shapePartComp, testCase, { control: host })
        var spy = createTemporaryObject(spyComp, testCase, { target: part, signalName: "objectChanged" })
        compare(findChild(part, "moveX").field.text, "0.00")
        part.editRotation("30")
        compare(spy.count, 0)
        var obj = createTemporaryObject(shapeComp, testCase, { x: 1000, y: 1900 })
        part.selShape = obj
        spy.clear()
        part.editRotation("12,345")
        compare(obj.rotation, 12.35)
        compare(spy.count, 1)
        compare(findChild(part, "rotate").field.text, "12.35")
    }

    // The origin moves by 5000 px: the offsets stay exactly what they were.
    function test_resizeKeepsExactOffsets() {
        var s = makeScene(laserPanelComp, ["rect", "image"])
        s.panel.winWidth = 1920
        s.panel.winHeight = 1080
        s.objs[0].x = s.host.origin.x + 100
        s.objs[0].y = s.host.origin.y - 200
        s.objs[1].x = s.host.origin.x + 31
        s.objs[1].y = s.host.origin.y - 47.5
        var oldX = s.host.origin.x, oldY = s.host.origin.y
        s.panel.winWidth = 2020
        compare(s.host.origin.x, oldX + 5000)
        compare(s.host.origin.x, 2020 * 50 - 450)
        compare(s.objs[0].x - s.host.origin.x, 100)
        compare(s.objs[1].x - s.host.origin.x, 31)
        compare(s.host.origin.y - s.objs[1].y, 47.5)
        s.panel.winHeight = 1180
        compare(s.host.origin.y, (1180 - 48) * 50 + 450)
        compare(s.host.origin.y - s.objs[0].y, 200)
        compare(s.host.origin.y - s.objs[1].y, 47.5)
    }

    // --- picture part ---

    function test_modeRows_data() {
        return [
            { tag: "Black", mode: 0, call: "blackImage", threshold: true, gray: false, density: true },
            { tag: "Line Gray", mode: 1, call: "grayImage", threshold: false, gray: true, density: true },
            { tag: "Jitter Gray", mode: 2, call: "DitheringImage", threshold: true, gray: false, density: true },
            { tag: "Vector", mode: 3, call: "vectorImage", threshold: true, gray: false, density: false }
        ]
    }
    function test_modeRows(data) {
        var s = makeScene(laserPanelComp, ["image"])
        s.panel.currentIndex = 0
        findChild(s.panel, "imageSection").isOpen = true
        log = []
        var button = findChild(s.panel.imagePart, "modeButton" + data.mode)
        verify(button)
        button.sigBtnClicked()
        compare(log, [data.call])
        var part = s.panel.imagePart
        compare(findChild(part, "thresholdRow").visible, data.threshold)
        compare(findChild(part, "contrastRow").visible, data.gray)
        compare(findChild(part, "brightnessRow").visible, data.gray)
        compare(findChild(part, "whiteRow").visible, data.gray)
        compare(findChild(part, "densityRow").visible, data.density)
    }

    function test_thresholdAndDensity() {
        var host = makeHost()
        var obj = createTemporaryObject(shapeComp, testCase, { dragType: "image" })
        var part = createTemporaryObject(imagePartComp, testCase, { control: host, selShape: obj })
        var spy = createTemporaryObject(spyComp, testCase, { target: part, signalName: "thresholdChanged" })
        var row = findChild(part, "thresholdRow")
        row.field.text = "300"
        row.field.editingFinished()
        compare(obj.threshold, 255)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], 255)
        compare(row.field.text, "255")
        // Density: 0 stores 1, 12 stores 10, empty leaves it
        var density = findChild(part, "densityField")
        density.text = "0"; density.editingFinished()
        compare(obj.densityValue, 1)
        density.text = "12"; density.editingFinished()
        compare(obj.densityValue, 10)
        density.text = ""; density.editingFinished()
        compare(obj.densityValue, 10)
        compare(density.text, "10")
    }
    Component { id: spyComp; SignalSpy {} }

    // Choosing another picture loads its rows and tells the host nothing.
    function test_selectionChangeCallsNothing() {
        var s = makeScene(laserPanelComp, ["image", "image", "text"])
        s.objs[1].threshold = 40
        s.objs[1].filpModelValue = 2
        s.panel.currentIndex = 0
        log = []
        s.panel.currentIndex = 1
        compare(log, ["selectObject:1"])
        compare(findChild(s.panel.imagePart, "thresholdRow").slider.value, 40)
        compare(findChild(s.panel.imagePart, "flipBox").currentIndex, 2)
        log = []
        s.panel.currentIndex = 2
        compare(log, ["selectObject:2"])
    }

    function test_checkBoxesStoreTheirState() {
        var s = makeScene(laserPanelComp, ["image", "image"])
        s.objs[1].reverse = true
        s.panel.currentIndex = 0
        findChild(s.panel, "imageSection").isOpen = true
        var part = s.panel.imagePart
        var original = findChild(part, "originalBox")
        var reverse = findChild(part, "reverseBox")
        compare(original.checked, false)
        log = []
        mouseClick(original, 10, 9)
        compare(s.objs[0].originalShow, true)
        compare(log, ["imageOriginalShowChanged:true"])
        s.panel.currentIndex = 1
        compare(original.checked, false)
        compare(reverse.checked, true)
        s.panel.currentIndex = 0
        compare(original.checked, true)
    }

    // No picture selected: no image call reaches the host.
    function test_imageCallsNeedAPicture() {
        var s = makeScene(laserPanelComp, ["rect"])
        s.panel.currentIndex = 0
        log = []
        s.panel.imagePart.selectMode(2)
        s.panel.imagePart.reverseImage(true)
        s.panel.imagePart.thresholdChanged(9)
        compare(log, [])
    }

    function test_initImageSettings() {
        var s = makeScene(laserPanelComp, ["image"])
        s.panel.currentIndex = 0
        s.panel.imagePart.selectMode(1)
        s.objs[0].x = 30
        s.objs[0].y = 60
        log = []
        s.panel.initImageSettings()
        compare(log.filter(function(l) { return l.indexOf("objectChanged:") !== 0 }), ["blackImage"])
        compare(s.panel.imagePart.mode, 0)
        compare(s.objs[0].x, s.host.origin.x + 30)
        compare(s.objs[0].y, s.host.origin.y - 60)
    }

    // --- text part ---

    function test_fontEdits() {
        var s = makeScene(laserPanelComp, ["text", "text"])
        s.objs[0].text = "First"
        s.objs[0].fontsize = 44
        s.objs[0].fontfamily = "Mono"
        s.panel.currentIndex = 0
        var part = s.panel.fontPart
        compare(part.fontText, "First")
        compare(part.fontSize, "44")
        compare(part.fontFamily, "Mono")
        compare(s.objs[0].fontsize, 44)
        // a family edit keeps the object's own size
        var box = findChild(part, "fontFamilyBox")
        box.currentIndex = 1
        box.activated(1)
        compare(s.objs[0].fontfamily, "Serif")
        compare(s.objs[0].fontsize, 44)
        // size 0 and empty refused
        var size = findChild(part, "fontSizeField")
        size.text = "0"
        compare(s.objs[0].fontsize, 44)
        size.editingFinished()
        compare(size.text, "44")
        size.text = ""
        compare(s.objs[0].fontsize, 44)
        size.text = "20"
        compare(s.objs[0].fontsize, 20)
        // an emptied text keeps the object's
        var field = findChild(part, "fontTextField")
        field.text = ""
        compare(s.objs[0].text, "First")
        field.editingFinished()
        compare(field.text, "First")
        field.text = "Next"
        compare(s.objs[0].text, "Next")
        compare(s.objs[1].text, "Plyvo")
    }

    function test_textValidator() {
        var part = createTemporaryObject(fontPartComp, testCase)
        var field = findChild(part, "fontTextField")
        field.text = ""
        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(field.text, "ab")
    }

    // --- list and selection ---

    function test_ctrlClicks() {
        var s = makeScene(laserPanelComp, ["rect", "rect", "rect"])
        mouseClick(rowAt(s.panel, 2), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(rowAt(s.panel, 0), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(rowAt(s.panel, 2), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        compare(log, ["selectMulObject:[2]", "selectMulObject:[2,0]", "selectMulObject:[0]"])
        compare(s.panel.objectList.indexArray, [0])
        compare(s.panel.allBox.checked, false)
        mouseClick(rowAt(s.panel, 1), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        mouseClick(rowAt(s.panel, 2), 10, 10, Qt.LeftButton, Qt.ControlModifier)
        compare(s.panel.allBox.checked, true)
        log = []
        mouseClick(rowAt(s.panel, 1), 10, 10, Qt.LeftButton, Qt.ShiftModifier)
        compare(log, [])
    }

    function test_plainClickKeepsCurrentIndex() {
        var s = makeScene(laserPanelComp, ["rect", "image"])
        mouseClick(rowAt(s.panel, 1))
        compare(s.panel.currentIndex, -1)
        compare(s.panel.selShape, s.objs[1])
        compare(findChild(s.panel, "imageSection").visible, false)
        s.panel.currentIndex = 1
        compare(findChild(s.panel, "imageSection").visible, true)
        compare(s.panel.deleteButton.enabled, true)
    }

    function test_rowUnderAll_data() {
        return [ { tag: "laser", comp: laserPanelComp, allAfter: false },
                 { tag: "plotter", comp: plotterPanelComp, allAfter: true } ]
    }
    function test_rowUnderAll(data) {
        var s = makeScene(data.comp, ["rect", "rect"])
        s.panel.allBox.checked = true
        compare(log, ["selectMulObject:[0,1]"])
        log = []
        mouseClick(rowAt(s.panel, 1))
        compare(s.panel.selShape, s.objs[1])
        compare(log.indexOf("clearSelectAllObject"), -1)
        compare(s.panel.allBox.checked, data.allAfter)
        compare(s.panel.objectList.indexArray, [1])
    }

    function test_clearAndRowsComeOrGo() {
        var s = makeScene(laserPanelComp, ["image", "rect"])
        var spy = createTemporaryObject(spyComp, testCase, { target: s.panel, signalName: "showInfopanle" })
        s.panel.currentIndex = 0
        compare(spy.signalArguments[spy.count - 1][0], true)
        log = []
        s.panel.clearModelListIndex()
        compare(log, ["clearSelectAllObject"])
        compare(s.panel.selShape, null)
        compare(s.panel.currentIndex, -1)
        compare(spy.signalArguments[spy.count - 1][0], false)
        s.panel.handleCtrlSelectObject([1, 0, 7])
        compare(s.panel.objectList.indexArray, [1, 0])
        s.model.append({ name: "new" })
        compare(s.panel.objectList.indexArray, [])
    }

    // --- restacking ---

    function test_restack_data() {
        return [
            { tag: "upper first", sel: 0, up: true, z: [3, 1, 2] },
            { tag: "bottom third", sel: 2, up: false, z: [2, 3, 1] },
            { tag: "upper top", sel: 2, up: true, z: [1, 2, 3] },
            { tag: "nothing selected", sel: -1, up: true, z: [1, 2, 3] }
        ]
    }
    function test_restack(data) {
        var s = makeScene(laserPanelComp, ["rect", "rect", "rect"])
        s.panel.currentIndex = data.sel
        if (data.up) s.panel.upperObject(); else s.panel.bottomObject()
        compare([s.objs[0].z, s.objs[1].z, s.objs[2].z], data.z)
        compare(s.panel.selShape, data.sel < 0 ? null : s.objs[data.sel])
    }

    // --- generate, theme ---

    function test_generate_data() {
        return [ { tag: "laser", comp: laserPanelComp }, { tag: "plotter", comp: plotterPanelComp } ]
    }
    function test_generate(data) {
        var s = makeScene(data.comp, ["rect", "text"])
        s.objs[1].hasError = true
        mouseClick(findChild(s.panel, "generateButton"))
        tryCompare(s.panel.messageDialog, "visible", true)
        compare(log.indexOf("genLaserGcode"), -1)
        s.panel.messageDialog.sigOkButtonClicked()
        tryCompare(s.panel.messageDialog, "visible", false)
        s.objs[1].hasError = false
        log = []
        mouseClick(findChild(s.panel, "generateButton"))
        compare(log[log.length - 1], "genLaserGcode")
    }

    function test_themeKeepsWarningColour() {
        var s = makeScene(laserPanelComp, ["text", "text"])
        s.objs[1].hasError = true
        s.panel.themeStyle = 1 - s.panel.themeStyle
        compare(Qt.colorEqual(s.objs[0].txt.color, Constants.textColor), true)
        compare(Qt.colorEqual(s.objs[1].txt.color, "#FF8080"), true)
    }

    // --- working parameters ---

    function test_workParameters() {
        var settings = createTemporaryObject(settingsComp, testCase)
        var s = makeScene(plotterPanelComp, ["rect"])
        s.panel.settingsModel = settings
        var depth = findChild(s.panel, "param_plotterWorkDepth")
        compare(depth.text, "3")
        depth.text = "12.7"
        compare(settings.plotterWorkDepth, 12)
        depth.text = ""
        compare(settings.plotterWorkDepth, 12)
        depth.text = "x"
        compare(settings.plotterWorkDepth, 12)
        var laser = makeScene(laserPanelComp, ["rect"])
        laser.panel.settingsModel = settings
        var power = findChild(laser.panel, "param_laserPowerRate")
        compare(power.text, "80")
        power.text = "55"
        compare(settings.laserPowerRate, 55)
    }

    function test_plotterSections() {
        var s = makeScene(plotterPanelComp, ["image", "rect"])
        compare(findChild(s.panel, "imageSection").visible, false)
        compare(findChild(s.panel, "textSection").visible, false)
        compare(findChild(s.panel, "parameterSection").visible, true)
        s.panel.currentIndex = 0
        compare(findChild(s.panel, "imageSection").visible, true)
        var row = findChild(s.panel.imagePart, "thresholdRow")
        log = []
        row.field.text = "99"
        row.field.editingFinished()
        compare(s.objs[0].threshold, 99)
        compare(log, ["imageThresholdChanged:99"])
    }

    function test_foldItem() {
        var fold = createTemporaryObject(foldComp, testCase, { width: 200 })
        var content = findChild(fold, "foldContent")
        compare(fold.isOpen, false)
        compare(content.visible, false)
        mouseClick(findChild(fold, "foldHeader"))
        compare(fold.isOpen, true)
        compare(content.visible, true)
    }

    // --- image import dialog ---

    function test_importDialog() {
        var dlg = createTemporaryObject(dlgComp, testCase)
        var order = []
        dlg.accept.connect(function() { order.push("accept:" + dlg.visible) })
        dlg.cancel.connect(function() { order.push("cancel:" + dlg.visible) })
        dlg.show()
        tryCompare(dlg, "visible", true)
        compare(dlg.warning.visible, false)
        dlg.myWidth = ""
        compare(dlg.warning.visible, true)
        dlg.yes()
        compare(order, [])
        dlg.myWidth = "0.0"
        compare(dlg.warning.visible, true)
        dlg.myWidth = "0.01"
        compare(dlg.warning.visible, false)
        dlg.yes()
        compare(order, ["accept:false"])
        dlg.show()
        tryCompare(dlg, "visible", true)
        dlg.no()
        compare(order, ["accept:false", "cancel:true"])
        compare(dlg.visible, false)
        dlg.myBase = "7"; dlg.mySmothing = "3"; dlg.myCmbCurrentIndex = 1
        dlg.initTextVelue()
        compare([dlg.myBase, dlg.myHeight, dlg.myWidth, dlg.myCmbCurrentIndex, dlg.myColorModel, dlg.mySmothing],
                ["0.35", "2.2", "140", 0, "Linear", "9"])
    }

    function test_importValidators_data() {
        return [
            { tag: "0.35", field: "baseField", text: "0.35", ok: true },
            { tag: "2.2", field: "heightField", text: "2.2", ok: true },
            { tag: "lone 0", field: "baseField", text: "0", ok: false },
            { tag: "012", field: "widthField", text: "012", ok: false },
            { tag: "18", field: "smoothingField", text: "18", ok: true },
            { tag: "19", field: "smoothingField", text: "19", ok: false }
        ]
    }
    function test_importValidators(data) {
        var dlg = createTemporaryObject(dlgComp, testCase)
        var field = findChild(dlg.contentItem, data.field)
        verify(field, data.field)
        var v = field.validator
        verify(v)
        var state = v.regularExpression.test(data.text)
        compare(state, data.ok)
    }
}
