// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The right-hand panel on recording stand-ins of its two controllers and of
// the profile list.
Item {
    id: root
    width: 300
    height: 800

    // Records every call with its arguments, in order.
    component Recorder: QtObject {
        property var calls: []
        function record(name, args) {
            calls.push(name + (args !== undefined ? "(" + JSON.stringify(args) + ")" : ""))
        }
        function names() { return calls.map(function (c) { return c.split("(")[0] }) }
    }

    Component {
        id: loaderComponent
        Recorder {
            property bool ask: true
            function add() { record("add") }
            function remove(indexs) { record("remove", indexs) }
            function selects(indexs) { record("selects", indexs) }
            function layoutAll() { record("layoutAll") }
            function gotoSupportTab() { record("gotoSupportTab") }
            function isPopPage() { record("isPopPage"); return ask }
            function writeReg(value) { record("writeReg", value) }
        }
    }
    Component {
        id: slicerComponent
        Recorder {
            property bool outside: false
            property int supports: 0
            function outPlatform() { record("outPlatform"); return outside }
            function sliceMainOp(op) { record("sliceMainOp", op); return op === "detectFDMsupports" ? supports : undefined }
            function uploadModelBtnClick() { record("uploadModelBtnClick") }
            function uploadModelLocalFileBtnClick() { record("uploadModelLocalFileBtnClick") }
            function uploadModelToAliyun(a, b, c, d, e, f, g, h) { record("uploadModelToAliyun", [a, b, c, d, e, f, g, h]) }
            function viewMyModel(page) { record("viewMyModel", page) }
        }
    }
    // objModel's interface: rows with a name and a layer height.
    Component {
        id: profilesComponent
        ListModel {
            property var selected: []
            function setSelectIndex(i) { selected.push(i) }
            ListElement { modelDataName: "high"; modelDataLayer: 0.12 }
            ListElement { modelDataName: "middle"; modelDataLayer: 0.2 }
            ListElement { modelDataName: "low"; modelDataLayer: 0.28 }
            ListElement { modelDataName: "best"; modelDataLayer: 0.08 }
            ListElement { modelDataName: "Fine PETG"; modelDataLayer: 0.1 }
        }
    }
    Component {
        id: panelComponent
        RightInfoPanel { }
    }
    Component { id: spyComponent; SignalSpy { } }

    TestCase {
        name: "RightInfoPanel"
        when: windowShown

        function makePanel() {
            var loader = createTemporaryObject(loaderComponent, root)
            var slicer = createTemporaryObject(slicerComponent, root)
            var panel = createTemporaryObject(panelComponent, root, { loadercontrol: loader, slicercontrol: slicer })
            verify(panel)
            return { panel: panel, loader: loader, slicer: slicer }
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function test_sliceAction_data() {
            return [
                { tag: "out of range", outside: true, supports: 0, ops: [], enabled: true, message: true },
                { tag: "no supports", outside: false, supports: 0,
                  ops: ["detectFDMsupports", "setBottomForDLP", "slice"], enabled: false, message: false },
                { tag: "own supports", outside: false, supports: 3, ops: ["detectFDMsupports", "slice"],
                  enabled: false, message: false }
            ]
        }

        function test_sliceAction(data) {
            var t = makePanel()
            t.slicer.outside = data.outside
            t.slicer.supports = data.supports
            t.panel.enableSliceBtn()
            verify(t.panel.enableSlice)
            mouseClick(t.panel.sliceButton)
            var ops = t.slicer.calls.filter(function (c) { return c.indexOf("sliceMainOp") === 0 })
                                    .map(function (c) { return JSON.parse(c.slice(12, -1)) })
            compare(ops, data.ops)
            compare(t.slicer.calls[0], "outPlatform")
            compare(t.panel.enableSlice, data.enabled)
            compare(t.panel.outOfRangeMessage.visible, data.message)
            if (data.message) {
                // OK hides the message; nothing else happens.
                var ok = findChild(t.panel.outOfRangeMessage, "okButton")
                verify(ok)
                t.panel.outOfRangeMessage.requestActivate()
                tryCompare(t.panel.outOfRangeMessage, "active", true)
                mouseClick(ok)
                tryCompare(t.panel.outOfRangeMessage, "visible", false)
                compare(t.slicer.calls, ["outPlatform"])
            }
        }

        function test_sliceFromSupportIgnoresTheButton() {
            var t = makePanel()
            verify(!t.panel.enableSlice)
            t.panel.sliceClickFromSupport()
            compare(t.slicer.names(), ["outPlatform", "sliceMainOp", "sliceMainOp", "sliceMainOp"])
        }

        function test_deletion_data() {
            return [
                { tag: "model, confirmed, ticked", kind: "deleteSelectModel", ask: true, accept: true, tick: true,
                  loader: ["isPopPage", "remove([1,2])", "writeReg(false)"], deleted: 0, machine: 0 },
                { tag: "model, confirmed", kind: "deleteSelectModel", ask: true, accept: true, tick: false,
                  loader: ["isPopPage", "remove([1,2])"], deleted: 0, machine: 0 },
                { tag: "model, cancelled, ticked", kind: "deleteSelectModel", ask: true, accept: false, tick: true,
                  loader: ["isPopPage"], deleted: 0, machine: 0 },
                { tag: "model, not asked", kind: "deleteSelectModel", ask: false,
                  loader: ["isPopPage", "remove([1,2])"], deleted: 0, machine: 0 },
                { tag: "profile, confirmed, ticked", kind: "deleteSelectProfile", ask: true, accept: true, tick: true,
                  loader: ["isPopPage", "writeReg(false)"], deleted: 1, machine: 0 },
                { tag: "profile, cancelled", kind: "deleteSelectProfile", ask: true, accept: false, tick: false,
                  loader: ["isPopPage"], deleted: 0, machine: 0 },
                { tag: "profile, not asked", kind: "deleteSelectProfile", ask: false,
                  loader: ["isPopPage"], deleted: 1, machine: 0 },
                { tag: "printer, confirmed", kind: "deleteSelectMachine", ask: true, accept: true, tick: false,
                  loader: ["isPopPage"], deleted: 0, machine: 1 },
                { tag: "printer, not asked", kind: "deleteSelectMachine", ask: false,
                  loader: ["isPopPage"], deleted: 0, machine: 1 }
            ]
        }

        function test_deletion(data) {
            var t = makePanel()
            t.loader.ask = data.ask
            var deleted = spy(t.panel, "deleteProfilebtn")
            var machine = spy(t.panel, "machineDelete")
            var items = data.kind === "deleteSelectModel" ? [1, 2] : data.kind === "deleteSelectMachine" ? "Core 3" : null
            t.panel.deletion(data.kind, items)
            var box = t.panel.deleteMessage
            compare(box.visible, data.ask)
            if (data.ask) {
                compare(box.width, 480)
                verify(!box.isInfo)
                if (data.tick)
                    box.checkedFlag = true
                if (data.accept)
                    box.accept()
                else
                    box.cancel()
            }
            compare(t.loader.calls, data.loader)
            compare(deleted.count, data.deleted)
            compare(machine.count, data.machine)
            if (data.machine)
                compare(machine.signalArguments[0][0], "Core 3")
        }

        function test_deleteAcceptWithoutReceiver() {
            var t = makePanel()
            var deleted = spy(t.panel, "deleteProfilebtn")
            t.panel.deleteMessage.accept()
            compare(deleted.count, 0)
        }

        function test_profileRows_data() {
            return [
                { tag: "row 2 (low)", row: 2, deletable: false },
                { tag: "row 3 (best)", row: 3, deletable: true },
                { tag: "row 4", row: 4, deletable: true }
            ]
        }

        function test_profileRows(data) {
            var t = makePanel()
            var profiles = createTemporaryObject(profilesComponent, root)
            t.panel.selectProfile.model = profiles
            var loaded = spy(t.panel, "editProfiled")
            var row = findChild(t.panel.selectProfile, "profileRow_" + profiles.get(data.row).modelDataName)
            verify(row)
            mouseClick(row)
            compare(t.panel.selectProfile.currentItemindex, data.row)
            compare(profiles.selected, [data.row])
            compare(loaded.count, 1, "a selection loads the profile")
            compare(findChild(t.panel.selectProfile, "deleteProfileButton").enabled, data.deletable)
            verify(!findChild(t.panel.selectProfile, "uploadProfileButton").enabled)
        }

        function test_qualityNames() {
            var t = makePanel()
            var profiles = createTemporaryObject(profilesComponent, root)
            t.panel.selectProfile.model = profiles
            var list = t.panel.selectProfile.profileList
            compare(list.qualityName("middle"), "Middle quality")
            compare(list.qualityName("best"), "best")
            compare(list.qualityName("Fine PETG"), "Fine PETG")
        }

        function test_profileSummary() {
            var t = makePanel()
            var text = t.panel.selectProfile.profileList.summaryText()
            verify(text.indexOf("The main parameter configuration of this mode: Layer Height(" + SettingJson.layer_height
                                + "mm),Line Width(") === 0, text)
            verify(/mm\/s\)$/.test(text), text)
        }

        function test_emptyModelListDisablesSlicing() {
            var t = makePanel()
            t.panel.modelList.labelShow(false)
            verify(t.panel.enableSlice)
            verify(t.panel.selectProfile.supportBtnEnable)
            t.panel.modelList.labelShow(true)
            verify(!t.panel.enableSlice)
            verify(!t.panel.selectProfile.supportBtnEnable)
        }

        function test_modelListWiring() {
            var t = makePanel()
            t.panel.modelList.addModel()
            t.panel.modelList.selectModels([0, 2])
            t.panel.modelList.centerAndLayout()
            t.panel.modelList.uploadModel()
            t.panel.modelList.uploadModelLocalFile()
            compare(t.loader.calls, ["add", "selects([0,2])", "layoutAll"])
            compare(t.slicer.calls, ["uploadModelBtnClick", "uploadModelLocalFileBtnClick"])
            t.panel.uploadModelBtnClick("modelUpload")
            t.panel.uploadModelBtnClick("other")
            compare(t.slicer.calls.length, 3)
        }

        function test_showManagerMachineRebinds() {
            var t = makePanel()
            t.panel.selectMachine.model = ["A", "B", "C"]
            var managed = spy(t.panel, "managerMachine")
            t.panel.showManagerMachine2(1, ["X", "Y"])
            compare(t.panel.currentPrinterText, "Y")
            t.panel.managerPrinter.close()
            t.panel.selectMachine.currentCmbIndex = 2
            t.panel.showManagerMachine()
            compare(t.panel.currentPrinterText, "C", "the panel's list again, not the earlier one")
            compare(managed.count, 2)
            t.panel.managerPrinter.close()
        }

        function test_printerBoxRows_data() {
            return [ { tag: "7 printers", count: 7, height: 185, bar: true },
                     { tag: "3 printers", count: 3, height: 3 * 25 + 35, bar: false } ]
        }

        function test_printerBoxRows(data) {
            var t = makePanel()
            var names = []
            for (var i = 0; i < data.count; ++i)
                names.push("Printer " + i)
            var box = t.panel.selectMachine.printerBox
            box.model = names
            box.popup.open()
            tryCompare(box.popup, "opened", true)
            compare(box.popup.implicitHeight, data.height)
            compare(findChild(box.popup.contentItem, "printerCommboxScrollBar").visible, data.bar)
            box.popup.close()
        }

        function test_addPrinterRelay() {
            var t = makePanel()
            var added = spy(t.panel, "machineAdded")
            t.panel.selectMachine.model = ["A"]
            t.panel.showWizards()
            compare(t.panel.addPrinterDlg.cmbCount, 1)
            t.panel.addPrinterDlg.addMachine("Plyvo Core 3")
            compare(added.signalArguments[0][0], "Plyvo Core 3")
            t.panel.addPrinterDlg.close()
        }
    }
}
