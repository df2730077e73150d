// SPDX-License-Identifier: MIT
// Dividers between tool bar buttons.
import QtQuick 2.15
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: 160
    implicitHeight: 40
    color: "#42bdd8"
    Row {
        anchors.centerIn: parent
        spacing: 30
        Repeater {
            model: 4
            Folder.ToolbarSeparator { }
        }
    }
}
