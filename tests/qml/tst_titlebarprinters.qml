// SPDX-License-Identifier: MIT
// The title bar's printer control dialog on the simulated host's device
// service (hostDevices, hostPrinters): a user opens a printer, sets the
// nozzle, switches the fan, homes and jogs, prints a cloud file, pauses,
// continues, stops, and sees the offline notice when the printer loses power.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

Item {
    id: root
    width: 1280
    height: 400

    BasicMenuBar { id: bar; winPos: hostShell }
    TitleBarHost { id: host; bar: bar }
    SimulationPanel { id: simulation }

    TestCase {
        name: "TitleBarPrinters"
        when: windowShown

        property var dlg: null
        // The user centre's printer list and print request, as the title bar relays them.
        function openPrinter(d) { bar.userInfo.get().userPrinterItemClick(d.nickName, d.deviceName, d.tbId) }
        function openOnFile(id) { bar.userInfo.get().printGcodeToControl(id, "gcode") }

        function deviceOf(i) { return hostDevices.devices[i] }
        function fleet(name) { return hostPrinters.printer(name) }

        // No video here: the views' streams would only load the machine.
        function initTestCase() {
            hostDevices.camerasEnabled = false
            dlg = bar.printControl.get()
            verify(bar.printingList.get())
        }

        function test_1_listsTheAccountsPrinters() {
            compare(dlg.objectName, "PrintControlInfoDlg")
            bar.getPrinterList(1, 50)
            tryCompare(dlg, "serDeviceNameArray", ["PV730001", "PV730002", "PV730003"], 6000)
            tryVerify(function () { return dlg.printStateMap["PV730001"] === 0 }, 6000)
            // the printing list of the title bar gets the same documents
            var list = bar.printingList.object
            tryCompare(list, "serDeviceNameArray", ["PV730001", "PV730002", "PV730003"], 6000)
            // the simulation controls: one row per printer
            simulation.show()
            var row = findChild(simulation.contentItem, "simulatedPrinter_PV730002")
            verify(row !== null)
            compare(simulation.stateText(deviceOf(0)), "Idle")
            simulation.close()
            // "View Print" in the printing list opens the dialog on that printer
            list.sigViewPrintingInfomation("Bench", "PV730002", deviceOf(1).tbId)
            tryCompare(dlg, "visible", true)
            compare(dlg.deviceId, "PV730002")
            verify(!list.visible)
            dlg.close()
            dlg.dialogClosed()
        }

        function test_2_adjustsAndPrints() {
            var d = deviceOf(0)
            openPrinter(d)
            tryCompare(dlg, "visible", true)
            compare(dlg.deviceId, d.deviceName)
            compare(hostDevices.pollPeriod, 8000)
            compare(hostDevices.shownDevice, d.deviceName)
            tryVerify(function () { return dlg.targets.nozzleText.text !== " ℃" }, 6000)
            compare(dlg.stateText.text, "Idle")

            // nozzle to 210: one command, kept on screen
            var field = dlg.targets.nozzleField
            field.realValue = 210
            field.valueEdited()
            tryVerify(function () { return fleet(d.deviceName).nozzleTarget === 210 }, 6000)
            wait(2500)
            compare(field.realValue, 210)

            // the fan, then home and jog X on the Adjustment page
            dlg.currentPage = 1
            mouseClick(findChild(dlg.motion, "fanButton"))
            tryVerify(function () { return fleet(d.deviceName).fanSpeed === 100 }, 6000)
            mouseClick(findChild(dlg.motion, "homeXY"))
            tryVerify(function () { return hostDevices.positionText(d.deviceName).indexOf("X:0 Y:0") === 0 }, 6000)
            mouseClick(findChild(dlg.motion, "step10"))
            compare(dlg.motion.step, 10)
            mouseClick(findChild(dlg.motion, "jogXUp"))
            mouseClick(findChild(dlg.motion, "jogXUp"))
            compare(dlg.motion.moveCurAxisX, 20)
            tryVerify(function () { return hostDevices.positionText(d.deviceName).indexOf("X:20 ") === 0 }, 6000)
            dlg.currentPage = 0

            // a cloud file, Start, Pause, Continue, Stop
            tryVerify(function () { return dlg.fileModel.count > 0 }, 6000)
            dlg.fileCombo.currentIndex = 0
            dlg.fileCombo.activated(0)
            dlg.fileWarning.sigOkButtonClicked()
            verify(dlg.startButton.enabled)
            mouseClick(dlg.startButton)
            tryCompare(dlg.startConfirm, "visible", true)
            dlg.startConfirm.sigOkButtonClicked()
            tryCompare(dlg.stateText, "text", "Printing", 6000)
            compare(fleet(d.deviceName).state, 1)
            verify(dlg.pauseButton.visible)
            // buttons that just appeared are placed with the next frame
            waitForRendering(dlg.contentItem)
            mouseClick(dlg.pauseButton)
            tryCompare(dlg.stateText, "text", "Printing pause", 6000)
            tryCompare(dlg.continueButton, "visible", true)
            waitForRendering(dlg.contentItem)
            mouseClick(dlg.continueButton)
            tryCompare(dlg.stateText, "text", "Printing", 6000)
            waitForRendering(dlg.contentItem)
            mouseClick(dlg.stopButton)
            tryCompare(dlg.stopConfirm, "visible", true)
            dlg.stopConfirm.sigOkButtonClicked()
            tryCompare(dlg.stateText, "text", "Idle", 6000)
            compare(fleet(d.deviceName).state, 4)
            verify(dlg.startButton.visible)
        }

        function test_3_refusedCommandShowsNotice() {
            verify(dlg.visible)
            ignoreWarning(/refused: The printer cannot pause now/)
            dlg._printCommand("pause", dlg.pauseButton)
            var notice = host.devices.refusedNotice
            verify(notice !== null)
            tryCompare(notice, "visible", true)
            notice.sigOkButtonClicked()
        }

        function test_4_powerOffBringsTheOfflineNotice() {
            verify(dlg.visible)
            verify(hostDevices.setPowered(dlg.deviceId, false))
            tryCompare(dlg.offlineNotice, "visible", true)
            dlg.offlineNotice.sigOkButtonClicked()
            tryCompare(dlg, "visible", false)
            compare(hostDevices.pollPeriod, 30000)
            compare(hostDevices.shownDevice, "")
            verify(hostDevices.setPowered(deviceOf(0).deviceName, true))
        }

        function test_5_opensOnAFile() {
            openOnFile("gc3")
            tryCompare(dlg, "visible", true)
            tryCompare(dlg, "curGcodeId", "gc3", 6000)
            compare(dlg.printerCombo.currentIndex, -1)
            verify(dlg.printerModel.count >= 1)
            dlg.close()
            dlg.dialogClosed()
        }
    }
}
