// SPDX-License-Identifier: MIT
// The pop-up hung below its button, open, with its pointer and content.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 260
    implicitHeight: 250
    color: Constants.itemBackgroundColor

    property bool galleryReady: false

    Rectangle {
        id: anchorButton
        x: 110; y: 10
        width: 40; height: 30
        radius: 3
        color: Constants.hoveredColor
        Text { anchors.centerIn: parent; text: "\u25bc"; color: Constants.textColor }
        Folder.CusSkinPopup {
            id: popup
            backgroundWidth: 220
            backgroundHeight: 160
            contentItem: Column {
                padding: 14
                spacing: 8
                Repeater {
                    model: [qsTr("Dark Theme"), qsTr("Light Theme"), qsTr("Follow the system")]
                    Text {
                        text: modelData
                        color: "#333333"
                        font.pixelSize: 14
                    }
                }
            }
        }
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            popup.show()
            root.galleryReady = true
        }
    }
}
