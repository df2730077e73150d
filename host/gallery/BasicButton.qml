// SPDX-License-Identifier: MIT
// BasicButton: normal, hovered look, selected, list button, bold, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        BasicButton { width: 90; height: 28; text: qsTr("Normal") }
        BasicButton { width: 90; height: 28; text: qsTr("Hovered"); defaultBtnBgColor: hoveredBtnBgColor
                      btnBorderW: 1; Rectangle { anchors.fill: parent; radius: 14; color: "transparent"
                      border.color: parent.hoveredBtnBgColor } }
        BasicButton { width: 90; height: 28; text: qsTr("Selected"); btnSelected: true }
        BasicButton { width: 90; height: 28; text: qsTr("List"); isListBtn: true; btnRadius: 0 }
        BasicButton { width: 90; height: 28; text: qsTr("Bold 14"); textBold: true; pixSize: 14 }
        BasicButton { width: 90; height: 28; text: qsTr("Disabled"); enabled: false }
        BasicButton { width: 60; height: 28; text: qsTr("A caption too long to fit") }
    }
}
