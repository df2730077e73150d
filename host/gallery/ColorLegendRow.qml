// SPDX-License-Identifier: MIT
// ColorLegendRow: the rows of a feature legend, one of them under the pointer's colour.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Column {
        id: column
        x: 10; y: 10
        spacing: 2
        Folder.ColorLegendRow { width: 160; legendColor: "#FF6B35"; legendText: qsTr("Outer wall") }
        Folder.ColorLegendRow { width: 160; legendColor: "#F7C548"; legendText: qsTr("Inner wall") }
        Folder.ColorLegendRow { width: 160; legendColor: "#3BB273"; legendText: qsTr("Infill")
                                normalColor: Constants.hoveredColor }
        Folder.ColorLegendRow { width: 160; legendColor: "#4D9DE0"; legendText: qsTr("Support") }
    }
}
