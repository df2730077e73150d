// SPDX-License-Identifier: MIT
// StyledTextInput as the content of a spin box, and alone.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 20
        SpinBox { from: 0; to: 99; value: 42; Accessible.name: qsTr("Wall line count"); contentItem: StyledTextInput {} }
        StyledTextInput { width: 80; height: 28; text: "12"; accessibleName: qsTr("Layer") }
    }
}
