// SPDX-License-Identifier: MIT
// The menus, the context menu, the status bar and the device table on the
// simulated host's real objects (actionCommands, rClickComandsData,
// hostJobs, hostDeviceTable), as the host's main window uses them.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 800
    height: 600

    Component { id: menuComponent; BasicMenu {} }
    Component { id: rclickComponent; BasicRClickMenu {} }
    Component { id: statusBarComponent; StyledStatusBar {} }
    Component { id: tableComponent; Second.CusTableView { width: 500; height: 200 } }

    SignalSpy { id: spy }
    SignalSpy { id: progressSpy; target: hostJobs; signalName: "jobProgress" }
    SignalSpy { id: endSpy; target: hostJobs; signalName: "jobsEnd" }

    TestCase {
        name: "HostWiring"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
            progressSpy.clear()
            endSpy.clear()
        }
        function cleanup() {
            hostJobs.stop()
            tryCompare(hostJobs, "busy", false)
        }

        // Helpers ------------------------------------------------------------

        function menuKeys() { return Object.keys(actionCommands.getCommandsMap()) }
        function commandsOf(key) { return actionCommands.getCommandsMap()[key] }
        // The map key of the menu whose first command's id starts with prefix.
        function keyOf(prefix) {
            var keys = menuKeys()
            for (var i = 0; i < keys.length; ++i)
                if (commandsOf(keys[i])[0].objectName.indexOf(prefix + ".") === 0)
                    return keys[i]
            return ""
        }
        function indexOfId(list, id) {
            for (var i = 0; i < list.length; ++i)
                if (list[i].objectName === id)
                    return i
            return -1
        }
        function visibleContextCommands() {
            var list = rClickComandsData.getCommandsMap()[0]
            var shown = []
            for (var i = 0; i < list.length; ++i)
                if (list[i].visible)
                    shown.push(list[i])
            return shown
        }
        function openMenu(menu) {
            menu.open()
            tryCompare(menu, "opened", true)
            tryVerify(function() { return menu.contentItem.contentHeight > 0 })
        }
        function openSubMenu(menu, index) {
            var sub = menu.itemAt(index).subMenu
            mouseClick(menu.itemAt(index))
            tryCompare(sub, "opened", true)
            tryVerify(function() { return sub.contentItem.contentHeight > 0 })
            return sub
        }
        function subEntry(sub, text) {
            for (var i = 0; i < sub.count; ++i)
                if (sub.itemAt(i).text === text)
                    return sub.itemAt(i)
            return null
        }
        function find(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            var children = node.children !== undefined ? node.children : []
            for (var i = 0; i < children.length; ++i) {
                var found = find(children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function collect(node, name, found) {
            if (!node)
                return
            if (node.objectName === name)
                found.push(node)
            for (var i = 0; i < node.children.length; ++i)
                collect(node.children[i], name, found)
        }
        function cell(table, name, row) {
            var cells = []
            collect(table, name, cells)
            for (var i = 0; i < cells.length; ++i)
                if (cells[i].row === row)
                    return cells[i]
            return null
        }
        function mainControlsEnabled() {
            return Constants.bLeftToolBarEnabled && Constants.bRightPanelEnabled
                && Constants.bMenuBarEnabled && Constants.bGLViewEnabled
        }
        function oneModel() {
            hostScene.clear()
            hostScene.addModel("cube")
        }

        // Menus --------------------------------------------------------------

        function test_menusFromHostCommands() {
            var keys = menuKeys()
            verify(keys.length > 0)
            for (var k = 0; k < keys.length; ++k) {
                var list = commandsOf(keys[k])
                var menu = createTemporaryObject(menuComponent, root, {
                    title: actionCommands.getMenuNameFromKey(keys[k]), listObj: list })
                compare(menu.count, list.length, keys[k])
                for (var i = 0; i < list.length; ++i) {
                    var cmd = list[i], entry = menu.itemAt(i)
                    compare(entry.text, cmd.name)
                    if (cmd.bSubMenu) {
                        verify(entry.subMenu !== null, cmd.objectName)
                        compare(entry.subMenu.count, cmd.subMenuActionmodel.count)
                        compare(entry.separatorVisible, true)
                        for (var j = 0; j < entry.subMenu.count; ++j)
                            verify(entry.subMenu.itemAt(j).text !== "", cmd.objectName + " " + j)
                    } else {
                        compare(entry.actionCmdItem, cmd)
                        compare(entry.actionShortcut, cmd.shortcut)
                        compare(entry.separatorVisible, cmd.bSeparator)
                    }
                }
            }
        }

        function test_menuEntryRunsHostCommand_data() {
            return [
                { tag: "plain entry", menu: "edit", entry: "edit.undo", sub: "",
                  notice: "edit.undo: done" },
                { tag: "sub-menu entry", menu: "file", entry: "file.recent", sub: "Clear Recent Files",
                  notice: "file.recent.clear: done" },
                { tag: "adds a model", menu: "model", entry: "model.standard", sub: "Cylinder", models: 1 }
            ]
        }
        function test_menuEntryRunsHostCommand(data) {
            hostScene.clear()
            var list = commandsOf(keyOf(data.menu))
            var menu = createTemporaryObject(menuComponent, root, { listObj: list })
            var index = indexOfId(list, data.entry)
            verify(index >= 0)
            openMenu(menu)
            if (data.sub === "") {
                mouseClick(menu.itemAt(index))
            } else {
                var sub = openSubMenu(menu, index)
                var e = subEntry(sub, data.sub)
                verify(e !== null)
                mouseClick(e)
            }
            tryCompare(menu, "visible", false)
            if (data.notice)
                tryCompare(hostShell, "lastNotice", data.notice)
            if (data.models)
                tryCompare(hostScene, "modelCount", data.models)
        }

        function test_shortcutRunsHostCommand() {
            var list = commandsOf(keyOf("edit"))
            var cmd = list[indexOfId(list, "edit.undo")]
            compare(cmd.shortcut, "Ctrl+Z")
            hostShell.clearNotices()
            createTemporaryObject(menuComponent, root, { listObj: list })
            root.forceActiveFocus()
            root.Window.window.requestActivate()
            tryCompare(root.Window, "active", true)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryCompare(hostShell, "lastNotice", "edit.undo: done")
            compare(hostShell.notices.length, 1)
        }

        function test_checkableSubEntryFollowsHost() {
            var list = commandsOf(keyOf("model"))
            var menu = createTemporaryObject(menuComponent, root, { listObj: list })
            var index = indexOfId(list, "model.mode")
            var sub = menu.itemAt(index).subMenu
            var laser = subEntry(sub, "Laser Engraving")
            var fdm = subEntry(sub, "FDM Printing")
            openMenu(menu)
            openSubMenu(menu, index)
            mouseClick(laser)
            tryCompare(hostShell, "mode", "laser")
            // The group's marks follow the host's commands.
            tryCompare(laser, "checked", true)
            compare(fdm.checked, false)
            hostShell.mode = "fdm"
            openMenu(menu)
            openSubMenu(menu, index)
            mouseClick(fdm)
            tryCompare(fdm, "checked", true)
            compare(laser.checked, false)
        }

        // Context menu -------------------------------------------------------

        function test_contextMenuFromHost_data() {
            return [
                { tag: "one model", models: 1, selectAll: false, merge: false },
                { tag: "one of two selected", models: 2, selectAll: false, merge: false },
                { tag: "two selected", models: 2, selectAll: true, merge: true }
            ]
        }
        function test_contextMenuFromHost(data) {
            hostScene.clear()
            for (var m = 0; m < data.models; ++m)
                hostScene.addModel("cube")
            if (data.selectAll)
                hostScene.selectAll()
            var shown = visibleContextCommands()
            var all = rClickComandsData.getCommandsMap()[0]
            verify(shown.length < all.length) // a hidden command has no entry
            var menu = createTemporaryObject(rclickComponent, root)
            compare(menu.count, shown.length)
            for (var i = 0; i < shown.length; ++i) {
                compare(menu.itemAt(i).text, shown[i].name)
                compare(menu.itemAt(i).enabled, shown[i].enabled)
            }
            var merge = menu.itemAt(indexOfId(shown, "ctx.merge"))
            compare(merge.enabled, data.merge)
            openMenu(menu)
            mouseClick(merge)
            if (data.merge) {
                tryCompare(menu, "visible", false)
                tryCompare(hostScene, "modelCount", 1)
            } else {
                compare(menu.opened, true)
                compare(hostScene.modelCount, data.models)
                menu.close()
            }
        }

        function test_contextSubMenuTogglesHostCommand() {
            oneModel()
            var shown = visibleContextCommands()
            var index = indexOfId(shown, "ctx.mirror")
            verify(index >= 0)
            var menu = createTemporaryObject(rclickComponent, root)
            var sub = menu.itemAt(index).subMenu
            var entry = subEntry(sub, "Mirror X")
            var before = entry.checked
            compare(entry.checkable, true)
            for (var round = 1; round <= 2; ++round) {
                hostShell.clearNotices()
                openMenu(menu)
                openSubMenu(menu, index)
                mouseClick(entry)
                tryCompare(menu, "visible", false)
                tryCompare(hostShell, "lastNotice", "mirrorX: 1 models")
                compare(hostShell.notices.length, 1) // ran once
                compare(entry.checked, round === 1 ? !before : before)
            }
        }

        // Status bar ---------------------------------------------------------

        function test_statusBarFollowsSlice_data() {
            return [
                { tag: "job runner", start: function() { verify(hostJobs.slice()) } },
                { tag: "slicer control", start: function() { hostSlicer.sliceMainOp("slice") } },
                { tag: "menu command", start: function() {
                    var list = commandsOf(keyOf("tools"))
                    list[indexOfId(list, "tools.slice")].execute()
                } }
            ]
        }
        function test_statusBarFollowsSlice(data) {
            oneModel()
            var bar = createTemporaryObject(statusBarComponent, root)
            bar.bind(hostJobs)
            compare(bar.object, hostJobs)
            verify(mainControlsEnabled())
            data.start()
            // Shown, with the controls off, as soon as the job starts.
            compare(hostJobs.currentJob, "SliceJob")
            compare(bar.visible, true)
            compare(bar.showProcess, true)
            compare(mainControlsEnabled(), false)
            var fill = find(bar.contentItem, "progressFill")
            var groove = find(bar.contentItem, "progressGroove")
            tryVerify(function() { return bar.progress > 0 && bar.progress < 1 })
            compare(fill.width, bar.progress * groove.width)
            tryCompare(endSpy, "count", 1, 10000)
            compare(bar.visible, false)
            verify(mainControlsEnabled())
            verify(hostSlicer.hasResult)
            compare(bar.progress, 1)
            // Progress only went forward.
            for (var i = 1; i < progressSpy.count; ++i)
                verify(progressSpy.signalArguments[i][0] >= progressSpy.signalArguments[i - 1][0])
        }

        function test_cancelButtonStopsSlice() {
            oneModel()
            var bar = createTemporaryObject(statusBarComponent, root)
            bar.bind(hostJobs)
            spy.target = bar; spy.signalName = "cancelJobButton"
            verify(hostJobs.slice())
            tryVerify(function() { return bar.progress > 0 })
            var cancel = find(bar.contentItem, "cancelJobButton")
            verify(cancel.visible)
            mouseClick(cancel)
            compare(spy.count, 1)
            compare(endSpy.count, 1)
            compare(hostJobs.busy, false)
            compare(hostSlicer.busy, false)
            compare(hostSlicer.hasResult, false)
            compare(bar.visible, false)
            verify(mainControlsEnabled())
            compare(hostShell.lastNotice, "Slicing cancelled")
        }

        function test_autoSaveKeepsStatusBarHidden() {
            oneModel()
            var bar = createTemporaryObject(statusBarComponent, root)
            bar.bind(hostJobs)
            // Written beside the test's working folder.
            hostJobs.autoSaveFile = "tst_hostwiring_autosave.json"
            verify(hostJobs.autoSave())
            compare(hostJobs.currentJob, "AutoSaveJob")
            compare(bar.visible, false)
            compare(bar.showProcess, false)
            compare(mainControlsEnabled(), false)
            tryCompare(endSpy, "count", 1)
            compare(bar.visible, false)
            verify(mainControlsEnabled())
            hostJobs.autoSaveFile = ""
            // The next ordinary job shows the window again.
            verify(hostJobs.slice())
            compare(bar.visible, true)
            compare(bar.showProcess, true)
        }

        // Device table -------------------------------------------------------

        function deviceTable() {
            var t = createTemporaryObject(tableComponent, root, { myModel: hostDeviceTable })
            tryVerify(function() { return cell(t, "statusCell", hostDeviceTable.count - 1) !== null })
            return t
        }

        function test_deviceTableShowsHostPrinters() {
            var t = deviceTable()
            var printers = hostPrinters.printers
            verify(hostDeviceTable.count >= printers.length)
            for (var i = 0; i < printers.length; ++i) {
                compare(cell(t, "nameCell", i).text, printers[i].name)
                compare(cell(t, "statusCell", i).text, " Ready")
            }
        }

        function test_deviceTableCheck() {
            var t = deviceTable()
            var buttons = []
            collect(t, "selectCell", buttons)
            var first = null
            for (var i = 0; i < buttons.length; ++i)
                if (buttons[i].row === 0)
                    first = buttons[i]
            verify(first !== null)
            compare(hostDeviceTable.getCheckStateByRow(0), false)
            spy.target = hostDeviceTable; spy.signalName = "dataChanged"
            mouseClick(first)
            compare(hostDeviceTable.getCheckStateByRow(0), true)
            compare(spy.count, 1)
            compare(first.value, true)
            tryVerify(function() { return Qt.colorEqual(cell(t, "statusCell", 0).color, "#7C7C7C") })
            verify(Qt.colorEqual(find(cell(t, "nameCell", 0), "cellText").color, "#00BCDE"))
            compare(hostDeviceTable.getSelectRowCount(), 1)
            mouseClick(first)
            compare(hostDeviceTable.getCheckStateByRow(0), false)
            tryVerify(function() { return !Qt.colorEqual(cell(t, "statusCell", 0).color, "#7C7C7C") })
        }

        function test_deviceTableRename_data() {
            return [
                { tag: "new name", typed: "Shelf printer", shown: "Shelf printer" },
                { tag: "same name", typed: "", shown: "" },
                { tag: "blank name", typed: "   ", shown: "" }
            ]
        }
        function test_deviceTableRename(data) {
            var t = deviceTable()
            var c = cell(t, "nameCell", 1)
            var old = c.text
            var typed = data.typed === "" ? old : data.typed
            var input = find(c, "nameInput")
            mouseDoubleClickSequence(c)
            tryCompare(input, "visible", true)
            keySequence("Ctrl+A")
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            compare(input.text, typed)
            keyClick(Qt.Key_Return)
            compare(input.visible, false)
            tryCompare(c, "text", data.shown === "" ? old : data.shown)
            if (data.shown !== "")
                verify(hostDeviceTable.setNameByRow(1, old))
            tryCompare(c, "text", old)
        }

        function test_deviceStatusFollowsPrint() {
            var t = deviceTable()
            var id = hostPrinters.printers[2].id
            verify(hostPrinters.startPrint(id, "part.gcode"))
            // Heating: busy until the print makes progress.
            tryCompare(cell(t, "statusCell", 2), "text", " Busy")
            verify(hostPrinters.stopPrint(id))
            tryCompare(cell(t, "statusCell", 2), "text", " Ready")
        }
    }
}
