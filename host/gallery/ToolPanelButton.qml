// SPDX-License-Identifier: MIT
// ToolPanelButton: the buttons of an editing panel, one disabled.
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
        Folder.ToolPanelButton { width: 90; height: 28; text: qsTr("Reset") }
        Folder.ToolPanelButton { width: 90; height: 28; text: qsTr("Lay Flat") }
        Folder.ToolPanelButton { width: 90; height: 28; text: qsTr("Cancel"); enabled: false }
    }
}
