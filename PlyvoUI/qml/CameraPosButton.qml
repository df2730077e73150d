// SPDX-License-Identifier: MIT
// A plain picture button of the camera views: one picture at its own size,
// the hovered one while the pointer is over it.
import QtQuick 2.15
import QtQuick.Controls 2.15

Button {
    id: control
    property var hoveredIconSource: ""
    property var normalIconSource: ""
    property color bgColor: "transparent"

    signal buttonClicked()

    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48
    padding: 0
    hoverEnabled: true

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            fillMode: Image.Pad
            source: control.hovered ? control.hoveredIconSource : control.normalIconSource
        }
    }
    background: Rectangle {
        color: control.bgColor
    }

    onClicked: buttonClicked()
}
