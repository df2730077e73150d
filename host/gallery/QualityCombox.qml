// SPDX-License-Identifier: MIT
// The quality combo box open: names translated, one highlighted.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 260
    implicitHeight: 200
    color: Constants.itemBackgroundColor
    property bool galleryReady: false
    Folder.QualityCombox {
        id: box
        x: 20; y: 10
        model: ["high", "middle", "low", "best"]
        currentIndex: 1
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
