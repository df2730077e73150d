// SPDX-License-Identifier: MIT
// A sub-menu open: recent files from the sub-entry model, one checked, a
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
        property string name: "Recent Files"
        function execute() { }
    }
    ListModel {
        id: recent
        ListElement { actionName: "calibration_cube.stl"; actionSeparator: false; actionChecked: false }
        ListElement { actionName: "benchy.3mf"; actionSeparator: false; actionChecked: true }
        ListElement { actionName: "Clear Recent Files"; actionSeparator: true; actionChecked: false }
    }

    Folder.BasicSubMenu {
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
