// SPDX-License-Identifier: MIT
// Tool tips open over their controls: a dialog button and a tab button.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    id: root
    implicitWidth: 330
    implicitHeight: 90
    color: Constants.itemBackgroundColor

    property bool galleryReady: false

    BasicDialogButton {
        id: button
        x: 20; y: 50
        width: 120; height: 28
        text: qsTr("Slice")
        BasicTooltip { id: tip1; text: qsTr("Slice the models on the plate"); timeout: -1; delay: 0 }
    }
    BasicDialogButton {
        x: 190; y: 50
        width: 120; height: 28
        text: qsTr("Export")
        BasicTooltip { id: tip2; text: qsTr("Save the G-code"); timeout: -1; delay: 0 }
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            tip1.open()
            tip2.open()
            root.galleryReady = true
        }
    }
}
