// SPDX-License-Identifier: MIT
// SupportPanelButton: the buttons of the compact support panel, one disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: "#3492FF"
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.SupportPanelButton { width: 100; height: 28; text: qsTr("Auto support") }
        Folder.SupportPanelButton { width: 100; height: 28; text: qsTr("Clear all") }
        Folder.SupportPanelButton { width: 100; height: 28; text: qsTr("Manual support"); enabled: false
                                    disabledColor: "#3492FF" }
    }
}
