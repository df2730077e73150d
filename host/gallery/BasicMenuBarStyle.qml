// SPDX-License-Identifier: MIT
// BasicMenuBarStyle with three menus on the header colour.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: 300
    implicitHeight: 48
    color: Constants.headerBackgroundColor
    Folder.BasicMenuBarStyle {
        x: 10
        height: 48
        Menu { title: qsTr("File") }
        Menu { title: qsTr("Edit") }
        Menu { title: qsTr("View") }
    }
}
