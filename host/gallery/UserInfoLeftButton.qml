// SPDX-License-Identifier: MIT
// Group buttons of the user centre: normal, selected, and selected with its tip.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.dialogContentBgColor
    Row {
        id: row
        x: 10
        y: 10
        spacing: 10
        UserInfoLeftButton { width: 140; height: 36; text: "My Slices" }
        UserInfoLeftButton { width: 140; height: 36; text: "My Model"; btnSelected: true }
        UserInfoLeftButton { width: 140; height: 36; text: "My Devices"; enabled: false }
    }
}
