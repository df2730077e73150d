// SPDX-License-Identifier: MIT
// The host strip's printer entry on the simulated host's device service
// (hostDevices, hostPrinters): a user opens a printer, sets the nozzle,
// switches the fan, homes and jogs, prints a cloud file, pauses, continues,
// stops, and sees the offline notice when the printer loses power.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 600
    height: 400

    Loader { id: loader; source: "qrc:/host/qml/strip/Printers.qml" }

    TestCase {
        name: "PrinterStrip"
        when: windowShown && loader.status === Loader.Ready

        property var entry: loader.item
        property var dlg: entry ? entry.dialog : null

        function deviceOf(i) { return hostDevices.devices[i] }
        function fleet(name) { return hostPrinters.printer(name) }

        // No video here: the views' streams would only load the machine.
        function initTestCase() { hostDevices.camerasEnabled = false }

        function test_1_listsTheAccountsPrinters() {
            compare(entry.objectName, "printersEntry")
            compare(dlg.objectName, "PrintControlInfoDlg")
            tryCompare(dlg, "serDeviceNameArray", ["PV730001", "PV730002", "PV730003"], 6000)
            tryVerify(function () { return dlg.printStateMap["PV730001"] === 0 }, 6000)
            compare(entry.stateText(deviceOf(0)), "Idle")
            // the list: one row per printer; a click on a row opens it
            mouseClick(findChild(entry, "printersButton"))
            var popup = findChild(entry, "printerListPopup")
            tryCompare(popup, "opened", true)
            var row = findChild(popup.contentItem, "printerRow_PV730002")
            verify(row !== null)
            waitForRendering(row)
            if (Qt.application.arguments.indexOf("-printerlist") >= 0)
                grabImage(popup.contentItem).save("/tmp/printerlist-" + Constants.currentTheme + ".png")
            mouseClick(row, 40, row.height / 2)
            tryCompare(dlg, "visible", true)
            compare(dlg.deviceId, "PV730002")
            verify(!popup.opened)
            dlg.close()
            dlg.dialogClosed()
        }

        function test_2_adjustsAndPrints() {
            var d = deviceOf(0)
            entry.openPrinter(d)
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
            var notice = findChild(entry, "commandRefusedNotice")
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
            entry.openOnFile("gc3")
            tryCompare(dlg, "visible", true)
            tryCompare(dlg, "curGcodeId", "gc3", 6000)
            compare(dlg.printerCombo.currentIndex, -1)
            verify(dlg.printerModel.count >= 1)
            dlg.close()
            dlg.dialogClosed()
        }
    }
}
