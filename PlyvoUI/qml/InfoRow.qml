// SPDX-License-Identifier: MIT
// One row of the information panels: a caption and its value, plain text.
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    id: control
    property string caption
    property var value: ""
    property real valueWidth: -1
    readonly property alias valueItem: valueText

    spacing: 4

    Text {
        text: control.caption
        color: Constants.infoPanelColor
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelFontPixelSize
    }
    Text {
        id: valueText
        text: control.value === undefined || control.value === null ? "" : String(control.value)
        textFormat: Text.PlainText
        width: control.valueWidth >= 0 ? control.valueWidth : implicitWidth
        elide: Text.ElideRight
        color: Constants.infoPanelColor
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelFontPixelSize
    }
}
