// SPDX-License-Identifier: MIT
// BasicDialogTextArea: several lines, placeholder, disabled.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        BasicDialogTextArea { width: 200; height: 80; accessibleName: qsTr("Start G-code"); text: "G28 ; home\nG1 Z5 F3000\nM104 S200" }
        BasicDialogTextArea { width: 200; height: 80; placeholderText: qsTr("Start G-code") }
        BasicDialogTextArea { width: 200; height: 80; accessibleName: qsTr("End G-code"); text: "M84"; enabled: false }
    }
}
