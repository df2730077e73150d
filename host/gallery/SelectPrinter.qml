// SPDX-License-Identifier: MIT
// The printer box with the user's printers.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 280
    implicitHeight: 130
    color: Constants.itemBackgroundColor
    Folder.SelectPrinter {
        x: 10; y: 10
        width: 260; height: 110
        title: qsTr("Printer")
        model: ["Plyvo Core 3", "Plyvo Cube K1", "Plyvo Mini S1"]
    }
}
