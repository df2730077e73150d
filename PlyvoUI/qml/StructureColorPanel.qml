// SPDX-License-Identifier: MIT
// Legend of the structure scheme: each structure type with its colour and a
// check box that shows or hides it; "All" switches every type at once.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias bgColor: background.color
    property bool isReset: false
    readonly property alias allChecked: allBox.checked
    readonly property var rows: [
        { color: "#772D28", text: qsTr("Outer Perimeter"), key: "1", shown: true },
        { color: "#028C05", text: qsTr("Inner Perimeter"), key: "2", shown: true },
        { color: "#FFB27F", text: qsTr("Skin"), key: "3", shown: true },
        { color: "#058C8C", text: qsTr("Support"), key: "4", shown: true },
        { color: "#511E54", text: qsTr("SkirtBrim"), key: "5", shown: true },
        { color: "#E5DB33", text: qsTr("Infill"), key: "6", shown: true },
        { color: "#B5BC38", text: qsTr("SupportInfill"), key: "7", shown: true },
        { color: "#D63A11", text: qsTr("SupportInterface"), key: "10", shown: true },
        { color: "#339919", text: qsTr("PrimeTower"), key: "11", shown: true },
        { color: "#60595F", text: qsTr("Travel"), key: "13", shown: false },
        { color: "#0000FF", text: qsTr("FlowTravel"), key: "15", shown: true },
        { color: "#FF0000", text: qsTr("AdvanceTravel"), key: "16", shown: true }
    ]

    signal changeShowColor(var type, var bShow)

    // Every row back to its initial state, "All" checked; only rows whose
    // state changes report it.
    function resetChecked() {
        isReset = true
        allBox.checked = false
        allBox.checked = true
        isReset = false
    }

    // The check state of the row with that key (undefined for no such row).
    function rowChecked(key) {
        for (var i = 0; i < rowRepeater.count; ++i) {
            var row = rowRepeater.itemAt(i)
            if (row && row.key === String(key))
                return row.checkBox.checked
        }
        return undefined
    }

    function _applyAll(state) {
        for (var i = 0; i < rowRepeater.count; ++i) {
            var row = rowRepeater.itemAt(i)
            if (row)
                row.checkBox.checked = control.isReset ? row.initiallyShown : state
        }
    }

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
        width: 90
        text: qsTr("Structure Type ")
        color: Constants.textColor
    }
    StyledLabel {
        id: allLabel
        anchors.left: title.right
        anchors.leftMargin: 5
        anchors.verticalCenter: title.verticalCenter
        text: qsTr("All")
        color: Constants.textColor
    }
    StyleCheckBox {
        id: allBox
        objectName: "allCheckBox"
        anchors.left: allLabel.right
        anchors.leftMargin: 5
        anchors.verticalCenter: title.verticalCenter
        checked: true
        onCheckedChanged: control._applyAll(checked)
    }
    Column {
        id: legendRows
        objectName: "legendRows"
        x: 20
        anchors.top: title.bottom
        anchors.topMargin: 10
        height: rowRepeater.count * 20 + 20
        Repeater {
            id: rowRepeater
            model: control.rows
            ColorLegendRow {
                id: row
                readonly property string key: modelData.key
                readonly property bool initiallyShown: modelData.shown
                property alias checkBox: rowBox
                width: 160
                legendColor: modelData.color
                legendText: modelData.text
                normalColor: control.bgColor
                StyleCheckBox {
                    id: rowBox
                    objectName: "structureCheckBox"
                    accessibleName: row.legendText
                    x: 135
                    anchors.verticalCenter: parent.verticalCenter
                    Component.onCompleted: checked = row.initiallyShown
                    onCheckedChanged: control.changeShowColor(row.key, checked)
                }
            }
        }
    }
}
