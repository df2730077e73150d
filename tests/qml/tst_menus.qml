// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: root
    width: 600
    height: 500

    // A host command object.
    Component {
        id: commandComponent
        QtObject {
            property string name
            property string shortcut
            property string icon
            property string source
            property bool bSubMenu: false
            property bool bSeparator: false
            property var subMenuActionmodel
            property bool enabled: true
            property bool visible: true
            property int runs: 0
            function execute() { runs++ }
        }
    }
    Component {
        id: brokenCommandComponent
        QtObject { property string name: "Broken"; property string shortcut: "" }
    }
    // The context-menu command source: element 0 lists the commands.
    Component {
        id: sourceComponent
        QtObject {
            property var commands: []
            function getCommandsMap() { return [commands] }
        }
    }
    Component { id: listModelComponent; ListModel {} }

    Component { id: menuComponent; BasicMenu {} }
    Component { id: rclickComponent; BasicRClickMenu {} }
    Component { id: barComponent; Folder.BasicMenuBarStyle { width: 300 } }
    Component { id: actionComponent; Folder.BasicAction {} }

    SignalSpy { id: spy }

    TestCase {
        name: "Menus"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
        }

        // Opens a menu and waits until its entry list has laid out its rows.
        function openMenu(menu) {
            menu.open()
            tryCompare(menu, "opened", true)
            tryVerify(function() { return menu.count === 0 || menu.contentItem.contentHeight > 0 })
        }

        function command(props) { return createTemporaryObject(commandComponent, root, props) }
        function subModel(rows) {
            var model = createTemporaryObject(listModelComponent, root)
            for (var i = 0; i < rows.length; ++i)
                model.append(rows[i])
            return model
        }
        function subRow(text, cmd, checked) {
            return { actionName: text, actionIcon: "", actionSeparator: false,
                     actionChecked: !!checked, actionItem: cmd }
        }
        function separatorOf(entry) {
            var bg = entry.background
            for (var i = 0; i < bg.children.length; ++i)
                if (bg.children[i].objectName === "menuItemSeparator")
                    return bg.children[i]
            return null
        }

        function test_menuBuiltFromCommands() {
            var open = command({ name: "Open", shortcut: "Ctrl+O" })
            var save = command({ name: "Save", bSeparator: true })
            var recent = command({ name: "Recent", bSubMenu: true,
                                   subMenuActionmodel: subModel([subRow("a.stl", open)]) })
            var menu = createTemporaryObject(menuComponent, root, { listObj: [open, save, recent] })
            compare(menu.count, 3)
            compare(menu.itemAt(0).text, "Open")
            compare(menu.itemAt(0).actionCmdItem, open)
            compare(menu.itemAt(0).actionShortcut, "Ctrl+O")
            openMenu(menu)
            compare(separatorOf(menu.itemAt(0)).visible, false)
            compare(separatorOf(menu.itemAt(1)).visible, true)
            // A sub-menu entry shows the line by default.
            verify(menu.itemAt(2).subMenu !== null)
            compare(menu.itemAt(2).text, "Recent")
            compare(separatorOf(menu.itemAt(2)).visible, true)
            menu.close()
            verify(menu.width >= 200)
        }

        function test_menuWithoutList() {
            var menu = createTemporaryObject(menuComponent, root)
            compare(menu.count, 0)
        }

        function test_clickRunsCommandOnceAndCloses() {
            var open = command({ name: "Open" })
            var menu = createTemporaryObject(menuComponent, root, { listObj: [open] })
            openMenu(menu)
            mouseClick(menu.itemAt(0))
            compare(open.runs, 1)
            tryCompare(menu, "visible", false)
        }

        function test_shortcutWorksWithMenuClosed_data() {
            return [
                { tag: "closed", open: false, shared: false },
                { tag: "opened", open: true, shared: false },
                // The context menu offers a command with the same key: each
                // press runs one of the two entries, not none of them.
                { tag: "key also in the context menu", open: false, shared: true }
            ]
        }
        function test_shortcutWorksWithMenuClosed(data) {
            var undo = command({ name: "Undo", shortcut: "Ctrl+Z" })
            var none = command({ name: "No shortcut" })
            var menu = createTemporaryObject(menuComponent, root, { listObj: [undo, none] })
            var twin = command({ name: "Undo", shortcut: "Ctrl+Z" })
            if (data.shared)
                contextMenu([twin])
            if (data.open) {
                openMenu(menu)
            }
            // Shortcuts need the window to have the focus.
            root.forceActiveFocus()
            root.Window.window.requestActivate()
            tryCompare(root.Window, "active", true)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryVerify(function() { return undo.runs + twin.runs === 1 })
            compare(none.runs, 0)
            if (!data.shared)
                compare(undo.runs, 1)
            if (!data.open)
                compare(menu.visible, false)
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            tryVerify(function() { return undo.runs + twin.runs === 2 })
        }

        function test_commandWithoutExecute() {
            var good = command({ name: "Good" })
            var broken = createTemporaryObject(brokenCommandComponent, root)
            ignoreWarning("BasicMenuItem: command \"Broken\" has no execute(); the entry does nothing")
            var menu = createTemporaryObject(menuComponent, root, { listObj: [broken, good] })
            compare(menu.count, 2)
            openMenu(menu)
            mouseClick(menu.itemAt(0))
            tryCompare(menu, "visible", false)
            openMenu(menu)
            mouseClick(menu.itemAt(1))
            compare(good.runs, 1)
        }

        function test_subMenuClosesThenRuns() {
            var a = command({ name: "a" })
            var b = command({ name: "b" })
            var recent = command({ name: "Recent", bSubMenu: true,
                                   subMenuActionmodel: subModel([subRow("a.stl", a), subRow("b.stl", b, true)]) })
            var menu = createTemporaryObject(menuComponent, root, { listObj: [recent] })
            var sub = menu.itemAt(0).subMenu
            compare(sub.count, 2)
            compare(sub.itemAt(1).checked, true)
            openMenu(menu)
            mouseClick(menu.itemAt(0))
            tryCompare(sub, "opened", true)
            tryVerify(function() { return sub.contentItem.contentHeight > 0 })
            var runsAtClose = -1
            menu.aboutToHide.connect(function() { runsAtClose = b.runs })
            mouseClick(sub.itemAt(1))
            tryCompare(b, "runs", 1)
            compare(a.runs, 0)
            compare(runsAtClose, 0)
            tryCompare(menu, "visible", false)
            tryCompare(sub, "visible", false)
            // The mark follows the model, not the click.
            compare(sub.itemAt(1).checked, true)
        }

        function test_longSubEntryWidensSubMenu_data() {
            return [
                { tag: "menu", context: false },
                { tag: "context menu", context: true }
            ]
        }
        function test_longSubEntryWidensSubMenu(data) {
            var longText = "Reload every model of the plate from the files on disk, keeping their positions"
            var recent = command({ name: "Recent", bSubMenu: true,
                                   subMenuActionmodel: subModel([subRow("short", command({})), subRow(longText, command({}))]) })
            var menu = data.context ? contextMenu([recent])
                                    : createTemporaryObject(menuComponent, root, { listObj: [recent] })
            var sub = menu.itemAt(0).subMenu
            var entry = sub.itemAt(1)
            verify(entry.contentItem.implicitWidth > 200)
            compare(sub.maxImplicitWidth, Math.ceil(entry.implicitWidth))
            compare(sub.background.implicitWidth, sub.maxImplicitWidth + 20)
            compare(entry.width, sub.maxImplicitWidth + 20)
            // The whole text fits.
            verify(entry.leftPadding + entry.contentItem.implicitWidth <= entry.width)
        }

        function test_subMenuWithoutModel() {
            var recent = command({ name: "Recent", bSubMenu: true })
            var save = command({ name: "Save" })
            ignoreWarning("BasicSubMenu: \"Recent\" has no sub-entry model; it stays empty")
            var menu = createTemporaryObject(menuComponent, root, { listObj: [recent, save] })
            compare(menu.count, 2)
            compare(menu.itemAt(0).subMenu.count, 0)
            openMenu(menu)
            mouseClick(menu.itemAt(1))
            compare(save.runs, 1)
        }

        // Context menu -------------------------------------------------------

        function contextMenu(commands) {
            var source = createTemporaryObject(sourceComponent, root, { commands: commands })
            return createTemporaryObject(rclickComponent, root, { commandSource: source })
        }

        function test_contextMenuVisibleAndEnabled() {
            var del = command({ name: "Delete" })
            var hidden = command({ name: "Hidden", visible: false })
            var off = command({ name: "Paste", enabled: false })
            var menu = contextMenu([del, hidden, off])
            compare(menu.objectName, "mybasicmenubar")
            compare(menu.count, 2)
            compare(menu.itemAt(0).text, "Delete")
            compare(menu.itemAt(1).text, "Paste")
            compare(menu.itemAt(1).enabled, false)
            compare(menu.itemAt(1).textColor, menu.itemAt(1).palette.mid)
            openMenu(menu)
            mouseClick(menu.itemAt(1))
            compare(off.runs, 0)
            compare(menu.opened, true)
            mouseClick(menu.itemAt(0))
            compare(del.runs, 1)
            tryCompare(menu, "visible", false)
        }

        function test_contextSubMenuCheckableEntries() {
            var support = command({ name: "Support" })
            var colour = command({ name: "Colour" })
            var view = command({ name: "View", bSubMenu: true,
                                 subMenuActionmodel: subModel([subRow("Support", support, false),
                                                               subRow("Colour", colour, true)]) })
            var menu = contextMenu([view])
            var sub = menu.itemAt(0).subMenu
            compare(sub.itemAt(0).checkable, true)
            compare(sub.itemAt(0).checked, false)
            compare(sub.itemAt(1).checked, true)
            openMenu(menu)
            mouseClick(menu.itemAt(0))
            tryCompare(sub, "opened", true)
            tryVerify(function() { return sub.contentItem.contentHeight > 0 })
            mouseClick(sub.itemAt(0))
            compare(support.runs, 1)
            compare(sub.itemAt(0).checked, true)
            tryCompare(menu, "visible", false)
            openMenu(menu)
            mouseClick(menu.itemAt(0))
            tryCompare(sub, "opened", true)
            tryVerify(function() { return sub.contentItem.contentHeight > 0 })
            mouseClick(sub.itemAt(0))
            compare(support.runs, 2)
            compare(sub.itemAt(0).checked, false)
            compare(colour.runs, 0)
        }

        function test_contextSubMenuDisabled() {
            var view = command({ name: "View", bSubMenu: true, enabled: false,
                                 subMenuActionmodel: subModel([subRow("Support", command({}))]) })
            var menu = contextMenu([view])
            compare(menu.itemAt(0).enabled, false)
        }

        function test_contextMenuWithoutCommandSource() {
            var menu = createTemporaryObject(rclickComponent, root, { commandSource: null })
            compare(menu.count, 0)
            // By default the host's context object fills the menu, one entry per
            // visible command (none when the host offers no commands).
            var expected = 0
            if (typeof rClickComandsData.getCommandsMap === "function") {
                var list = rClickComandsData.getCommandsMap()[0]
                for (var i = 0; i < list.length; ++i)
                    if (list[i].visible !== false)
                        ++expected
            }
            var fromHost = createTemporaryObject(rclickComponent, root)
            compare(fromHost.count, expected)
        }

        // Menu bar and action ------------------------------------------------

        function test_menuBarEntries() {
            var bar = createTemporaryObject(barComponent, root)
            compare(bar.implicitHeight, 25)
            var menu = createTemporaryObject(menuComponent, root, { title: "File", listObj: [command({ name: "Open" })] })
            bar.addMenu(menu)
            var entry = bar.itemAt(0)
            compare(entry.text, "File")
            compare(entry.leftPadding, 8)
            compare(entry.rightPadding, 10)
            compare(entry.topPadding, 5)
            compare(entry.height, bar.height)
            compare(entry.textColor, Constants.menuTextColor_normal)
            spy.signalName = "barItemTriggered"; spy.target = bar
            mouseMove(entry, entry.width / 2, entry.height / 2)
            tryCompare(entry, "hovered", true)
            compare(entry.textColor, Constants.menuTextColor_hovered)
            compare(entry.backgroundColor, Constants.menuBarBtnColor_hovered)
            mouseClick(entry)
            compare(spy.count, 1)
            tryCompare(menu, "opened", true)
            menu.close()
        }

        function test_actionRunsAndReportsSource() {
            var cmd = command({ name: "Print" })
            var action = createTemporaryObject(actionComponent, root, { actionCmdItem: cmd, actionSource: "print.qml" })
            spy.signalName = "loadSouce"; spy.target = action
            action.trigger()
            compare(cmd.runs, 1)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "print.qml")
            compare(spy.signalArguments[0][1], cmd)
        }
    }
}
