// SPDX-License-Identifier: MIT
// The split panel against a recording split object, the clone panel and
// dialog, the information panels' texts and the no-selection notice.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

TestCase {
    id: testCase
    name: "SplitInfo"
    when: windowShown
    width: 400
    height: 500
    visible: true

    property var log: []

    Component { id: partPanel; PartPanel {} }
    Component { id: clonePanel; ClonePanel {} }
    Component { id: cloneDialog; Second.CloneNumDlg {} }
    Component { id: infoPanel; InfoPanel {} }
    Component { id: infoRepair; InfoPanelRepair {} }
    Component { id: infoMulit; InfoPanelMulit {} }
    Component { id: infoMini; InfoPanelMini {} }
    Component { id: selectDlg; SelectModelDlg {} }

    // A signal as the host's split object has it: connect and disconnect.
    function fakeSignal(name) {
        var handlers = []
        return {
            handlers: handlers,
            connect: function (h) { handlers.push(h) },
            disconnect: function (h) {
                var i = handlers.indexOf(h)
                if (i >= 0)
                    handlers.splice(i, 1)
            },
            emit: function () { handlers.slice().forEach(function (h) { h() }) }
        }
    }
    function splitHost() {
        var host = {
            position: Qt.vector3d(10, 20, 30),
            dir: Qt.vector3d(0, 0, 0),
            defauletPos: Qt.vector3d(1, 2, 3),
            defauletDir: Qt.vector3d(0, 0, 0),
            onPositionChanged: fakeSignal("position"),
            onRotateAngleChanged: fakeSignal("rotate"),
            blockSignalSplitChanged: function (b) {
                testCase.log.push("lock:" + b + "@" + host.position.x + "," + host.dir.y)
            },
            undo: function () { testCase.log.push("undo") },
            split: function () { testCase.log.push("split") }
        }
        return host
    }
    function init() { log = [] }
    function field(panel, name) {
        var f = findChild(panel, name)
        verify(f, name)
        return f
    }
    function enter(f, v) {
        f.realValue = v
        f.valueEdited()
    }

    function test_splitBindAndSignals() {
        var host = splitHost()
        var panel = createTemporaryObject(partPanel, testCase, { control: host })
        compare(field(panel, "posZ").realValue, 30)
        compare(host.onPositionChanged.handlers.length, 1)
        compare(host.onRotateAngleChanged.handlers.length, 1)
        panel.control = null
        panel.control = host
        compare(host.onPositionChanged.handlers.length, 1)
        host.position = Qt.vector3d(5, 6, 7)
        host.onPositionChanged.emit()
        compare(field(panel, "posX").realValue, 5)
        host.dir = Qt.vector3d(0, 45, 0)
        host.onRotateAngleChanged.emit()
        compare(field(panel, "dirY").realValue, 45)
    }

    function test_splitRebindDropsOld() {
        var a = splitHost()
        var b = splitHost()
        var panel = createTemporaryObject(partPanel, testCase, { control: a })
        panel.control = b
        compare(a.onPositionChanged.handlers.length, 0)
        compare(b.onPositionChanged.handlers.length, 1)
    }

    // A lock per write, and no test for an unchanged value.
    function test_splitEdits() {
        var host = splitHost()
        var panel = createTemporaryObject(partPanel, testCase, { control: host })
        log = []
        enter(field(panel, "posX"), 40)
        enter(field(panel, "posX"), 40)
        enter(field(panel, "dirY"), -30)
        compare(log, ["lock:true@10,0", "lock:false@40,0", "lock:true@40,0", "lock:false@40,0",
                      "lock:true@40,0", "lock:false@40,-30"])
        log = []
        enter(field(panel, "posY"), NaN)
        compare(log, [])
    }

    function test_splitValidators_data() {
        return [
            { tag: "position refuses -5", name: "posX", text: "-5", ok: false },
            { tag: "position takes 12.5", name: "posX", text: "12.5", ok: true },
            { tag: "rotation takes -5", name: "dirX", text: "-5", ok: true },
            { tag: "rotation refuses 1.234", name: "dirX", text: "1.234", ok: false }
        ]
    }
    function test_splitValidators(data) {
        var panel = createTemporaryObject(partPanel, testCase)
        var input = field(panel, data.name).contentItem
        input.text = data.text
        compare(input.acceptableInput, data.ok)
    }

    function test_splitButtons() {
        var host = splitHost()
        var panel = createTemporaryObject(partPanel, testCase, { control: host })
        log = []
        findChild(panel, "resetButton").sigButtonClicked()
        compare(field(panel, "posX").realValue, 1)
        compare(field(panel, "posZ").realValue, 3)
        compare(log, ["undo"])
        findChild(panel, "splitButton").sigButtonClicked()
        compare(log, ["undo", "split"])
    }

    function test_splitWithoutHost() {
        var panel = createTemporaryObject(partPanel, testCase)
        enter(field(panel, "posX"), 40)
        findChild(panel, "splitButton").sigButtonClicked()
        compare(log, [])
    }

    function test_cloneField_data() {
        return [
            { tag: "1", text: "1", ok: true },
            { tag: "9", text: "9", ok: true },
            { tag: "0", text: "0", ok: false },
            { tag: "10", text: "10", ok: false },
            { tag: "-1", text: "-1", ok: false }
        ]
    }
    function test_cloneField(data) {
        var panel = createTemporaryObject(clonePanel, testCase)
        panel.numberField.text = data.text
        compare(panel.numberField.acceptableInput, data.ok)
        var dlg = createTemporaryObject(cloneDialog, testCase)
        dlg.numberField.text = data.text
        compare(dlg.numberField.acceptableInput, data.ok)
    }

    function test_clonePanel_data() {
        return [
            { tag: "selected", selected: true, log: ["isSelect", "clone:3:number"] },
            { tag: "nothing selected", selected: false, log: ["isSelect", "open"] }
        ]
    }
    function test_clonePanel(data) {
        var host = {
            isSelect: function () { testCase.log.push("isSelect"); return data.selected },
            clone: function (n) { testCase.log.push("clone:" + n + ":" + typeof n) },
            open: function () { testCase.log.push("open") }
        }
        var panel = createTemporaryObject(clonePanel, testCase, { control: host })
        panel.numberField.text = "3"
        findChild(panel, "addButton").sigButtonClicked()
        compare(log, data.log)
        findChild(panel, "deleteButton").sigButtonClicked()
        compare(panel.numberField.text, "")
        verify(panel.numberField.activeFocus)
        compare(log, data.log)
    }

    function test_cloneDialog() {
        var dlg = createTemporaryObject(cloneDialog, testCase)
        var numbers = []
        dlg.sigNumber.connect(function (n) { numbers.push(n) })
        compare(dlg.numberField.text, "1")
        dlg.show()
        dlg.numberField.text = "3"
        findChild(dlg.contentItem, "yesButton").sigButtonClicked()
        verify(!dlg.visible)
        compare(numbers, ["3"])
        dlg.show()
        findChild(dlg.contentItem, "cancelButton").sigButtonClicked()
        verify(!dlg.visible)
        compare(numbers, ["3"])
    }

    function test_sizeText_data() {
        return [
            { tag: "20 x 10.5 x 3", x: 20, y: 10.5, z: 3, image: false, text: "20.00x10.50x3.00mm" },
            { tag: "zero z", x: 20, y: 10.5, z: 0, image: false, text: "" },
            { tag: "text sizes", x: "20", y: "1.005", z: "3", image: false, text: "20.00x1.01x3.00mm" },
            { tag: "text 0", x: "20", y: "0", z: "3", image: false, text: "" },
            { tag: "unset", x: undefined, y: 1, z: 1, image: false, text: "" },
            { tag: "picture", x: 30, y: 40, z: 0, image: true, text: "30.00x40.00mm" },
            { tag: "picture without y", x: 30, y: 0, z: 5, image: true, text: "" }
        ]
    }
    function test_sizeText(data) {
        var props = { modelXSize: data.x, modelYSize: data.y, modelZSize: data.z, isImage: data.image }
        compare(createTemporaryObject(infoPanel, testCase, props).modelSize, data.text)
        compare(createTemporaryObject(infoRepair, testCase, props).modelSize, data.text)
    }

    function test_repairButton_data() {
        return [
            { tag: "all \"0\"", errors: ["0", "0", "0", "0"], selected: true, button: false, icon: false },
            { tag: "one edge", errors: ["1", "0", "0", "0"], selected: false, button: true, icon: false },
            { tag: "one edge, selected", errors: ["1", "0", "0", "0"], selected: true, button: true, icon: true },
            { tag: "intersections only", errors: ["0", "0", "0", "2"], selected: true, button: true, icon: true },
            { tag: "numbers 0", errors: [0, 0, 0, 0], selected: true, button: false, icon: false },
            { tag: "placeholders", errors: ["--", "", "0", "0"], selected: true, button: false, icon: false }
        ]
    }
    function test_repairButton(data) {
        var panel = createTemporaryObject(infoRepair, testCase, {
            errorEdges: data.errors[0], errorNormals: data.errors[1], errorHoles: data.errors[2],
            errorIntersects: data.errors[3], selected: data.selected })
        compare(findChild(panel, "repairButton").visible, data.button)
        compare(findChild(panel, "warningIcon").visible, data.icon)
    }

    function test_repairSignal() {
        var panel = createTemporaryObject(infoRepair, testCase, { errorHoles: "2" })
        var clicks = 0
        panel.sigRepairBtnClicked.connect(function () { clicks++ })
        mouseClick(findChild(panel, "repairButton"))
        compare(clicks, 1)
        var mulit = createTemporaryObject(infoMulit, testCase)
        mulit.sigRepairBtnClicked.connect(function () { clicks++ })
        mouseClick(findChild(mulit, "repairButton"))
        compare(clicks, 2)
    }

    function test_invalidCount() {
        var mini = createTemporaryObject(infoMini, testCase, { errorModel: 2 })
        compare(findChild(mini, "countRow").value, "2 Model(s) Invalid")
    }

    function test_modelNameIsPlainText() {
        var panel = createTemporaryObject(infoPanel, testCase, { modelName: "<b>cube</b>" })
        var row = findChild(panel, "nameRow")
        compare(row.valueItem.textFormat, Text.PlainText)
        compare(row.valueItem.text, "<b>cube</b>")
    }

    function test_selectModelDlg() {
        var dlg = createTemporaryObject(selectDlg, testCase)
        compare(dlg.width, 262)
        compare(findChild(dlg, "informationText").text, "No model is selected")
    }
}
