// SPDX-License-Identifier: MIT
// The printer combo box open on seven printers: six rows, the scroll bar,
// and the Add and Manage buttons under the list.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 260
    implicitHeight: 240
    color: Constants.itemBackgroundColor
    property bool galleryReady: false
    Folder.PrinterCommbox {
        id: box
        x: 20; y: 10
        model: ["Plyvo Core 3", "Plyvo Core 4", "Plyvo Cube K1", "Plyvo Cube K2", "Plyvo Mini S1", "Plyvo Max M2", "Plyvo Edu E1"]
        currentIndex: 2
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            box.popup.open()
            root.galleryReady = true
        }
    }
}
