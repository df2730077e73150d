// SPDX-License-Identifier: MIT
// Legend of the nozzle scheme: one row per nozzle the host lists, six at most.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias bgColor: background.color
    property var nozzlenum: 1
    // Rows shown: nozzlenum as a whole number from 0 to 6; a value that is
    // not a number counts as one nozzle.
    readonly property int rowCount: {
        var n = Number(nozzlenum)
        if (nozzlenum === null || nozzlenum === undefined || typeof nozzlenum === "boolean" || !isFinite(n))
            return 1
        return Math.max(0, Math.min(6, Math.floor(n)))
    }
    readonly property var rows: [
        { color: "#FF8080", text: qsTr("Nozzle 1") }, { color: "#80FF80", text: qsTr("Nozzle 2") },
        { color: "#8080FF", text: qsTr("Nozzle 3") }, { color: "#FFFF80", text: qsTr("Nozzle 4") },
        { color: "#FF80FF", text: qsTr("Nozzle 5") }, { color: "#80FFFF", text: qsTr("Nozzle 6") }
    ]

    width: 100
    height: 120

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
        text: qsTr("Nozzle")
        color: Constants.textColor
    }
    Column {
        id: legendRows
        objectName: "legendRows"
        x: 20
        anchors.top: title.bottom
        anchors.topMargin: 10
        height: control.rowCount * 20
        Repeater {
            model: control.rows.slice(0, control.rowCount)
            ColorLegendRow {
                width: 100
                legendColor: modelData.color
                legendText: modelData.text
                normalColor: control.bgColor
            }
        }
    }
}
