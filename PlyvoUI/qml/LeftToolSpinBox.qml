// SPDX-License-Identifier: MIT
import QtQuick 2.15

// The real-value field of the editing panels: a real number in user units
// shown and edited through an integer spin box scaled by 10^decimals.
// Programmatic changes (setRealValue, assigning realValue) never emit
// valueEdited; steps, the wheel and text commits do. A step takes the focus.
RealValueSpinBox {
    id: control

    property var wheelEnable: true
    property bool bSignalsBlcked: false
    property var textValidator: RegularExpressionValidator {
        regularExpression: /(\d{1,4})([.,]\d{1,2})?$/
    }

    implicitWidth: 180
    _validator: textValidator
    _wheelEnabled: wheelEnable === true
}
