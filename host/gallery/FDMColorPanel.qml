// SPDX-License-Identifier: MIT
// FDMColorPanel: the speed, structure and nozzle legends (two nozzles).
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    spacing: 10
    padding: 10
    Repeater {
        model: [0, 1, 2]
        Rectangle {
            width: 230; height: 320
            color: Constants.dialogContentBgColor
            FDMColorPanel { colorSelectIndex: modelData; nozzlenum: 2 }
        }
    }
}
