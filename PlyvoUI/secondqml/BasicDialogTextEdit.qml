// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// A plain multi-line text on a rounded plate (the about dialog's look).
TextEdit {
    id: control

    padding: 10
    color: "white"
    font.family: Constants.labelFontFamily
    font.pixelSize: Constants.labelFontPixelSize
    selectByMouse: true
    wrapMode: TextEdit.Wrap

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: 5
        color: Constants.aboutDiaItemRectBgColor
        border.width: 0.5
        border.color: Constants.aboutDiaItemRectBgColor
    }
}
