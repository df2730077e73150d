// SPDX-License-Identifier: MIT
// The plain tool bar of command buttons, and menu shortcuts that wait while
// the menu bar is blocked.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: root
    width: 600
    height: 200

    Component {
        id: commandComponent
        QtObject {
            property int runs: 0
            property int probeRuns: 0
            function execute() { ++runs }
        }
    }
    Component {
        id: modelComponent
        ListModel {}
    }
    Component {
        id: barComponent
        StyledToolBar { width: 400 }
    }
    Component {
        id: itemComponent
        Folder.BasicMenuItem {}
    }

    TestCase {
        name: "StyledToolBar"
        when: windowShown

        function cleanup() { Constants.bMenuBarEnabled = true }

        function test_buttonsRunTheirCommands() {
            var first = createTemporaryObject(commandComponent, root)
            var second = createTemporaryObject(commandComponent, root)
            var model = createTemporaryObject(modelComponent, root)
            model.append({ enabledIcon: "qrc:/UI/photo/closeBtn.png", pressedIcon: "qrc:/UI/photo/closeBtn.png", item: first, source: "" })
            model.append({ enabledIcon: "qrc:/UI/photo/minBtn.png", pressedIcon: "qrc:/UI/photo/minBtn.png", item: second,
                           source: Qt.resolvedUrl("data/ToolbarCommandProbe.qml") })
            var bar = createTemporaryObject(barComponent, root, { mymodel: model })
            compare(bar.implicitHeight, 40)
            compare(bar.background.color, "#42bdd8")
            var list = bar.buttons
            tryCompare(list, "count", 2)
            compare(list.x, 12)
            list.itemAtIndex(1).run()
            compare(second.runs, 1)
            compare(second.probeRuns, 1)
            compare(first.runs, 0)
            list.itemAtIndex(0).run()
            compare(first.runs, 1)
        }

        function test_shortcutWaitsWhileMenuBarBlocked() {
            var cmd = createTemporaryObject(commandComponent, root)
            var entry = createTemporaryObject(itemComponent, root, { actionName: "Slice", actionShortcut: "Ctrl+P", actionCmdItem: cmd })
            var shortcut = findChild(entry, "menuItemShortcut")
            verify(shortcut)
            compare(shortcut.enabled, true)
            Constants.bMenuBarEnabled = false
            compare(shortcut.enabled, false)
            Constants.bMenuBarEnabled = true
            compare(shortcut.enabled, true)
        }
    }
}
