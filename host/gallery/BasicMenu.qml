// SPDX-License-Identifier: MIT
// A main-window menu open, built from command objects: entries with
// shortcuts, a separator, a checked and a disabled entry, and a sub-menu
// arrow (BasicSubMenu shows a sub-menu open).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Item {
    id: root
    implicitWidth: 270
    implicitHeight: 270

    component Cmd: QtObject {
        property string name
        property string shortcut
        property string source: "fixture"
        property string icon
        property bool bSubMenu: false
        property bool bSeparator: false
        property var subMenuActionmodel: null
        function execute() { }
    }

    ListModel {
        id: recent
        ListElement { actionName: "calibration_cube.stl"; actionSeparator: false; actionChecked: false }
        ListElement { actionName: "benchy.3mf"; actionSeparator: false; actionChecked: true }
        ListElement { actionName: "Clear Recent Files"; actionSeparator: true; actionChecked: false }
    }

    property list<QtObject> commands: [
        Cmd { name: "New Project"; shortcut: "Ctrl+N" },
        Cmd { name: "Open File"; shortcut: "Ctrl+O" },
        Cmd { name: "Recent Files"; bSubMenu: true; subMenuActionmodel: recent },
        Cmd { name: "Save Project"; shortcut: "Ctrl+S"; bSeparator: true },
        Cmd { name: "Show Supports" },
        Cmd { name: "Export G-code"; shortcut: "Ctrl+E" },
        Cmd { name: "Exit"; shortcut: "Ctrl+Q"; bSeparator: true }
    ]

    BasicMenu {
        id: menu
        listObj: root.commands
    }

    // Pop-ups open once the fixture is in a window.
    property bool galleryReady: false
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: root.openAll()
    }

    function openAll() {
        // A checked and a disabled entry, as the host's state would set them.
        var checkedEntry = menu.itemAt(4)
        checkedEntry.checkable = true
        checkedEntry.checked = true
        menu.itemAt(5).enabled = false
        menu.popup(root, 10, 10)
        galleryReady = true
    }
}
