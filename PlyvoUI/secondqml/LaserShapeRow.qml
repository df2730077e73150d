// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// One row of the geometry part: a label, an axis letter and a number field
// with its unit. `edited(text)` comes when the user finishes an edit.
Row {
    id: control

    property string label: ""
    property string axis: ""
    property string unit: "mm"
    property alias fieldText: field.text
    readonly property alias field: field

    signal edited(string text)

    height: 28
    Text {
        width: 90
        height: 28
        text: control.label
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        font.family: Constants.labelFontFamily
        color: Constants.textColor
    }
    Text {
        width: 15
        height: 28
        text: control.axis
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        font.family: Constants.labelFontFamily
        color: Constants.textColor
    }
    Item { width: 5; height: 28 }
    BasicDialogTextField {
        id: field
        width: 120
        height: 28
        unitChar: control.unit
        accessibleName: (control.label + " " + control.axis).trim()
        font.pixelSize: 12
        onEditingFinished: control.edited(text)
    }
}
