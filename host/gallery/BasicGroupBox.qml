// SPDX-License-Identifier: MIT
// Group boxes with a title and content: plain, with a border.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.themeColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 12
        Folder.BasicGroupBox {
            width: 220; height: 130
            title: qsTr("Printer")
            Column {
                spacing: 6
                Text { text: qsTr("Nozzle: 0.4 mm"); color: Constants.textColor }
                Text { text: qsTr("Volume: 220 x 220 x 250 mm"); color: Constants.textColor }
                Text { text: qsTr("Extruders: 1"); color: Constants.textColor }
            }
        }
        Folder.BasicGroupBox {
            width: 220; height: 130
            title: qsTr("Material")
            borderWidth: 1
            Column {
                spacing: 6
                Text { text: qsTr("PLA, 1.75 mm"); color: Constants.textColor }
                Text { text: qsTr("Cost: 14.00 / kg"); color: Constants.textColor }
            }
        }
    }
}
