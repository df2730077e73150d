// SPDX-License-Identifier: MIT
import QtQuick 2.15
import "RealValue.js" as RealValue

// The real-value field of the printer control dialog (temperatures, speed):
// LeftToolSpinBox's protocol, but it never takes focus on a step, its wheel
// moves realValue itself and only within the range, and a value that is not
// a number shows as "NaN".
RealValueSpinBox {
    id: control

    property var wheelEnable: true
    property bool bSignalsBlcked: false
    property var textValidator: DoubleValidator {
        bottom: Math.min(control.realFrom, control.realTo)
        top: Math.max(control.realFrom, control.realTo)
        notation: DoubleValidator.StandardNotation
    }

    function _formatRealText() {
        return RealValue.format(realValue, decimals)
    }

    function _stepped() {
        console.log("onValueModified vlaue =", value)
        _takeStep()
    }

    // One wheel notch: realValue moves by a step only if it stays in range;
    // the owner hears about every notch.
    function _wheelStep(up) {
        console.log("wheel value =", value, "stepSize =", stepSize,
                    "realValue =", realValue, "realStepSize =", realStepSize)
        var next = RealValue.roundHalfAway(RealValue.toReal(realValue) + (up ? realStepSize : -realStepSize), 10)
        if (next >= Math.min(realFrom, realTo) && next <= Math.max(realFrom, realTo))
            realValue = next
        orgValue = RealValue.toReal(realValue)
        valueEdited()
    }

    function _textAccepted() {
        _commitText(false)
    }

    implicitWidth: 180
    focusPolicy: Qt.NoFocus
    _inputMethodHints: Qt.ImhFormattedNumbersOnly
    _validator: textValidator
    _wheelEnabled: wheelEnable === true
}
