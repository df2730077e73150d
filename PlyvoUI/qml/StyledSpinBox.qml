// SPDX-License-Identifier: MIT
import QtQuick 2.15
import "RealValue.js" as RealValue

// The layer and step fields of the layer preview: a real-value spin box that
// shows its integer value scaled back to user units. Owners reach the text
// input as textObj (to set its validator). Text commits when editing
// finishes; a step never takes the focus.
RealValueSpinBox {
    id: control

    readonly property var textObj: contentItem

    // After setRealValue the integer value no longer follows realValue: it
    // moves only by setRealValue, steps, the wheel and text commits.
    property bool _valueDetached: false

    function setRealValue(v) {
        console.log("v=" + RealValue.format(v, 2))
        realValue = v
        _valueDetached = true
        value = _intOf(v)
    }

    function _formatRealText() {
        return RealValue.format(value / factor, decimals)
    }

    function _commitText() {
        console.log("onTextEdited finish")
        var text = String(contentItem.text).trim()
        if (text === "")
            return
        var typed = RealValue.parse(text, locale)
        if (isNaN(typed) || typed < Math.min(realFrom, realTo)) {
            _showRealText()
            return
        }
        // A validator set by the owner may admit more than the range: the
        // value keeps within it, as the integer value underneath does.
        var result = Math.min(typed, Math.max(realFrom, realTo))
        orgValue = RealValue.toReal(realValue)
        realValue = result
        if (_valueDetached)
            value = _intOf(result)
        console.log("realValue =", realValue, "orgValue =", orgValue)
        _showRealText()
        valueEdited()
    }

    function _stepped() {
        console.log("vlaue =", value)
        _takeStep()
    }

    function _textAccepted() { }
    function _textEditingFinished() {
        _commitText()
    }
    function _textFocusLost() {
        if (!contentItem.acceptableInput)
            _showRealText()
    }

    realValue: 0
    orgValue: 0
    implicitHeight: 20
    focusPolicy: Qt.NoFocus
    _unitRightMargin: 34
    _unitBottomMargin: 9
    _indicatorWidth: 25
    _validator: DoubleValidator {
        bottom: Math.min(control.realFrom, control.realTo)
        top: Math.max(control.realFrom, control.realTo)
    }
}
