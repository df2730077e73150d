// SPDX-License-Identifier: MIT
// StyledSpinBox: layer field, step field without unit, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        StyledSpinBox { width: 120; height: 28; accessibleName: qsTr("Layer"); realTo: 500; decimals: 0; realValue: 125; unitchar: "" }
        StyledSpinBox { width: 120; height: 28; accessibleName: qsTr("Layer height"); realTo: 10; realStepSize: 0.1; decimals: 1; realValue: 0.2 }
        StyledSpinBox { width: 120; height: 28; accessibleName: qsTr("Layer"); realTo: 500; decimals: 0; realValue: 7; enabled: false }
    }
}
