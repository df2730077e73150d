// SPDX-License-Identifier: MIT
import QtQuick 2.15

// The text field of dialogs and settings pages. It reports every change and
// the end of editing as (keyStr, text), so one handler serves a whole page.
// Unless the owner sets baseValidator, the text is limited to a positive
// number (onlyPositiveNum), a signed number, or not at all (!limitEnable).
BasicTextField {
    id: control

    property var keyStr: ""
    property var errorCode: 0
    property var limitEnable: true
    property var onlyPositiveNum: true

    signal editingFieldFinished(var key, var value)
    signal textFieldChanged(var key, var value)

    baseValidator: !limitEnable ? anyText : (onlyPositiveNum ? positiveNumber : signedNumber)

    onEditingFinished: editingFieldFinished(keyStr, text)
    onTextChanged: textFieldChanged(keyStr, text)

    RegularExpressionValidator {
        id: positiveNumber
        regularExpression: /(\d{1,6})([.,]\d{1,2})?$/
    }
    RegularExpressionValidator {
        id: signedNumber
        regularExpression: /^([\+ \-]?(([1-9]\d*)|(0)))([.]\d{0,2})?$/
    }
    RegularExpressionValidator {
        id: anyText
        regularExpression: /.*/
    }
}
