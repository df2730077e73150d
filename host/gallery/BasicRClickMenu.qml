// SPDX-License-Identifier: MIT
// The 3D view's context menu open, filled from context-menu commands: entries
// with shortcuts, separators, a disabled entry and a sub-menu arrow.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Item {
    id: root
    implicitWidth: 260
    implicitHeight: 310

    property bool galleryReady: false

    component Cmd: QtObject {
        property string name
        property string shortcut
        property string source: "fixture"
        property string icon
        property bool bSubMenu: false
        property bool bSeparator: false
        property bool enabled: true
        property var subMenuActionmodel: null
        function execute() { }
    }
    ListModel {
        id: showModel
        ListElement { actionName: "Wireframe"; actionSeparator: false; actionChecked: true }
    }
    QtObject {
        id: source
        property list<QtObject> commands: [
            Cmd { name: "Copy"; shortcut: "Ctrl+C" },
            Cmd { name: "Paste"; shortcut: "Ctrl+V" },
            Cmd { name: "Delete"; shortcut: "Del"; bSeparator: true },
            Cmd { name: "Merge Models"; enabled: false },
            Cmd { name: "Split Model" },
            Cmd { name: "Show"; bSubMenu: true; subMenuActionmodel: showModel; bSeparator: true },
            Cmd { name: "Select All"; shortcut: "Ctrl+A" },
            Cmd { name: "Clear All Models" }
        ]
        function getCommandsMap() { return [commands] }
    }
    BasicRClickMenu {
        id: menu
        commandSource: source
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            menu.popup(root, 10, 10)
            root.galleryReady = true
        }
    }
}
