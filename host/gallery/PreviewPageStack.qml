// SPDX-License-Identifier: MIT
// Pages on top of each other: the same three pages with each one current.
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
        spacing: 10
        Repeater {
            model: 3
            Folder.PreviewPageStack {
                width: 120; height: 80
                currentIndex: index
                Rectangle { anchors.fill: parent; color: "#1e9be2"; Text { anchors.centerIn: parent; text: qsTr("Report"); color: "white" } }
                Rectangle { anchors.fill: parent; color: "#e8a33c"; Text { anchors.centerIn: parent; text: qsTr("Legend"); color: "white" } }
                Rectangle { anchors.fill: parent; color: "#4caf50"; Text { anchors.centerIn: parent; text: qsTr("G-Code"); color: "white" } }
            }
        }
    }
}
