// SPDX-License-Identifier: MIT
// The buttons of the compact support panel: white, blue on hover.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Button {
    id: control
    property color disabledColor: "#FFFFFF"

    hoverEnabled: true
    padding: 0
    font.family: Constants.labelFontFamily
    font.pixelSize: Constants.labelFontPixelSize

    background: Rectangle {
        radius: 5
        color: control.hovered ? "#3492FF" : (control.enabled ? "#FFFFFF" : control.disabledColor)
    }
    contentItem: Text {
        text: control.text
        // White also on the blue of a disabled mode button, so the label stays legible.
        color: control.down || control.hovered || !control.enabled ? "#FFFFFF" : "#3492FF"
        font: control.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
