// SPDX-License-Identifier: MIT
// PrintControlSpinBox: a nozzle temperature, a speed, a value that is not a
// number, disabled.
import QtQuick 2.15
import "qrc:/PlyvoUI/qml"

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        PrintControlSpinBox { width: 92; accessibleName: qsTr("Nozzle temperature"); realTo: 500; realStepSize: 5; decimals: 0; realValue: 210; unitchar: "℃" }
        PrintControlSpinBox { width: 92; accessibleName: qsTr("Print speed"); realTo: 300; realValue: 100; unitchar: "%" }
        PrintControlSpinBox { width: 92; accessibleName: qsTr("Bed temperature"); realValue: undefined; unitchar: "℃" }
        PrintControlSpinBox { width: 92; accessibleName: qsTr("Bed temperature"); realValue: 60; unitchar: "℃"; enabled: false }
    }
}
