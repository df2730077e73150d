// SPDX-License-Identifier: MIT
// The host strip's user centre entry on the simulated host's real objects
// (hostUserCentre, hostCloud, hostScene): sign-in, pages, actions, devices,
// "Quit" and another account, expiry.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "UserCentreFlow"
        when: windowShown

        property var entry: null
        readonly property var dlg: entry ? entry.dialog : null

        function initTestCase() {
            hostCloud.latency = 0
            var c = Qt.createComponent("qrc:/host/qml/strip/UserCentre.qml")
            verify(c.status === Component.Ready, c.errorString())
            entry = c.createObject(root, { strip: { entry: function (name) { return null } } })
            verify(entry.dialog)
        }
        function cleanupTestCase() {
            hostUserCentre.signOut()
            entry.destroy()
        }
        function cleanup() {
            hostCloud.failureMode = ""
            hostUserCentre.signOut()
            dlg.close()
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
        function signInAndOpen(index) {
            mouseClick(walk(entry, "demoSignInButton"))
            var menu = findChild(entry, "demoSignInMenu")
            tryCompare(menu, "opened", true)
            var item = menu.itemAt(index)
            verify(item, "no demo account " + index)
            mouseClick(item)
            verify(hostUserCentre.signedIn)
            tryCompare(menu, "visible", false)
            tryVerify(function () { return dlg.serDeviceNameArray.length > 0 })
            mouseClick(walk(entry, "userCentreButton"))
            tryCompare(dlg, "visible", true)
            waitForRendering(dlg.contentItem)
        }
        function count(map) {
            return Object.keys(map).length
        }

        function test_notSignedIn() {
            mouseClick(walk(entry, "userCentreButton"))
            verify(!dlg.visible)
            compare(hostShell.lastNotice, "Sign in to Plyvo Cloud to open the user centre")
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
            entry.openUserCentre("gcode")
            tryCompare(dlg, "visible", true)
            mouseClick(part("myDevicesButton"))
            tryVerify(function () { return dlg.deviceMap["PV730002"] && dlg.deviceMap["PV730002"].progressVisible })
            compare(dlg.deviceMap["PV730002"].printerStatusShow, "Printing")
            verify(dlg.deviceMap["PV730002"].itemEnable)
            tryVerify(function () { return dlg.deviceMap["PV730001"].itemEnable })
            verify(!dlg.deviceMap["PV730003"].itemEnable)
            compare(dlg.deviceMap["PV730004"].equipmentStatus, "Offline")
            waitForRendering(dlg.contentItem)
            mouseClick(dlg.deviceMap["PV730001"])
            compare(hostShell.lastNotice, "The printer control dialog is not available yet: Workshop Core cannot be opened")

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

        function test_printerControlThroughItsEntry() {
            var calls = []
            var printers = {
                openPrinter: function (device) { calls.push(["openPrinter", device.nickName, device.deviceName, device.tbId]) },
                openOnFile: function (id) { calls.push(["openOnFile", id]) }
            }
            entry.strip = { entry: function (name) { return name === "printersEntry" ? printers : null } }
            signInAndOpen(0)
            tryVerify(function () { return dlg.deviceMap["PV730001"] && dlg.deviceMap["PV730001"].itemEnable })
            mouseClick(part("myDevicesButton"))
            waitForRendering(dlg.contentItem)
            mouseClick(dlg.deviceMap["PV730001"])
            dlg.printGcodeToControl("gc-100231-3", "gcode")
            entry.strip = { entry: function (name) { return null } }
            compare(calls, [["openPrinter", "Workshop Core", "PV730001", "tb-730001"], ["openOnFile", "gc-100231-3"]])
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
            // the cloud answers with latency: allow a loaded machine
            tryVerify(function () { return count(dlg.gcodeItemMap) === 10 }, 15000)
            waitForRendering(dlg.contentItem)
            hostCloud.failureMode = "code"
            mouseClick(walk(dlg.gcodeItemMap["gc-100231-1"], "importButton"))
            tryCompare(dlg, "visible", false)
            verify(!dlg.importing)
            compare(hostShell.lastNotice, "The slice bracket_1.gcode could not be downloaded")
            // an expired session signs out, says so and leaves nothing behind
            hostCloud.failureMode = "expired"
            entry.openUserCentre("gcode")
            tryVerify(function () { return !hostUserCentre.signedIn })
            tryCompare(hostShell, "lastNotice", "Your Plyvo Cloud session has expired: please sign in again.")
            tryCompare(dlg, "visible", false)
            compare(count(dlg.deviceMap), 0)
        }
    }
}
