// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "qrc:/host/qml"

// Printers, profiles and materials from click to host, on the host's own
// services: the right-hand panel as the host wires it.
TestCase {
    id: testCase
    name: "PrinterFlow"
    when: windowShown
    width: 300
    height: 800
    visible: true

    RightPanelHost {
        id: host
        height: 780
        advancedBuildDelay: -1
    }

    readonly property var panel: host.panel

    function cleanup() {
        panel.addPrinterDlg.cmbCount = 1
        panel.addPrinterDlg.close()
        panel.managerPrinter.close()
        panel.deleteMessage.close()
        panel.outOfRangeMessage.close()
        hostScene.clear()
    }

    function activate(window) {
        window.requestActivate()
        tryCompare(window, "active", true)
    }

    function test_aUserWithoutPrintersMustAddOne() {
        var names = hostMachines.printers.slice()
        for (var i = 0; i < names.length; ++i)
            hostMachines.deletePrinter(names[i])
        compare(hostMachines.printers.length, 0)
        panel.showWizards()
        var dlg = panel.addPrinterDlg
        tryCompare(dlg, "visible", true)
        compare(dlg.cmbCount, 0)
        dlg.close()
        verify(dlg.visible, "no printer: the dialog stays")
        var entry = findChild(dlg.contentItem, "printerEntry_Plyvo Mini S1")
        verify(entry)
        waitForRendering(dlg.contentItem)
        mouseClick(findChild(entry, "printerEntryArea"))
        compare(dlg.machineNameSelect, "Plyvo Mini S1")
        verify(dlg.machineWidth > 0, "the host gave the volume")
        verify(dlg.machineNozzleSize > 0)
        mouseClick(findChild(dlg.contentItem, "addPrinterAddButton"))
        tryCompare(dlg, "visible", false)
        compare(hostMachines.printers, ["Plyvo Mini S1"])
        compare(hostMachines.currentName, "Plyvo Mini S1")
    }

    function test_deleteProfileDontAskSticks() {
        // A profile of this printer's own, then deleted twice over.
        verify(hostReceiver.saveNewProfile("Flow A", hostMachines.currentName, "PLA", "high"))
        verify(hostReceiver.saveNewProfile("Flow B", hostMachines.currentName, "PLA", "high"))
        var rowA = objModel.rowOf("Flow A")
        verify(rowA > 2)
        host.selectProfile(rowA)
        verify(hostLoader.isPopPage())
        mouseClick(findChild(panel.selectProfile, "deleteProfileButton"))
        var box = panel.deleteMessage
        tryCompare(box, "visible", true)
        box.checkedFlag = true
        box.close()
        box.accept()
        compare(objModel.rowOf("Flow A"), -1)
        verify(!hostLoader.isPopPage(), "don't ask again")
        host.selectProfile(objModel.rowOf("Flow B"))
        mouseClick(findChild(panel.selectProfile, "deleteProfileButton"))
        verify(!box.visible, "not asked")
        compare(objModel.rowOf("Flow B"), -1)
        verify(objModel.currentIndex >= 0 && objModel.currentIndex < objModel.count, "the selection stays in the list")
        hostLoader.writeReg(true)
    }

    function test_managerSaveCopyDelete() {
        var printer = hostMachines.currentName
        verify(host.showPrinterManager())
        var dlg = panel.managerPrinter
        tryCompare(dlg, "visible", true)
        compare(hostMachines.managedName, printer)
        var fdm = dlg.machineSettings
        compare(fdm.machine_width, String(hostMachines.settingValue(printer, "machine_width")))
        // Two extruders, a code for the second, Save.
        findChild(fdm, "extruderCountField").text = "2"
        fdm.valChanged_Extruder("machine_extruder_start_code", "T1 ;second", 1)
        mouseClick(findChild(dlg.contentItem, "managerSaveButton"))
        verify(!dlg.visible)
        compare(hostMachines.settingValue(printer, "machine_extruder_count"), "2")
        compare(hostMachines.settingValue(printer, "machine_extruder_start_code_1"), "T1 ;second")

        // An edit dropped by Cancel.
        host.showPrinterManager()
        findChild(fdm, "extruderCountField").text = "1"
        mouseClick(findChild(dlg.contentItem, "managerCancelButton"))
        compare(hostMachines.settingValue(printer, "machine_extruder_count"), "2")

        // Copy, then delete the copy (confirmed).
        panel.addNewPrinter("Copy_1")
        verify(hostMachines.printers.indexOf("Copy_1") >= 0)
        compare(hostMachines.settingValue("Copy_1", "machine_extruder_count"), "2")
        panel.deletion("deleteSelectMachine", "Copy_1")
        tryCompare(panel.deleteMessage, "visible", true)
        panel.deleteMessage.close()
        panel.deleteMessage.accept()
        compare(hostMachines.printers.indexOf("Copy_1"), -1)
    }

    function test_slicing_data() {
        return [ { tag: "oversized", oversized: true }, { tag: "fitting", oversized: false } ]
    }

    function test_slicing(data) {
        if (data.oversized)
            hostScene.addOversizedModel()
        else
            hostScene.addModel("cube")
        panel.enableSliceBtn()
        mouseClick(panel.sliceButton)
        compare(panel.outOfRangeMessage.visible, data.oversized)
        compare(panel.enableSlice, data.oversized, "slicing disables the button")
        if (!data.oversized)
            tryCompare(panel, "enableSlice", true, 10000, "the host frees the button when the slice ends")
    }

    // The closed printer manager's list follows the printers; the current
    // printer stays the user's choice.
    function test_closedManagerKeepsTheCurrentPrinter() {
        var before = hostMachines.printers.slice()
        var a = hostMachines.addPrinter("Plyvo Mini S2")
        var b = hostMachines.addPrinter("Plyvo Mini S3")
        verify(a !== "" && b !== "")
        verify(hostMachines.setCurrent(b))
        verify(!panel.managerPrinter.visible)
        // The first of the list goes: the manager's list now starts with another.
        var first = hostMachines.printers[0]
        verify(first !== b)
        hostMachines.deletePrinter(first)
        compare(hostMachines.currentName, b)
        // Within the open manager, a pick in its list is followed.
        verify(host.showPrinterManager())
        tryCompare(panel.managerPrinter, "visible", true)
        compare(hostMachines.managedName, b)
        panel.managerMachineChange(hostMachines.printers[0])
        compare(hostMachines.managedName, hostMachines.printers[0])
        compare(hostMachines.currentName, hostMachines.printers[0])
        panel.managerPrinter.close()
        hostMachines.deletePrinter(b)
        if (hostMachines.printers.indexOf(a) >= 0)
            hostMachines.deletePrinter(a)
        for (var i = 0; i < before.length; ++i)
            if (hostMachines.printers.indexOf(before[i]) < 0)
                hostMachines.addPrinter(before[i])
    }
}
