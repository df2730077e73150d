// SPDX-License-Identifier: MIT
// Legend of the speed scheme: ten fixed speeds, fastest first.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias bgColor: background.color
    readonly property var rows: [
        { color: "#1A80E6", text: "150.00" }, { color: "#3380CC", text: "133.33" },
        { color: "#4C80B2", text: "116.66" }, { color: "#668099", text: "100.00" },
        { color: "#808080", text: "83.33" }, { color: "#998066", text: "66.66" },
        { color: "#B2804C", text: "50.00" }, { color: "#CC8033", text: "33.33" },
        { color: "#E6801A", text: "16.66" }, { color: "#FF8000", text: "10.00" }
    ]

    width: 100
    height: 260

    // Covers the rows also where they reach past the legend's size.
    Rectangle {
        id: background
        width: Math.max(control.width, legendRows.x + legendRows.width + 10)
        height: Math.max(control.height, legendRows.y + legendRows.height + 10)
        color: Constants.tabButtonSelectColor
    }
    StyledLabel {
        id: title
        x: 20
        y: 10
        text: qsTr("Speed (mm/s)")
        color: Constants.textColor
    }
    Column {
        id: legendRows
        objectName: "legendRows"
        x: 20
        anchors.top: title.bottom
        anchors.topMargin: 10
        Repeater {
            model: control.rows
            ColorLegendRow {
                width: 100
                legendColor: modelData.color
                legendText: modelData.text
                normalColor: control.bgColor
            }
        }
    }
}
