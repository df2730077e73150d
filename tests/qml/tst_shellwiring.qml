// SPDX-License-Identifier: MIT
// The shell's dialogs as the host wires them: the strip's menus and shell
// entry over a window, with the real host objects. (The language switch
// retranslates every binding, the test's own too: it is tested in C++.)
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 1000
    height: 640

    // A main window of its own, as in the host: the entries' dialogs are its
    // transient windows.
    Component {
        id: windowComponent
        Window {
            property alias menus: menusLoader
            property alias shell: shellLoader
            width: 1000
            height: 640
            visible: true
            // Loaded once the window shows, like the strip's entries.
            Loader { id: menusLoader; active: false; source: "qrc:/host/qml/strip/Menus.qml"; y: 0 }
            Loader { id: shellLoader; active: false; source: "qrc:/host/qml/strip/Shell.qml"; x: 500; y: 0 }
        }
    }
    property var mainWindow: null
    readonly property var menus: mainWindow ? mainWindow.menus : null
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
        function owned(name) {
            var e = shell.item
            for (var i = 0; i < e.data.length; ++i)
                if (e.data[i].objectName === name)
                    return e.data[i]
            return null
        }
        function menu(key) {
            var bar = walk(menus.item, "mybasicmenubar")
            for (var i = 0; i < bar.count; ++i)
                if (bar.menuAt(i).objectName === "menu_" + key)
                    return bar.menuAt(i)
            return null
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
            menus.active = true
            shell.active = true
            tryVerify(function() { return menus.item && shell.item })
            shell.item.startUpQuestions = false
            shell.item.mainWindow = root.mainWindow
        }
        function cleanup() {
            if (shell.item.wizard)
                shell.item.finishWizard()
        }

        function test_menusFromTheCommands() {
            verify(menu("00_file"))
            compare(menu("00_file").title, "File")
            compare(entryText(menu("00_file"), "file.new"), "New Project")
        }

        function test_tourOverTheWindow() {
            shell.item.startWizard()
            var w = shell.item.wizard
            compare(w.parent, root.mainWindow.contentItem)
            verify(Constants.bIsWizardShowing)
            compare(walk(shell.item, "wizardBtn").enabled, false)
            compare(w.currentIndex, 0, "the menu bar page")
            waitForRendering(root)
            var shot = grabImage(root.mainWindow.contentItem)
            var bar = walk(menus.item, "mybasicmenubar")
            var free = shot.pixel(bar.width / 2, bar.height / 2)
            var masked = shot.pixel(500, 630)
            var plain = Qt.colorEqual(free, masked)
            verify(!plain, "the menu bar stays free of the mask")
            // Control buttons, printer choice and right pane are missing here.
            var pages = []
            while (shell.item.wizard) {
                pages.push(shell.item.wizard.currentIndex)
                var next = shown(shell.item.wizard, "wizardNext")
                verify(next, "the shown page has a Next button")
                mouseClick(next, next.width / 2, next.height / 2)
            }
            compare(pages, [0, 4])
            verify(!shell.item.wizard)
            verify(!Constants.bIsWizardShowing)
            compare(walk(shell.item, "wizardBtn").enabled, true)
        }

        function test_preferencesRoundTrip() {
            var dlg = owned("languageObj")
            verify(shell.item.openDialog("languageObj"))
            tryCompare(dlg, "visible", true)
            compare(dlg.timeInterval, "10")
            dlg.timeInterval = "12,5"
            dlg.cmbMoneyCurrentIndex = 1
            dlg.save()
            verify(!dlg.visible)
            compare(hostReceiver.getMinutes(), 12.5)
            compare(hostReceiver.currentMoneyIndex(), 1)
            verify(shell.item.openDialog("languageObj"))
            compare(dlg.timeInterval, "12.5")
            compare(dlg.cmbMoneyCurrentIndex, 1)
            dlg.close()
            hostReceiver.setCurrentMinutes(10)
            hostReceiver.setMoneyCurrentIndex(0)
        }

        function test_aboutFollowsTheHost() {
            var dlg = owned("aboutUsObj")
            compare(dlg.version, hostShell.version)
            compare(dlg.website, hostReceiver.getWebsite())
        }

        // The last slice printed over USB with the real sender and the
        // simulated printer: suspend, resume, then the cable is pulled.
        function test_usbOnlinePrintOfTheLastSlice() {
            var dlg = owned("usbPrintDlg")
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
            var menu = owned("recentProjectsMenu")
            tryCompare(menu, "opened", true)
            compare(menu.itemAt(0).text, "recent_probe")
            menu.itemAt(0).triggered()
            compare(hostScene.modelCount, 1)
            compare(hostShell.lastNotice, "Project \"recent_probe\" opened")
            menu.close()
        }

        function test_usbPrintDialogHasTheSimulatedPort() {
            var dlg = owned("usbPrintDlg")
            verify(shell.item.openDialog("usbPrint"))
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
