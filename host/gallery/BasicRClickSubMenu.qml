// SPDX-License-Identifier: MIT
// A context sub-menu open: view options, one checked (its square mark), a
// separator before the last entry.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: root
    implicitWidth: 260
    implicitHeight: 150

    property bool galleryReady: false

    QtObject {
        id: recentCmd
        property string name: "Show"
        function execute() { }
    }
    ListModel {
        id: recent
        ListElement { actionName: "Wireframe"; actionSeparator: false; actionChecked: false }
        ListElement { actionName: "Shadows"; actionSeparator: false; actionChecked: true }
        ListElement { actionName: "Build Volume"; actionSeparator: true; actionChecked: false }
    }

    Folder.BasicRClickSubMenu {
        id: menu
        title: recentCmd.name
        mymodel: recent
        myItemObj: recentCmd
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
