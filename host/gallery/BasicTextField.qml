// SPDX-License-Identifier: MIT
// BasicTextField: text, placeholder, unit, disabled.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        BasicTextField { width: 160; height: 28; text: "PLA Basic"; accessibleName: qsTr("Material name") }
        BasicTextField { width: 160; height: 28; placeholderText: qsTr("Material name") }
        BasicTextField { width: 160; height: 28; accessibleName: qsTr("Filament diameter"); text: "1.75"; unitChar: "mm" }
        BasicTextField { width: 160; height: 28; accessibleName: qsTr("Material type"); text: "PETG"; enabled: false }
    }
}
