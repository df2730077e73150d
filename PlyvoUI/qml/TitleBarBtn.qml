// SPDX-License-Identifier: MIT
// A window-control button of the title bar (minimise, maximise, close).
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Button {
    id: control
    property var normalIconSource
    property var hoverBgColor: Constants.tittleBarBtnColor
    property var borderwidth: 1

    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    hoverEnabled: true
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight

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
