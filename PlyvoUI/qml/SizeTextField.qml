// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

// A numeric text field with its unit drawn at the right. Every change of the
// text, typed or set by the owner, lands in value and is reported.
TextField {
    id: control

    property var value: 0
    property string unitchar: qsTr("mm")
    property color unitColor: Constants.unitColor
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""

    signal valueEdited()

    text: "0.0"
    rightPadding: 6 + (unitchar !== "" ? unitMetrics.advanceWidth + 2 : 0)
    opacity: ControlStyle.enabledOpacity(enabled)
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight
    font.pixelSize: Constants.labelFontPixelSize
    color: Constants.textColor
    selectByMouse: true
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), "", placeholderText)
    Accessible.description: unitchar

    FocusFrame { shown: ControlStyle.keyboardFocus(control.activeFocus, control.focusReason) }
    validator: DoubleValidator {
        locale: "C"
    }

    onTextChanged: {
        value = text
        valueEdited()
    }

    TextMetrics {
        id: unitMetrics
        font: control.font
        text: control.unitchar
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 28
        color: Constants.textBackgroundColor
        border.width: 1
        border.color: control.activeFocus ? Constants.hoveredColor : Constants.rectBorderColor

        Text {
            anchors.right: parent.right
            anchors.rightMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            text: control.unitchar
            color: control.unitColor
            font: control.font
        }
    }
}
