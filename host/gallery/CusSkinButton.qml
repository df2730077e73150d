// SPDX-License-Identifier: MIT
// The theme picker with its pop-up open.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 280
    implicitHeight: 200
    color: Constants.itemBackgroundColor

    property bool galleryReady: false

    Folder.CusSkinButton {
        id: picker
        x: 128; y: 8
        width: 24; height: 24
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            picker.skinPopup.show()
            root.galleryReady = true
        }
    }
}
