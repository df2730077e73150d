// SPDX-License-Identifier: MIT
// CameraPosButton: the home button, plain and on a coloured background.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.CameraPosButton { accessibleName: qsTr("Home view"); normalIconSource: Constants.homeImg; hoveredIconSource: Constants.homeImg_Hovered }
        Folder.CameraPosButton { accessibleName: qsTr("Home view"); normalIconSource: Constants.homeImg_Hovered; hoveredIconSource: Constants.homeImg; bgColor: Constants.buttonColor }
    }
}
