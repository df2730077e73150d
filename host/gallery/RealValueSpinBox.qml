// SPDX-License-Identifier: MIT
// RealValueSpinBox: the core of the real-value fields, with and without a unit.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.RealValueSpinBox { width: 120; height: 28; accessibleName: qsTr("Width"); realValue: 20 }
        Folder.RealValueSpinBox { width: 120; height: 28; accessibleName: qsTr("Clone count"); realValue: 3
                                  decimals: 0; unitchar: "" }
        Folder.RealValueSpinBox { width: 120; height: 28; accessibleName: qsTr("Height"); realValue: 5
                                  enabled: false }
    }
}
