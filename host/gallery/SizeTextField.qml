// SPDX-License-Identifier: MIT
// SizeTextField: normal, focused (selected text), other unit, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        SizeTextField { width: 120; text: "20.0"; accessibleName: qsTr("Width") }
        SizeTextField {
            width: 120; text: "35.5"; accessibleName: qsTr("Depth")
            Component.onCompleted: { forceActiveFocus(); selectAll() }
        }
        SizeTextField { width: 120; text: "90"; unitchar: "°"; accessibleName: qsTr("Rotation") }
        SizeTextField { width: 120; text: "1.0"; enabled: false; accessibleName: qsTr("Height") }
    }
}
