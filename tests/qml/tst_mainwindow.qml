// SPDX-License-Identifier: MIT
// The host's full window: the title bar with its host objects and menus,
// the hub opening what each dialog command names, and closing through the
// save question.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 200
    height: 100

    TestCase {
        name: "MainWindow"
        when: windowShown

        property var win: null

        function findNamed(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            var kids = item.children
            for (var i = 0; i < kids.length; ++i) {
                var found = findNamed(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function initTestCase() {
            var c = Qt.createComponent("qrc:/host/qml/main.qml")
            compare(c.status, Component.Ready, c.errorString())
            win = c.createObject(root, { width: 1600, height: 900 })
            win.show()
            tryCompare(win, "visible", true)
            tryVerify(function () { return win.titleBar.item !== null && win.hub.item !== null })
        }
        function cleanupTestCase() {
            win.destroy()
        }

        function test_titleBarInPlace() {
            var bar = win.titleBar.item
            verify(bar.mainWindow === win)
            verify(bar.winPos === hostShell)
            tryCompare(bar.myMenubar, "count", Object.keys(actionCommands.getCommandsMap()).length)
            // No stand-in beside it: the work area starts under the title bar.
            compare(findNamed(win.contentItem, "hostStrip"), null)
            verify(win.hasTitleBar)
            var work = findNamed(win.contentItem, "sceneView")
            compare(work.mapToItem(null, 0, 0).y, bar.mapToItem(null, 0, 0).y + bar.height)
            compare(bar.printerBox.count, hostMachines.printers.length)
        }

        function test_dialogCommands_data() {
            return [
                { tag: "clone", name: "cloneNumObj", objectName: "cloneNumObj" },
                { tag: "too big", name: "messageTooBigDlg", objectName: "tooBigMessageDlg" },
                { tag: "repair", name: "modelRepairMessageDlg", objectName: "modelRepairMessageDlg" },
                { tag: "recent file", name: "openRecentlyFileDlg", objectName: "openRecentlyFileDlg" },
                { tag: "supports", name: "deleteSupportDlg", objectName: "confirmMessageDlg" }
            ]
        }
        // Runs the menu command whose action is given.
        function run(action) {
            var map = actionCommands.getCommandsMap()
            for (var key in map) {
                var list = map[key]
                for (var i = 0; i < list.length; ++i) {
                    if (list[i].action === action) {
                        list[i].execute()
                        return
                    }
                }
            }
            hostShell.dialogRequested(action.substring(7))
        }
        function test_dialogCommands(data) {
            run("dialog:" + data.name)
            var dlg = win.hub.item.dialog(data.name)
            verify(dlg)
            compare(dlg.objectName, data.objectName)
            tryCompare(dlg, "visible", true)
            dlg.close()
        }

        // Every Help and Tools entry opens what it names, with nothing in the log.
        function test_helpAndToolsEntries_data() {
            return [
                { tag: "about", action: "dialog:aboutUsObj", dialog: function () { return win.hub.item.dialog("aboutUsObj") } },
                { tag: "preferences", action: "dialog:languageObj", dialog: function () { return win.hub.item.dialog("languageObj") } },
                { tag: "login", action: "cloud:login", dialog: function () { return win.titleBar.item.loginDlg.object } },
                { tag: "library", action: "cloud:library", dialog: function () { return win.titleBar.item.modelLibrary.object } },
                { tag: "usb print", action: "shell:usbPrint", dialog: function () { return findNamed(win.contentItem, "usbPrintSlot").item } },
                { tag: "simulation", action: "shell:simulation", dialog: function () { return findNamed(win.contentItem, "shellHost").simulation } },
                { tag: "add printer", action: "printer:add", dialog: function () { return win.titleBar.item.addPrinter.object } }
            ]
        }
        function test_helpAndToolsEntries(data) {
            run(data.action)
            var dlg = data.dialog()
            verify(dlg, data.tag)
            tryCompare(dlg, "visible", true)
            dlg.close()
            tryCompare(dlg, "visible", false)
        }

        function test_missingDialogSaysSo() {
            // Dialogs of parts not in the bundle yet: a notice, nothing half shown.
            if (hostShell.componentUrl("AboutUsDlg") !== "")
                skip("the bundle has the about dialog")
            run("dialog:aboutUsObj")
            verify(hostShell.lastNotice.indexOf("aboutUsObj") >= 0)
        }

        function test_clearAllAsksFirst() {
            hostScene.clear()
            hostScene.addModel("cube")
            run("dialog:messageDlg")
            var box = win.hub.item.dialog("messageDlg")
            tryCompare(box, "visible", true)
            verify(box.msgText.indexOf("supports") >= 0)
            compare(hostScene.modelCount, 1)
            mouseClick(findNamed(box.contentItem, "okButton"))
            compare(hostScene.modelCount, 0)
            tryCompare(box, "visible", false)
        }

        function test_closeAsksAboutSaving() {
            win.close()
            compare(win.visible, true)
            var dlg = win.hub.item.dialog("closeProfile")
            tryCompare(dlg, "visible", true)
            mouseClick(findNamed(dlg.contentItem, "cancelButton"))
            tryCompare(dlg, "visible", false)
            compare(win.visible, true)
        }

        // The 3D view's left edge: the icon strip above the information
        // panels, or the wide tool bar in its place from the View menu.
        function test_modelEditingAtTheLeft() {
            var editing = findNamed(win.contentItem, "modelEditing")
            verify(editing && editing.toolBar && editing.toolBar.item)
            var strip = editing.toolBar
            hostShell.mode = "fdm"
            hostScene.clear()
            hostScene.addModel("damaged")
            tryVerify(function () { return editing.infoRepairSlot.item !== null })
            verify(editing.infoBox.visible)
            var boxTop = editing.infoBox.mapToItem(win.contentItem, 0, 0).y
            var stripBottom = strip.mapToItem(win.contentItem, 0, strip.height).y
            verify(stripBottom <= boxTop, stripBottom + " above " + boxTop)
            mouseClick(findNamed(editing.infoRepairSlot.item, "repairButton"))
            compare(hostScene.damagedCount, 0)
            tryVerify(function () { return editing.infoModelSlot.item !== null })

            var wide = null
            var map = actionCommands.getCommandsMap()
            for (var key in map)
                for (var i = 0; i < map[key].length; ++i)
                    if (map[key][i].objectName === "view.wideTools")
                        wide = map[key][i]
            verify(wide)
            wide.execute()
            tryVerify(function () { return editing.sideTools.item !== null })
            verify(editing.sideTools.visible)
            verify(!strip.item.visible)
            wide.execute()
            tryVerify(function () { return editing.sideTools.item === null })
            verify(strip.item.visible)
            hostScene.clear()
        }

        // View > Command Tool Bar: off at first; while checked a bar of
        // commands under the title bar, the work area below it; a click runs
        // the button's command, except while the menus are locked.
        function test_commandToolBar() {
            var slot = win.commandTools
            var bar = win.titleBar.item
            var work = findNamed(win.contentItem, "sceneView")
            function workTop() { return work.mapToItem(null, 0, 0).y }
            var barBottom = bar.mapToItem(null, 0, 0).y + bar.height
            hostShell.mode = "fdm"
            verify(slot.toggleCommand && slot.toggleCommand.checkable)
            verify(!slot.toggleCommand.checked)
            compare(slot.item, null)
            compare(slot.height, 0)
            compare(workTop(), barBottom)

            slot.toggleCommand.execute()
            tryVerify(function () { return slot.item !== null })
            verify(slot.visible)
            verify(slot.height > 0)
            compare(slot.mapToItem(null, 0, 0).y, barBottom)
            compare(workTop(), barBottom + slot.height)

            var list = slot.item.buttons
            compare(list.count, slot.entries.length)
            for (var i = 0; i < slot.entries.length; ++i)
                compare(slot.commands.get(i).item.objectName, slot.entries[i].command)
            var open = -1
            for (var j = 0; j < slot.entries.length; ++j)
                if (slot.entries[j].command === "file.open")
                    open = j
            verify(open >= 0)
            hostScene.clear()
            var button = list.itemAtIndex(open)
            verify(button)
            mouseClick(button, 20, button.height / 2)
            compare(hostScene.modelCount, 1)

            Constants.bMenuBarEnabled = false
            mouseClick(button, 20, button.height / 2)
            compare(hostScene.modelCount, 1)
            Constants.bMenuBarEnabled = true
            mouseClick(button, 20, button.height / 2)
            compare(hostScene.modelCount, 2)

            slot.toggleCommand.execute()
            tryVerify(function () { return slot.item === null })
            compare(slot.height, 0)
            compare(workTop(), barBottom)
            hostScene.clear()
        }

        // Help > Wizard and F1: the tour over the whole window, the window's
        // controls and shortcuts locked meanwhile, no second tour.
        function test_tourOverTheWindow() {
            var bar = win.titleBar.item
            tryVerify(function () { return bar.wizardPages !== null })
            if (hostShell.componentUrl("CusWizard") === "")
                skip("the bundle has no tour")
            hostShell.mode = "fdm"
            win.requestActivate()
            tryCompare(win, "active", true)
            win.contentItem.forceActiveFocus()
            // (a window just activated may let a first key pass by)
            tryVerify(function () {
                keyClick(Qt.Key_F1)
                return bar.wizard !== null
            })
            var tour = bar.wizard
            compare(tour.parent, win.contentItem)
            compare(tour.width, win.contentItem.width)
            compare(tour.height, win.contentItem.height)
            verify(tour.visible)
            compare(Constants.bMenuBarEnabled, false)
            compare(Constants.bLeftToolBarEnabled, false)
            compare(Constants.bRightPanelEnabled, false)
            // Neither F1 nor the menu entry starts another; Ctrl+P slices nothing.
            keyClick(Qt.Key_F1)
            run("app:wizard")
            verify(bar.wizard === tour)
            hostScene.clear()
            hostScene.addModel("cube")
            keyClick(Qt.Key_P, Qt.ControlModifier)
            verify(!hostSlicer.busy)
            compare(hostShell.mode, "fdm")
            tour.wizardFinished()
            tryCompare(bar, "wizard", null)
            compare(Constants.bMenuBarEnabled, true)
            compare(Constants.bLeftToolBarEnabled, true)
            hostScene.clear()
        }

        // The window's border: a drag resizes a windowed window, never below
        // its minimum; a maximised one keeps its size.
        function test_resizeTheWindow() {
            var resize = win.resizeItem.item
            verify(resize)
            verify(resize.targetWindow === win)
            var bar = win.titleBar.item
            var wasMaxed = bar.isMaxed
            bar.isMaxed = false
            win.visibility = Window.Windowed
            tryCompare(win, "visibility", Window.Windowed)
            win.width = 1600
            win.height = 900
            var corner = findNamed(resize, "resize_bottomRight")
            verify(corner && corner.enabled)
            var w0 = win.width, h0 = win.height
            mousePress(corner, 2, 2)
            mouseMove(corner, 42, 32)
            mouseRelease(corner, 42, 32)
            tryCompare(win, "width", w0 + 40)
            compare(win.height, h0 + 30)
            var right = findNamed(resize, "resize_right")
            mousePress(right, 2, 10)
            mouseMove(right, -5000, 10)
            mouseRelease(right, -5000, 10)
            tryCompare(win, "width", win.minimumWidth)
            win.width = w0
            win.height = h0
            tryCompare(win, "width", w0)

            win.visibility = Window.Maximized
            tryCompare(win, "visibility", Window.Maximized)
            verify(!corner.enabled)
            var w1 = win.width
            mousePress(corner, 2, 2)
            mouseMove(corner, 42, 32)
            mouseRelease(corner, 42, 32)
            compare(win.width, w1)
            win.visibility = Window.Windowed
            tryCompare(win, "visibility", Window.Windowed)
            win.width = w0
            win.height = h0
            tryVerify(function () { return corner.enabled })
            bar.isMaxed = wasMaxed
        }

        // The title bar of the real window: a double click maximises and
        // restores without dragging; dragging a maximised window restores it.
        function test_titleBarWindowRules() {
            var bar = win.titleBar.item
            var drag = findNamed(bar, "titleDragArea")
            verify(drag)
            var wasMaxed = bar.isMaxed
            bar.isMaxed = false
            win.visibility = Window.Windowed
            tryCompare(win, "visibility", Window.Windowed)
            var x = bar.width / 2, y = bar.height / 2
            verify(bar.childAt(x, y) === drag, "an empty place of the title bar")
            var at = Qt.point(win.x, win.y)
            mouseDoubleClickSequence(drag, x, y)
            tryCompare(win, "visibility", Window.Maximized)
            verify(bar.isMaxed)
            mousePress(drag, x, y)
            mouseMove(drag, x + 30, y + 10)
            mouseRelease(drag, x + 30, y + 10)
            tryCompare(win, "visibility", Window.Windowed)
            verify(!bar.isMaxed)
            mouseDoubleClickSequence(drag, x, y)
            tryCompare(win, "visibility", Window.Maximized)
            mouseDoubleClickSequence(drag, x, y)
            tryCompare(win, "visibility", Window.Windowed)
            verify(!bar.isMaxed)
            win.x = at.x
            win.y = at.y
            win.width = 1600
            win.height = 900
            bar.isMaxed = wasMaxed
        }
    }
}
