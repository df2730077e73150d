// SPDX-License-Identifier: MIT
// The user centre's navigation with each group selected in turn.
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
        spacing: 20
        UserInfoNavigation { selectedPage: "gcode" }
        UserInfoNavigation { selectedPage: "favorited" }
        UserInfoNavigation { selectedPage: "printer" }
    }
}
