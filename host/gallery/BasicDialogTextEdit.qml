// SPDX-License-Identifier: MIT
// BasicDialogTextEdit: a paragraph on its plate.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: 300
    implicitHeight: 120
    BasicDialogTextEdit {
        x: 10; y: 10
        width: 280; height: 100
        text: "Plyvo Slicer prepares print jobs for FDM and resin printers and sends them over the network."
    }
}
