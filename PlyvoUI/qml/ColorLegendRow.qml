// SPDX-License-Identifier: MIT
// One row of a preview colour legend: a colour square and its text on a
// background that lightens under the pointer. Clicking it does nothing.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

Button {
    id: control
    property color legendColor: "transparent"
    property string legendText: ""
    property color normalColor: Constants.tabButtonSelectColor

    implicitWidth: 100
    implicitHeight: 20
    hoverEnabled: true
    padding: 0
    focusPolicy: Qt.NoFocus
    Accessible.name: legendText

    background: Rectangle {
        color: ControlStyle.hoverColor(control.hovered, control.normalColor, Constants.hoveredColor)
    }

    contentItem: Item {
        Rectangle {
            id: swatch
            objectName: "legendSwatch"
            width: 20
            height: 20
            color: control.legendColor
            border.width: 1
            border.color: Constants.rectBorderColor
        }
        Text {
            objectName: "legendText"
            anchors.left: swatch.right
            anchors.leftMargin: 5
            anchors.verticalCenter: swatch.verticalCenter
            text: control.legendText
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            color: Constants.textColor
        }
    }
}
