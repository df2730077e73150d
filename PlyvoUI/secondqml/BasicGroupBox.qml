// SPDX-License-Identifier: MIT
// A titled, rounded group box.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

GroupBox {
    id: control
    property color defaultBgColor: Constants.itemBackgroundColor
    property color textColor: Constants.textColor
    property color borderColor: "#585C5E"
    property var borderWidth: 0
    property real textY: 0
    readonly property real titleHeight: title !== "" && label ? label.height : 0

    font.family: Constants.labelFontFamily
    font.bold: true
    font.pixelSize: 14
    padding: 10
    spacing: 0
    topPadding: padding + titleHeight

    label: Label {
        x: control.leftPadding
        y: control.textY
        width: control.availableWidth
        text: control.title
        font: control.font
        color: control.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        background: Item {
            Rectangle {
                y: 4
                width: Math.min(parent.width, control.label.contentWidth)
                height: parent.height
                color: control.defaultBgColor
            }
        }
    }

    background: Rectangle {
        y: control.topPadding - control.bottomPadding - control.titleHeight
        width: parent.width
        height: parent.height - control.topPadding + control.bottomPadding + 10
        radius: 5
        color: control.defaultBgColor
        border.width: control.borderWidth
        border.color: control.borderColor
    }
}
