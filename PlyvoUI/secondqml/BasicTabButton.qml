// SPDX-License-Identifier: MIT
// A tab with chosen border sides, an optional icon and a tool tip.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

TabButton {
    id: control
    property color textColor: Constants.textColor
    property color buttonColor: checked || hovered ? Constants.tabButtonSelectColor : Constants.tabButtonNormalColor
    property int borderWidth: 0
    property int lBorderwidth: borderWidth
    property int rBorderwidth: borderWidth
    property int tBorderwidth: borderWidth
    property int bBorderwidth: borderWidth
    property var strTooptip: ""
    property var tooltipX: width * 3 / 4
    property var tooltipY: 2
    // The name screen readers speak when the tab has no caption.
    property string accessibleName: ""

    font.family: "SimSun"
    font.pixelSize: 14
    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    leftPadding: 10
    rightPadding: 10
    spacing: 4
    hoverEnabled: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, strTooptip, "")
    Accessible.checkable: checkable
    Accessible.checked: checked
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strTooptip)

    Parts.FocusFrame { shown: control.visualFocus }

    contentItem: QmlIconLabel {
        text: control.text
        font: control.font
        color: control.textColor
        spacing: control.spacing
        source: control.icon.source
    }

    background: Rectangle {
        color: Constants.rightPanelRectBgBorderColor
        Rectangle {
            x: control.lBorderwidth
            y: control.tBorderwidth
            width: Math.max(0, parent.width - control.lBorderwidth - control.rBorderwidth)
            height: Math.max(0, parent.height - control.tBorderwidth - control.bBorderwidth)
            color: control.buttonColor
        }
    }

    BasicTooltip {
        x: control.tooltipX
        y: control.tooltipY
        visible: control.hovered && text !== ""
        text: control.strTooptip ? control.strTooptip : ""
        font: Constants.font
        height: 20
        width: text === "" ? 0 : contentItem.implicitWidth + 10
    }
}
