// SPDX-License-Identifier: MIT
// A window-control button of the title bar (minimise, maximise, close).
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

Button {
    id: control
    property var normalIconSource
    property var hoverBgColor: Constants.tittleBarBtnColor
    property var borderwidth: 1
    // The name screen readers speak for the picture-only button.
    property string accessibleName: ""

    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    hoverEnabled: true
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, "", "")
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        radius: 3
        shown: control.visualFocus
    }

    background: Rectangle {
        implicitWidth: 30
        implicitHeight: 30
        radius: 3
        color: control.hovered ? control.hoverBgColor : "transparent"
        border.width: control.hovered ? control.borderwidth : 0
        border.color: "#4D4D4D"
    }
    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: 10
            height: 10
            source: control.normalIconSource ? control.normalIconSource : ""
        }
    }
}
