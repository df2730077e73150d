// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

// The content item of a themed spin box: the spin box's text for its value on
// a plate that reaches realBackOffset px to the left of the text.
TextInput {
    id: control

    property color backGroundColor: Constants.textBackgroundColor
    property int realBackOffset: 10
    // The name screen readers speak; inside a spin box, the spin box's name.
    property string accessibleName: ""

    text: parent && typeof parent.textFromValue === "function"
          ? parent.textFromValue(parent.value, parent.locale) : ""
    font.family: Constants.labelFontFamily
    font.pixelSize: Constants.labelFontPixelSize
    color: Constants.textColor
    selectionColor: Constants.selectionColor
    selectedTextColor: Constants.textColor
    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignVCenter
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: ControlStyle.accessibleName(accessibleName, parent ? parent.Accessible.name : "", "", "")

    Rectangle {
        x: -control.realBackOffset
        z: -1
        width: control.width + control.realBackOffset
        height: control.height
        color: control.backGroundColor
    }
}
