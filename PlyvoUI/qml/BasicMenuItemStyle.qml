// SPDX-License-Identifier: MIT
// The look of a main-window menu entry: black text on white with a light
// blue hover band, a round check mark, a sub-menu arrow and an optional
// separator line along the top edge.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

MenuItem {
    id: control

    property color textColor: ControlStyle.textColor(enabled, "#000000", control.palette.mid)
    property color buttonColor: ControlStyle.hoverColor(hovered, "#FFFFFF", "#74C9FF")
    property bool separatorVisible: control.subMenu !== null
    property var separatorHeight: 1

    implicitHeight: 34
    enabled: subMenu ? subMenu.enabled : true
    hoverEnabled: true
    leftPadding: 36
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
        x: 12
        y: (control.height - height) / 2
        width: 14
        height: 14
        radius: 7
        visible: control.checked
        color: "transparent"
        border.width: 1
        border.color: "#292929"

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: "#1E9BE2"
        }
    }

    arrow: Item {
        x: control.width - width
        width: 30
        height: control.height
        visible: control.subMenu !== null

        Image {
            anchors.centerIn: parent
            width: 4
            height: 7
            source: control.hovered ? "qrc:/UI/photo/submenu_d.png" : "qrc:/UI/photo/submenu.png"
        }
    }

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
