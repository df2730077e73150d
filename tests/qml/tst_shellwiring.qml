// SPDX-License-Identifier: MIT
// The shell's dialogs as the host wires them: the title bar's menus and
// tour, the hub's dialogs and the shell's host side over a window, with the
// real host objects. (The language switch retranslates every binding, the
// test's own too: it is tested in C++.)
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

Item {
    id: root
    width: 1000
    height: 640

    // A main window of its own, as in the host: the dialogs are its
    // transient windows.
    Component {
        id: windowComponent
        Window {
            id: win
            property alias bar: bar
            property alias hub: hub
            property alias shell: shellHost
            width: 1280
            height: 640
            visible: true
            BasicMenuBar { id: bar; winPos: hostShell; mainWindow: win }
            TitleBarHost { bar: bar; mainWindow: win }
            AllMenuDialog { id: hub; visible: false }
            ShellHost { id: shellHost; mainWindow: win; hub: hubSlot }
            // The hub as the window's slot holds it.
            QtObject { id: hubSlot; readonly property var item: hub }
        }
    }
    property var mainWindow: null
    readonly property var bar: mainWindow ? mainWindow.bar : null
    readonly property var hub: mainWindow ? mainWindow.hub : null
    readonly property var shell: mainWindow ? mainWindow.shell : null

    TestCase {
        id: tc
        name: "ShellWiring"
        when: windowShown

        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = walk(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // Like walk(), through shown items only.
        function shown(node, name) {
            if (!node || !node.visible)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = shown(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // A hub dialog, opened for the host's receiver.
        function hubDialog(name) {
            verify(hub.requestMenuDialog(hostReceiver, name), name)
            return hub.dialog(name)
        }
        function menu(index) {
            return bar.myMenubar.menuAt(index)
        }
        function entryText(m, id) {
            for (var i = 0; i < m.count; ++i) {
                var it = m.itemAt(i)
                if (it && it.actionCmdItem && it.actionCmdItem.objectName === id)
                    return it.text
            }
            return null
        }

        function initTestCase() {
            root.mainWindow = windowComponent.createObject(root)
            tryCompare(root.mainWindow, "visible", true)
            waitForRendering(root.mainWindow.contentItem)
            bar.myMenubar.initMenuBar()
        }
        function cleanup() {
            if (bar.wizard)
                bar._wizardFinished()
            if (bar.addPrinter.object)
                bar.addPrinter.object.close()
        }

        function test_menusFromTheCommands() {
            compare(bar.myMenubar.count, Object.keys(actionCommands.getCommandsMap()).length)
            compare(menu(0).title, "File")
            compare(entryText(menu(0), "file.new"), "New Project")
            // A second build replaces the menus.
            bar.myMenubar.initMenuBar()
            compare(bar.myMenubar.count, Object.keys(actionCommands.getCommandsMap()).length)
        }

        function test_tourOverTheWindow() {
            verify(bar.startWizardComp())
            var w = bar.wizard
            compare(w.parent, root.mainWindow.contentItem)
            verify(Constants.bIsWizardShowing)
            compare(bar.wizardButton.enabled, false)
            compare(w.currentIndex, 0, "the menu bar page")
            // no second tour under the first
            verify(!bar.startWizardComp())
            compare(bar.wizard, w)
            waitForRendering(root.mainWindow.contentItem)
            var shot = grabImage(root.mainWindow.contentItem)
            var menuBar = bar.myMenubar
            var p = menuBar.mapToItem(root.mainWindow.contentItem, menuBar.width / 2, menuBar.height / 2)
            var free = shot.pixel(p.x, p.y)
            var masked = shot.pixel(640, 630)
            verify(!Qt.colorEqual(free, masked), "the menu bar stays free of the mask")
            var pages = []
            while (bar.wizard && pages.length < 10) {
                pages.push(bar.wizard.currentIndex)
                var next = shown(bar.wizard, "wizardNext")
                verify(next, "the shown page has a Next button")
                mouseClick(next, next.width / 2, next.height / 2)
            }
            compare(pages[0], 0)
            verify(pages.length > 1)
            verify(!bar.wizard)
            verify(!Constants.bIsWizardShowing)
            compare(bar.wizardButton.enabled, true)
        }

        function test_preferencesRoundTrip() {
            var dlg = hubDialog("languageObj")
            tryCompare(dlg, "visible", true)
            compare(dlg.timeInterval, "10")
            dlg.timeInterval = "12,5"
            dlg.cmbMoneyCurrentIndex = 1
            dlg.save()
            verify(!dlg.visible)
            compare(hostReceiver.getMinutes(), 12.5)
            compare(hostReceiver.currentMoneyIndex(), 1)
            compare(hubDialog("languageObj"), dlg)
            compare(dlg.timeInterval, "12.5")
            compare(dlg.cmbMoneyCurrentIndex, 1)
            dlg.close()
            hostReceiver.setCurrentMinutes(10)
            hostReceiver.setMoneyCurrentIndex(0)
        }

        function test_aboutFollowsTheHost() {
            var dlg = hubDialog("aboutUsObj")
            dlg.close()
            compare(dlg.version, hostShell.version)
            compare(dlg.website, hostReceiver.getWebsite())
        }

        // The last slice printed over USB with the real sender and the
        // simulated printer: suspend, resume, then the cable is pulled.
        function test_usbOnlinePrintOfTheLastSlice() {
            var dlg = shell.usbPrint.item
            compare(dlg.objectName, "usbPrintDlg")
            var consoleArea = walk(dlg.contentItem, "console")
            hostScene.clear()
            hostScene.addModel("cube")
            hostSlicer.sliceMainOp("slice")
            tryVerify(function() { return hostSlicer.hasResult && !hostSlicer.busy }, 20000)
            hostSlicer.sliceMainOp("usbOnlinePrint")
            tryCompare(dlg, "visible", true)
            tryVerify(function() { return /plyvo_.*\.gcode$/.test(dlg.filePath) })
            var click = function(name) {
                var b = walk(dlg.contentItem, name)
                mouseClick(b, b.width / 2, b.height / 2)
            }
            click("portRefreshButton")
            click("connectButton")
            tryVerify(function() { return consoleArea.text.indexOf("Connected to") >= 0 })
            hostSerialPrinter.setAnswerDelay(20) // a busy printer: the print still runs below
            click("printButton")
            tryVerify(function() { return hostSerialSender.printing })
            click("suspendButton")
            tryVerify(function() { return consoleArea.text.indexOf("Suspend Successful") >= 0 })
            click("resumeButton")
            tryVerify(function() { return consoleArea.text.indexOf("Resume Successful") >= 0 })
            verify(hostSerialSender.printing)
            hostSerialPrinter.unplug()
            hostSerialPrinter.setAnswerDelay(0)
            verify(hostSerialPrinter.plug())
            tryVerify(function() { return /lost .* at line \d+/.test(consoleArea.text) }, 5000)
            verify(!hostSerialSender.connected)
            verify(!hostSerialSender.printing)
            dlg.close()
        }

        function test_recentProjects() {
            hostScene.clear()
            hostScene.addModel("sphere")
            verify(hostProjects.save("recent_probe", true), hostProjects.errorString())
            hostScene.clear()
            hostApp.handle("project:recent")
            var menu = shell.recentMenu
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(0).text, "recent_probe")
            menu.itemAt(0).triggered()
            compare(hostScene.modelCount, 1)
            compare(hostShell.lastNotice, "Project \"recent_probe\" opened")
            menu.close()
        }

        function test_usbPrintDialogHasTheSimulatedPort() {
            var dlg = shell.usbPrint.item
            hostApp.handle("usbPrint")
            tryCompare(dlg, "visible", true)
            // The list is read at creation and on Refresh (a printer may
            // have been plugged in since).
            var refresh = walk(dlg.contentItem, "portRefreshButton")
            mouseClick(refresh, refresh.width / 2, refresh.height / 2)
            var box = walk(dlg.contentItem, "portBox")
            compare(box.currentText, hostSerialPrinter.portName)
            dlg.close()
        }
    }
}
