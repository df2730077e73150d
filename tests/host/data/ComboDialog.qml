// SPDX-License-Identifier: MIT
// A closable dialog whose first control is a combo box.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    width: 300
    height: 140
    title: "Choose"

    BasicCombobox {
        objectName: "combo"
        y: 50
        x: 20
        width: 200
        accessibleName: "Printer"
        model: ["One", "Two", "Three"]
    }
}
