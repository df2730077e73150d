// SPDX-License-Identifier: MIT
// The look of a context-menu entry: as the main-window entry, with a square
// green check mark on checkable entries and no sub-menu arrow picture.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

MenuItem {
    id: control

    property var textPadding: 30
    property color textColor: ControlStyle.textColor(enabled, "#000000", control.palette.mid)
    property color buttonColor: ControlStyle.hoverColor(hovered, "#FFFFFF", "#74C9FF")
    property bool separatorVisible: control.subMenu !== null
    property var separatorHeight: 1

    implicitHeight: 34
    enabled: subMenu ? subMenu.enabled : true
    hoverEnabled: true
    leftPadding: textPadding
    font.family: Constants.labelFontFamily
    font.pixelSize: 12

    contentItem: Text {
        text: control.text
        color: control.textColor
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Rectangle {
        objectName: "rclickCheckMark"
        x: 4
        y: (control.height - height) / 2
        width: 20
        height: 20
        radius: 3
        visible: control.checkable
        color: "transparent"
        border.width: 1
        border.color: "#97F204"

        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 2
            visible: control.checked
            color: "#97F204"
        }
    }

    arrow: Item {}

    background: Rectangle {
        implicitHeight: 34
        color: "white"

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 3
            anchors.rightMargin: 3
            anchors.topMargin: 4
            anchors.bottomMargin: 4
            color: control.buttonColor
        }

        Rectangle {
            objectName: "menuItemSeparator"
            x: 36
            width: parent.width - 40
            height: control.separatorHeight
            visible: control.separatorVisible
            color: "#E0E0E0"
        }
    }
}
