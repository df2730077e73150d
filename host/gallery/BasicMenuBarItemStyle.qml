// SPDX-License-Identifier: MIT
// Menu bar entries on the title bar colour.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: bar.implicitWidth + 20
    implicitHeight: 50
    color: Constants.itemBackgroundColor
    MenuBar {
        id: bar
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        background: Rectangle { color: Constants.menuBarBtnColor }
        delegate: Folder.BasicMenuBarItemStyle { }
        Menu { title: "File" }
        Menu { title: "Edit" }
        Menu { title: "View" }
        Menu { title: "Model" }
        Menu { title: "Tools" }
        Menu { title: "Help" }
    }
}
