// SPDX-License-Identifier: MIT
// The plain drop-down menu open, its width set by the widest entry.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: root
    implicitWidth: 320
    implicitHeight: 170

    property bool galleryReady: false

    Folder.BasicMenuStyle {
        id: menu
        Action { text: "Arrange" }
        Action { text: "Lay Flat" }
        Action { text: "Center Model on the Build Plate" }
        Action { text: "Mirror" }
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            menu.updateContentWidth()
            menu.popup(root, 10, 10)
            root.galleryReady = true
        }
    }
}
