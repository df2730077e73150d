// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The printer manager, its machine settings, the new/copy dialog and the
// add-printer dialog.
Item {
    id: root
    width: 700
    height: 600

    Component { id: managerComponent; ManagerPrinterDlg { } }
    Component { id: fdmComponent; ManagerFdmGroupShow { width: 615; height: 345; managerFdmvisable: true } }
    Component { id: addEditComponent; AddEditPrinter { } }
    Component { id: addPrinterComponent; AddPrinterDlg { } }
    Component { id: spyComponent; SignalSpy { } }

    TestCase {
        name: "PrinterManager"
        when: windowShown

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
        }

        function reports(s) {
            var list = []
            for (var i = 0; i < s.count; ++i)
                list.push(s.signalArguments[i][0] + "=" + s.signalArguments[i][1])
            return list
        }

        function test_extruderCount() {
            var fdm = createTemporaryObject(fdmComponent, root)
            var changed = spy(fdm, "valchanged")
            var count = spy(fdm, "extruderCntChanged")
            var field = findChild(fdm, "extruderCountField")
            fdm.machine_extruder_count = "1"
            changed.clear()
            field.text = ""
            compare(changed.count, 0, "clearing reports nothing")
            field.text = "2"
            compare(reports(changed), ["machine_extruder_count=2"])
            compare(count.count, 1)
            compare(count.signalArguments[0][0], 2)
            verify(findChild(fdm, "extruder2Tab").visible)
            field.text = "1"
            verify(!findChild(fdm, "extruder2Tab").visible)
        }

        function test_choiceKeys_data() {
            return [
                { tag: "screen size in the list", prop: "screen_size", key: "Halden M7", box: "screenBox", index: 1, report: "screen_size=Halden M7" },
                { tag: "screen size not listed", prop: "screen_size", key: "Halden M99", box: "screenBox", index: 0, report: "" },
                { tag: "preview png", prop: "preview_img_type", key: "png", box: "previewBox", index: 1, report: "preview_img_type=png" },
                { tag: "preview gif", prop: "preview_img_type", key: "gif", box: "previewBox", index: 2, report: "preview_img_type=jpg" },
                { tag: "extruder other", prop: "machine_extruder_type", key: "Proximal", box: "extruderTypeBox", index: 1, report: "machine_extruder_type=Proximal" },
                { tag: "flavour other", prop: "machine_gcode_flavor", key: "MACH3(Plyvo)", box: "flavorBox", index: 1, report: "machine_gcode_flavor=MACH3(Plyvo)" }
            ]
        }

        function test_choiceKeys(data) {
            var fdm = createTemporaryObject(fdmComponent, root)
            var changed = spy(fdm, "valchanged")
            fdm[data.prop] = data.key
            compare(findChild(fdm, data.box).currentIndex, data.index)
            compare(reports(changed).join(), data.report)
        }

        function test_keyTranslation() {
            var fdm = createTemporaryObject(fdmComponent, root)
            compare(fdm.keyTranslateValue("RepRap (Marlin/Sprinter)"), "Marlin")
            compare(fdm.keyTranslateValue("other"), "other")
            compare(fdm.valueTranslateKey("rectangle"), "rectangle")
            compare(fdm.valueTranslateKey("Proximal"), "Proximal")
            fdm.machine_shape = "rectangle"
            compare(findChild(fdm, "shapeBox").displayText, "rectangle")
        }

        function test_extruderDefaults() {
            var fdm = createTemporaryObject(fdmComponent, root)
            var end = "\nG92 E0 ;reset extruder distance\nG1 F800 E-5 ;short retract\nG1 F2400 X295 Y265 ;move near prime tower\nG1 F2000 E-93 ;long retract for filament removal\nG92 E0 ;reset extruder distance\nG90"
            compare(fdm.machine_extruder_end_code_1, end, "extruder 2's end code from the start")
            compare(fdm.machine_extruder_start_code_0, "")
            fdm.machine_extruder_count = "2"
            fdm.initValExtruder()
            compare(fdm.machine_extruder_start_code_0, "\nT0 ;switch to extruder 0\nG92 E0 ;reset extruder distance\nG1 F2000 E93 ;load filament\nG92 E0 ;reset extruder distance\nM104 S200")
            compare(fdm.machine_extruder_end_code_0, end)
            compare(fdm.machine_extruder_start_code_1.indexOf("\nT1 ;switch to extruder 1\n"), 0)
            var codes = spy(fdm, "valChanged_Extruder")
            fdm.updateValExtruder()
            compare(codes.count, 4)
            compare(codes.signalArguments[0][0], "machine_extruder_start_code")
            compare(codes.signalArguments[1][2], 0)
            compare(codes.signalArguments[3][2], 1)
        }

        function test_sizeCorrections_data() {
            return [
                { tag: "height empty", field: "heightField", text: "", expected: "1" },
                { tag: "height 0.5", field: "heightField", text: "0.5", expected: "1" },
                { tag: "height 250", field: "heightField", text: "250", expected: "250" },
                { tag: "nozzle 0", field: "nozzleField", text: "0", expected: "0.1" },
                { tag: "nozzle 0.4", field: "nozzleField", text: "0.4", expected: "0.4" }
            ]
        }

        function test_sizeCorrections(data) {
            var fdm = createTemporaryObject(fdmComponent, root)
            var field = findChild(fdm, data.field)
            field.text = data.text
            fdm._atLeast(field, data.field === "nozzleField" ? 0.1 : 1)
            compare(field.text, data.expected)
        }

        function test_positiveNumberPattern_data() {
            return [ { tag: "00", text: "00", ok: false }, { tag: "0", text: "0", ok: false }, { tag: "12", text: "12", ok: true },
                     { tag: "1..5", text: "1..5", ok: true }, { tag: "220.5", text: "220.5", ok: true } ]
        }

        function test_positiveNumberPattern(data) {
            compare(/^(?!(0[0-9]{0,}$))[0-9]{1,}[.]{0,}[0-9]{0,}$/.test(data.text), data.ok)
        }

        function test_saveOrder() {
            var dlg = createTemporaryObject(managerComponent, root, { cmbModel: ["Core 3", "Cube K1"] })
            var order = []
            dlg.saveConfig.connect(function () { order.push("saveConfig") })
            dlg.saveExtruder.connect(function (n) { order.push("saveExtruder " + n) })
            dlg.resetConfig.connect(function () { order.push("resetConfig") })
            dlg.machineSettings.machine_extruder_count = "2"
            dlg.show()
            tryCompare(dlg, "visible", true)
            mouseClick(findChild(dlg.contentItem, "managerSaveButton"))
            compare(order, ["saveConfig", "saveExtruder 2"])
            verify(!dlg.visible)
            dlg.show()
            order = []
            mouseClick(findChild(dlg.contentItem, "managerCancelButton"))
            compare(order, ["resetConfig"])
            verify(!dlg.visible)
        }

        function test_deleteAndChange() {
            var dlg = createTemporaryObject(managerComponent, root, { cmbModel: ["Core 3", "Cube K1"] })
            var del = spy(dlg, "delMachine")
            var change = spy(dlg, "machineChange")
            dlg.currentCmbIndex = 1
            compare(change.signalArguments[change.count - 1][0], "Cube K1")
            dlg.show()
            mouseClick(findChild(dlg.contentItem, "managerDeleteButton"))
            compare(del.signalArguments[0][0], "Cube K1")
            verify(dlg.visible, "Delete leaves it open")
            dlg.close()
        }

        function test_newPrinterName_data() {
            return [
                { tag: "space", name: "my printer", message: "The profile can not empty!!", added: 0 },
                { tag: "hyphen", name: "my-printer", message: "The profile can not empty!!", added: 0 },
                { tag: "duplicate", name: "Core3", message: "The printer already exists! please enter again.", added: 0 },
                { tag: "fine", name: "Core3_copy", message: "", added: 1 },
                { tag: "ideographs", name: "\u6253\u5370\u673a", message: "", added: 1 }
            ]
        }

        function test_newPrinterName(data) {
            var dlg = createTemporaryObject(addEditComponent, root, { model_printer: ["Core3", "CubeK1"] })
            var added = spy(dlg, "printeradd")
            dlg.show()
            dlg.newprintertext = data.name
            mouseClick(findChild(dlg.contentItem, "newPrinterNext"))
            compare(added.count, data.added)
            compare(dlg.message.visible, data.message !== "")
            if (data.message !== "")
                compare(dlg.message.text, data.message)
            dlg.message.close()
            dlg.close()
        }

        readonly property string catalogue: JSON.stringify([
            { name: "Plyvo Core", level: 0, subnodes: [ { name: "Plyvo Core 3", level: 1, subnodes: [] },
                                                         { name: "Plyvo Core 4", level: "1", subnodes: [] } ] },
            { name: "Plyvo Cube", level: 0, subnodes: [ { name: "Plyvo Cube K1", level: 1, subnodes: [] } ] },
            { level: 0 },
            { name: "No level" }
        ])

        function test_addPrinterTree() {
            var dlg = createTemporaryObject(addPrinterComponent, root, { cmbCount: 1 })
            ignoreWarning(/2 catalogue entries/)
            verify(dlg.updateListMode(catalogue))
            compare(dlg.treeModel.count, 2)
            compare(dlg.modelCount, 3)
            dlg.show()
            tryCompare(dlg, "visible", true)
            var series = findChild(dlg.contentItem, "seriesRow_Plyvo Core")
            mouseClick(series)
            compare(dlg.machineNameSelect, "", "a series is no choice")
            var entry = findChild(dlg.contentItem, "printerEntry_Plyvo Cube K1")
            var number = entry.number
            var selected = spy(dlg, "selectMachineChange")
            mouseClick(findChild(entry, "printerEntryArea"))
            compare(dlg.machineNameSelect, "Plyvo Cube K1")
            compare(dlg.showItem, number)
            compare(selected.count, 1)
            compare(String(dlg.showImage), "qrc:/UI/photo/machineImage_Plyvo Cube K1.png")
            // A "#" or "%" in a name stays part of the file name.
            verify(dlg.pictureUrl("Mk#2 100%").indexOf("Mk%232%20100%25") > 0)
            verify(findChild(dlg.contentItem, "addPrinterAddButton").enabled)
            // Folding a series keeps every number.
            var icon = findChild(findChild(dlg.contentItem, "addPrinterTree"), "seriesExpandIcon")
            mouseClick(icon)
            mouseClick(icon)
            compare(findChild(dlg.contentItem, "printerEntry_Plyvo Cube K1").number, number)
            dlg.clearShowParam()
            compare(dlg.showItem, -1)
            verify(!findChild(dlg.contentItem, "addPrinterAddButton").enabled)
            dlg.close()
        }

        function test_addPrinterBadCatalogue() {
            var dlg = createTemporaryObject(addPrinterComponent, root)
            ignoreWarning(/not JSON/)
            verify(!dlg.updateListMode("{ not json"))
            ignoreWarning(/not a list/)
            verify(!dlg.updateListMode("42"))
            compare(dlg.treeModel.count, 0)
            // No printer and nothing to add: the dialog can still be left.
            verify(dlg.canLeave)
        }

        function test_noPrinterRefusesEveryExit() {
            var dlg = createTemporaryObject(addPrinterComponent, root, { cmbCount: 0 })
            dlg.updateListMode(catalogue.replace(/,\{"level":0\},\{"name":"No level"\}/, ""))
            dlg.show()
            tryCompare(dlg, "visible", true)
            verify(!dlg.canLeave)
            verify(!findChild(dlg.contentItem, "addPrinterCancelButton").enabled)
            verify(!findChild(dlg.contentItem, "dialogCloseButton").enabled)
            dlg.close()
            verify(dlg.visible, "the window system's close is refused")
            // Adding a printer leaves it.
            mouseClick(findChild(findChild(dlg.contentItem, "printerEntry_Plyvo Core 3"), "printerEntryArea"))
            var added = spy(dlg, "addMachine")
            mouseClick(findChild(dlg.contentItem, "addPrinterAddButton"))
            compare(added.count, 1)
            tryCompare(dlg, "visible", false)
        }

        function test_nozzleText_data() {
            return [ { tag: "0", size: 0, visible: false }, { tag: "0.4", size: 0.4, visible: true, text: "0.40 mm" },
                     { tag: "0.001", size: 0.001, visible: true, text: "0 mm" } ]
        }

        function test_nozzleText(data) {
            var dlg = createTemporaryObject(addPrinterComponent, root, { cmbCount: 1, machineNozzleSize: data.size })
            var text = findChild(dlg.contentItem, "nozzleText")
            compare(text.visible, data.visible)
            if (data.visible)
                compare(text.text, data.text)
        }
    }
}
