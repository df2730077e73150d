// SPDX-License-Identifier: MIT
// Radio buttons: checked, unchecked, disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 16
        Folder.BasicRadioButton { text: qsTr("Lines"); checked: true }
        Folder.BasicRadioButton { text: qsTr("Grid") }
        Folder.BasicRadioButton { text: qsTr("Gyroid"); enabled: false }
    }
}
