// SPDX-License-Identifier: MIT
// The jog buttons of the printer control dialog: each axis direction and
// home, one disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.dialogContentBgColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 8
        Repeater {
            model: ["printMoveAxisXUp", "printMoveAxisXDown", "printMoveAxisYUp", "printMoveAxisYDown",
                    "printMoveAxisZUp", "printMoveAxisZDown", "printMoveAxisZero"]
            Folder.PrintControlJogButton { family: modelData; enabled: index !== 5 }
        }
    }
}
