// SPDX-License-Identifier: MIT
// The title bar of the editing panels: 29 px, as wide as the panel's inside.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    property alias text: title.text

    x: 1
    width: parent ? parent.width - 2 : 0
    height: 29
    color: Constants.dialogTitleColor

    StyledLabel {
        id: title
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        color: Constants.dialogTitleTextColor
    }
}
