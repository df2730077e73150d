// SPDX-License-Identifier: MIT
// CusTextEditListView: G-code lines with line 3 current.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    implicitWidth: 320
    implicitHeight: 200
    Folder.CusTextEditListView {
        x: 10; y: 10; width: 300; height: 180
        lineIndex: 3
        model: ["G28", "G1 Z0.2 F3000", "G1 X10 Y10 E0.5", "G1 X20 Y10 E1.0", "G1 X20 Y20 E1.5", "M104 S0"]
    }
}
