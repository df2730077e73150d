// SPDX-License-Identifier: MIT
// SliceExecute: normal, hovered, disabled, with the panels' corner radius, a long caption.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Item { width: 160; height: 48; SliceExecute { text: qsTr("Start Slice") } }
        Item { width: 160; height: 48; SliceExecute { text: qsTr("Hovered"); defaultBtnBgColor: hoveredBtnBgColor } }
        Item { width: 160; height: 48; SliceExecute { text: qsTr("Disabled"); enabled: false } }
        Item { width: 160; height: 48; SliceExecute { text: qsTr("Start Slice"); btnRadius: 3 } }
        Item { width: 100; height: 48; SliceExecute { text: qsTr("A caption too long to fit"); btnRadius: 3 } }
    }
}
