// SPDX-License-Identifier: MIT
// LeftToolSpinBox: normal, hovered look, value with a sign, no unit,
// "NaN" shown as realFrom, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        LeftToolSpinBox { accessibleName: qsTr("Width"); realValue: 12.5 }
        LeftToolSpinBox {
            accessibleName: qsTr("Depth")
            realValue: 99.99
            Rectangle { anchors.fill: parent; color: "transparent"; border.color: "lightblue" }
        }
        LeftToolSpinBox { accessibleName: qsTr("Rotation"); realFrom: -9999; realTo: 9999; realValue: -120.25; unitchar: "°" }
        LeftToolSpinBox { accessibleName: qsTr("Clone count"); realValue: 3; unitchar: ""; decimals: 0 }
        LeftToolSpinBox { accessibleName: qsTr("Scale"); realFrom: 5; realValue: undefined; unitchar: "%" }
        LeftToolSpinBox { accessibleName: qsTr("Height"); realValue: 42; enabled: false }
    }
}
