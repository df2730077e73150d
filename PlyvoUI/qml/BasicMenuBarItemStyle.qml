// SPDX-License-Identifier: MIT
// A menu's entry in the title bar's menu bar.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

MenuBarItem {
    id: control

    property color textColor: ControlStyle.hoverColor(hovered, Constants.menuTextColor_normal, Constants.menuTextColor_hovered)
    property color backgroundColor: ControlStyle.hoverColor(hovered, Constants.menuBarBtnColor, Constants.menuBarBtnColor_hovered)

    hoverEnabled: true
    leftPadding: 8
    rightPadding: 10
    topPadding: 5
    font.family: Constants.labelFontFamily
    font.pixelSize: Constants.labelFontPixelSize
    font.weight: Constants.labelFontWeight

    contentItem: Row {
        spacing: 4

        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: control.icon.source
            visible: String(control.icon.source) !== ""
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Item {
        Rectangle {
            x: 2
            y: 5
            width: parent.width - 2
            height: parent.height - 10
            radius: 2
            color: control.backgroundColor
        }
    }
}
