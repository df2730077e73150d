// SPDX-License-Identifier: MIT
// The title bar's user centre on the simulated host's real objects
// (hostUserCentre, hostDevices, hostCloud, hostScene): sign-in, pages,
// actions, devices and the printer control dialog, "Quit" and another
// account, expiry.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

Item {
    id: root
    width: 1280
    height: 600

    BasicMenuBar { id: bar; winPos: hostShell }
    TitleBarHost { id: host; bar: bar }
    SignalSpy { id: controlSpy; target: bar; signalName: "getGCodeListPrintControl" }

    TestCase {
        id: tc
        name: "UserCentreFlow"
        when: windowShown

        property var dlg: null
        readonly property var entry: host.userCentre

        function initTestCase() {
            hostCloud.latency = 0
            dlg = bar.userInfo.get()
            verify(dlg)
        }
        function cleanupTestCase() {
            hostUserCentre.signOut()
        }
        function cleanup() {
            hostCloud.failureMode = ""
            hostUserCentre.signOut()
            dlg.close()
            if (bar.printControl.object)
                bar.printControl.object.close()
        }
        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            var kids = node.children || []
            for (var i = 0; i < kids.length; ++i) {
                var found = walk(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function part(name) {
            var found = walk(dlg.contentItem, name)
            verify(found, "no " + name)
            return found
        }
        // One of the demo accounts, then the user centre as the title bar's
        // user button opens it.
        function signInAndOpen(index) {
            var account = hostUserCentre.accounts[index]
            verify(account, "no demo account " + index)
            verify(hostUserCentre.signIn(account.id))
            verify(hostUserCentre.signedIn)
            compare(bar.nickName, account.nickName)
            bar.getPrinterList(1, 50)
            tryVerify(function () { return dlg.serDeviceNameArray.length > 0 })
            verify(entry.open("gcode"))
            tryCompare(dlg, "visible", true)
            waitForRendering(dlg.contentItem)
        }
        function count(map) {
            return Object.keys(map).length
        }

        function test_notSignedIn() {
            verify(!entry.open("gcode"))
            verify(!dlg.visible)
        }

        function test_pagesActionsAndDevices() {
            signInAndOpen(0)
            compare(part("nickNameText").text, "Mara Demo")
            compare(part("storageText").text, "1.50GB/5.00GB")
            tryCompare(dlg, "nextGCodePage", 2)
            tryCompare(part("gcodePage"), "creating", false)
            compare(count(dlg.gcodeItemMap), 10)
            // page 2 at the bottom, page 3 (3 slices) ends it
            var page = part("gcodePage")
            page.contentItem.contentY = page.contentItem.contentHeight - page.contentItem.height
            tryVerify(function () { return count(dlg.gcodeItemMap) === 20 })
            page.contentItem.contentY = page.contentItem.contentHeight - page.contentItem.height
            tryVerify(function () { return count(dlg.gcodeItemMap) === 23 })
            compare(dlg.nextGCodePage, 3)

            // delete a slice: the card goes when the cloud confirms
            dlg.deleteCurrentGcodeItem("gc-100231-5", 1)
            tryVerify(function () { return dlg.gcodeItemMap["gc-100231-5"] === undefined })

            // cloud slices: only finished ones, all pages reached
            mouseClick(part("cloudSlicingButton"))
            tryVerify(function () { return dlg.nextCloudSlicePage === 2 && !part("cloudSlicePage").pending
                                           && !part("cloudSlicePage").creating })
            verify(count(dlg.cloudSliceItemMap) > 0 && count(dlg.cloudSliceItemMap) < 14)

            // models: share copies the link and says so; import fills the plate
            mouseClick(part("myModelButton"))
            tryVerify(function () { return count(dlg.modelItemMap) === 10 })
            dlg.shareModelGroup("um-100231-2")
            var message = findChild(dlg, "copyLinkMessage")
            tryCompare(message, "visible", true)
            message.close()
            var before = hostScene.modelCount
            waitForRendering(dlg.contentItem)
            mouseClick(walk(dlg.modelItemMap["um-100231-3"], "importButton"))
            tryCompare(dlg, "visible", false)
            verify(hostScene.modelCount > before)
            verify(!dlg.importing)

            // devices: live state, one printing, the dimmed one ignores clicks
            entry.open("gcode")
            tryCompare(dlg, "visible", true)
            mouseClick(part("myDevicesButton"))
            tryVerify(function () { return dlg.deviceMap["PV730002"] && dlg.deviceMap["PV730002"].progressVisible })
            compare(dlg.deviceMap["PV730002"].printerStatusShow, "Printing")
            verify(dlg.deviceMap["PV730002"].itemEnable)
            tryVerify(function () { return dlg.deviceMap["PV730001"].itemEnable })
            verify(!dlg.deviceMap["PV730003"].itemEnable)
            compare(dlg.deviceMap["PV730004"].equipmentStatus, "Offline")
            waitForRendering(dlg.contentItem)
            controlSpy.clear()
            mouseClick(dlg.deviceMap["PV730001"])
            var control = bar.printControl.object
            tryCompare(control, "visible", true)
            compare(control.deviceId, "PV730001")
            compare(controlSpy.count, 1)
            compare(controlSpy.signalArguments[0][2], "devices")
            control.close()

            // the printers are the device service's: a printer that loses power shows it here too
            compare(dlg.serDeviceNameArray, hostDevices.devices.map(function (d) { return d.deviceName }))
            compare(hostDevices.account, hostUserCentre.userId)
            verify(hostDevices.setPowered("PV730001", false))
            tryCompare(dlg.deviceMap["PV730001"], "equipmentStatus", "Offline", 5000)
            verify(!dlg.deviceMap["PV730001"].itemEnable)
            verify(hostDevices.setPowered("PV730001", true))

            // "Quit": signed out, polling stopped, nothing of the account left
            mouseClick(part("quitButton"))
            verify(!hostUserCentre.signedIn)
            verify(!hostUserCentre.polling)
            verify(!dlg.visible)
            compare(count(dlg.deviceMap), 0)
            compare(count(dlg.gcodeItemMap), 0)

            // the other account: its one printer, no slices
            signInAndOpen(1)
            tryCompare(part("helpRow"), "visible", true)
            compare(count(dlg.gcodeItemMap), 0)
            compare(dlg.serDeviceNameArray, ["PV740001"])
            compare(hostDevices.devices.map(function (d) { return d.deviceName }), ["PV740001"])
            compare(dlg.deviceMap["PV730001"], undefined)
            compare(part("storageText").text, "0B/0B")
            compare(part("storageBar").value, 0)
        }

        // The title bar opens the printer control dialog on a printer of the
        // list and on a cloud file, asking for the file list each time.
        function test_printerControlFromTheUserCentre() {
            signInAndOpen(0)
            tryVerify(function () { return dlg.deviceMap["PV730001"] && dlg.deviceMap["PV730001"].itemEnable })
            mouseClick(part("myDevicesButton"))
            waitForRendering(dlg.contentItem)
            controlSpy.clear()
            mouseClick(dlg.deviceMap["PV730001"])
            var control = bar.printControl.object
            tryCompare(control, "visible", true)
            compare(hostDevices.shownDevice, "PV730001")
            control.close()
            compare(hostDevices.shownDevice, "")
            dlg.printGcodeToControl("gc-100231-3", "gcode")
            tryCompare(control, "visible", true)
            compare(controlSpy.count, 2)
            compare(controlSpy.signalArguments[0][2], "devices")
            compare(controlSpy.signalArguments[1][2], "gcode")
        }

        function test_failuresAreExplained() {
            signInAndOpen(0)
            tryVerify(function () { return count(dlg.gcodeItemMap) === 10 })
            hostCloud.failureMode = "code"
            mouseClick(part("myModelButton"))
            tryVerify(function () { return hostShell.lastNotice.indexOf("The list could not be loaded") === 0 })
            compare(count(dlg.modelItemMap), 0)
            verify(!part("helpRow").visible)
            // a failed import still ends the busy state, with its reason
            hostCloud.failureMode = ""
            mouseClick(part("mySlicesButton"))
            tryCompare(part("gcodePage"), "visible", true)
            // the cloud answers with latency: allow a loaded machine
            tryVerify(function () { return count(dlg.gcodeItemMap) === 10 }, 15000, "slices: " + count(dlg.gcodeItemMap) + " " + hostShell.lastNotice)
            waitForRendering(dlg.contentItem)
            hostCloud.failureMode = "code"
            mouseClick(walk(dlg.gcodeItemMap["gc-100231-1"], "importButton"))
            tryCompare(dlg, "visible", false)
            verify(!dlg.importing)
            compare(hostShell.lastNotice, "The slice bracket_1.gcode could not be downloaded")
            // an expired session signs out, says so and leaves nothing behind
            hostCloud.failureMode = "expired"
            entry.open("gcode")
            tryVerify(function () { return !hostUserCentre.signedIn })
            tryCompare(hostShell, "lastNotice", "Your Plyvo Cloud session has expired: please sign in again.")
            tryCompare(dlg, "visible", false)
            compare(count(dlg.deviceMap), 0)
        }
    }
}
