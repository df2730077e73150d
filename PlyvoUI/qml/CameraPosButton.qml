// SPDX-License-Identifier: MIT
// A plain picture button of the camera views: one picture at its own size,
// the hovered one while the pointer is over it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "ControlStyle.js" as ControlStyle

Button {
    id: control
    property var hoveredIconSource: ""
    property var normalIconSource: ""
    property color bgColor: "transparent"
    // The name screen readers speak for the picture (the owner says what the view is).
    property string accessibleName: ""

    signal buttonClicked()

    width: 48
    height: 48
    implicitWidth: 48
    implicitHeight: 48
    padding: 0
    hoverEnabled: true
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, "", "")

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
