// SPDX-License-Identifier: MIT
// Command entries in an open menu: with a shortcut, with a separator, with an
// icon, checked, disabled.
import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/PlyvoUI/qml"

Item {
    id: root
    implicitWidth: 270
    implicitHeight: 220

    property bool galleryReady: false

    QtObject {
        id: cmd
        function execute() { }
    }
    BasicMenuStyle {
        id: menu
        BasicMenuItem { actionName: "Open File"; actionShortcut: "Ctrl+O"; actionCmdItem: cmd }
        BasicMenuItem { actionName: "Save Project"; actionShortcut: "Ctrl+S"; actionCmdItem: cmd; separatorVisible: true }
        BasicMenuItem { actionName: "Clone Model"; actionCmdItem: cmd; icon.source: "qrc:/UI/photo/clone.png" }
        BasicMenuItem { actionName: "Show Supports"; actionCmdItem: cmd; checkable: true; checked: true }
        BasicMenuItem { actionName: "Export G-code"; actionCmdItem: cmd; enabled: false }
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
