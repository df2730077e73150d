// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle
import "RealValue.js" as RealValue

// The real-value field of the editing panels: a real number in user units
// shown and edited through an integer spin box scaled by 10^decimals.
// Programmatic changes (setRealValue, assigning realValue) never emit
// valueEdited; steps, the wheel and text commits do.
SpinBox {
    id: control

    property var realValue: 1
    property real realFrom: 0.0
    property real realTo: 100.0
    property real realStepSize: 1.0
    property int decimals: 2
    property real factor: Math.pow(10, decimals)
    property var unitchar: "mm"
    property real orgValue: 1
    property var wheelEnable: true
    property bool bSignalsBlcked: false
    property var textValidator: RegularExpressionValidator {
        regularExpression: /(\d{1,4})([.,]\d{1,2})?$/
    }

    signal valueEdited()
    signal textPressed()

    // The text shown for realValue; realFrom stands in for a value that is
    // not a number.
    readonly property string realText: {
        var text = RealValue.format(realValue, decimals)
        return text === "NaN" ? RealValue.format(realFrom, decimals) : text
    }

    function setRealValue(v) {
        console.log("v=" + RealValue.format(v, 2))
        realValue = RealValue.roundHalfAway(v, 2)
    }

    function _intOf(real) {
        var i = RealValue.toInt(real, factor)
        return isNaN(i) ? from : i
    }

    // Old value to orgValue, the integer value back in user units, report.
    function _takeStep() {
        orgValue = RealValue.toReal(realValue)
        realValue = value / factor
        valueEdited()
    }

    function _showRealText() {
        contentItem.text = Qt.binding(function () { return control.realText })
    }

    function _commitText(onFocusLoss) {
        var typed = contentItem.acceptableInput ? RealValue.parse(contentItem.text, locale) : NaN
        if (isNaN(typed)) {
            _showRealText()
            return
        }
        var result = RealValue.clamp(typed, realFrom, realTo)
        // Leaving the field reports nothing when the text holds the value
        // already reported (after Return, say); an entry that differs from
        // the shown value is never dropped.
        if (onFocusLoss && result === orgValue && result === RealValue.toReal(realValue)) {
            _showRealText()
            return
        }
        realValue = result
        orgValue = result
        _showRealText()
        valueEdited()
    }

    implicitWidth: 180
    implicitHeight: 28
    editable: true
    from: _intOf(realFrom)
    to: _intOf(realTo)
    stepSize: Math.max(1, _intOf(realStepSize))
    value: _intOf(realValue)
    opacity: ControlStyle.enabledOpacity(enabled)
    leftPadding: 10
    rightPadding: 20 + (unitLabel.visible ? unitLabel.implicitWidth + 2 : 0)
    topPadding: 0
    bottomPadding: 0

    // Text commits are handled by the text item itself; the spin box's own
    // text reading must leave the value alone.
    textFromValue: function (v, locale) { return RealValue.format(v / factor, decimals) }
    valueFromText: function (text, locale) { return control.value }

    onValueModified: {
        forceActiveFocus()
        _takeStep()
    }

    StyledLabel {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        text: control.unitchar === undefined || control.unitchar === null ? "" : String(control.unitchar)
        visible: text !== ""
        color: "#999999"
        font.pixelSize: 12
    }

    contentItem: TextInput {
        text: control.realText
        font: control.font
        color: Constants.textColor
        selectionColor: "#21be2b"
        selectedTextColor: "#ffffff"
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.textValidator
        selectByMouse: true
        clip: true

        onAccepted: {
            console.log("******onAccepted******")
            control._commitText(false)
        }
        onActiveFocusChanged: {
            if (!activeFocus)
                control._commitText(true)
        }

        MouseArea {
            anchors.fill: parent
            enabled: control.wheelEnable === true
            cursorShape: Qt.IBeamCursor
            acceptedButtons: Qt.LeftButton
            onPressed: {
                parent.forceActiveFocus()
                parent.selectAll()
                control.textPressed()
            }
            onWheel: {
                if (wheel.angleDelta.y > 0)
                    control.increase()
                else
                    control.decrease()
                control._takeStep()
            }
        }
    }

    up.indicator: Rectangle {
        x: control.width - width - 1
        y: 1
        implicitWidth: 16
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic

        Image {
            anchors.centerIn: parent
            width: 7
            height: 5
            source: ControlStyle.familyPicture("qrc:/UI/photo/upBtn.png", control.up.hovered, control.up.pressed, "_d", "")
        }
    }

    down.indicator: Rectangle {
        x: control.width - width - 1
        y: control.height / 2
        implicitWidth: 16
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic

        Image {
            anchors.centerIn: parent
            width: 7
            height: 5
            source: ControlStyle.familyPicture("qrc:/UI/photo/downBtn.png", control.down.hovered, control.down.pressed, "_d", "")
        }
    }

    background: Rectangle {
        color: Constants.dialogItemRectBgColor
        border.width: 1
        border.color: ControlStyle.hoverColor(control.hovered, Constants.dialogItemRectBgBorderColor, "lightblue")
    }
}
