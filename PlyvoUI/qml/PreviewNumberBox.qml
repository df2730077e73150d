// SPDX-License-Identifier: MIT
// The whole-number box of the preview bar: 0 to 99999 and its range, no
// unit. A typed value is rounded and clamped before it is reported.
import QtQuick 2.15
import PlyvoUI 1.0

LeftToolSpinBox {
    id: control

    signal wholeValueEdited(int value)

    width: 70
    height: 25
    decimals: 0
    unitchar: ""
    realFrom: 0
    realTo: 99999
    realStepSize: 1
    realValue: 0
    textValidator: RegularExpressionValidator { regularExpression: /^-?\d{0,5}([.,]\d{0,2})?$/ }

    onValueEdited: {
        var v = Math.round(Number(realValue))
        if (!isFinite(v))
            v = 0
        v = Math.max(0, Math.min(Math.floor(realTo), v))
        realValue = v
        wholeValueEdited(v)
    }
}
