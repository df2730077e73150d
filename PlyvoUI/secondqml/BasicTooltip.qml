// SPDX-License-Identifier: MIT
// The small tool tip of the dialog and tab buttons, centred above its parent.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import PlyvoUI 1.0

T.ToolTip {
    id: control
    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 3
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    leftPadding: 4
    rightPadding: 4
    topPadding: 2
    bottomPadding: 2
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight
    font.pixelSize: 12
    delay: 100
    timeout: 2000
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.palette.toolTipText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: control.palette.toolTipBase
        border.color: control.palette.dark
    }
}
