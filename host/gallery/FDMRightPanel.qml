// SPDX-License-Identifier: MIT
// FDMRightPanel: with a report on the Speed, Structure and Nozzle legends,
// and on the G-Code page with a current line; without a report.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    QtObject {
        id: report
        signal reportMoneyTypeChanged()
        function printing_time() { return "1h12m40s" }
        function material_length() { return 3.456 }
        function material_weight() { return 12.7 }
        function material_money() { return 1.27 }
        function getMoneyType() { return "RMB" }
    }
    readonly property var lines: {
        var l = [";LAYER:4", "G0 Z1.000", ";TYPE:WALL-OUTER"]
        for (var i = 0; i < 30; ++i)
            l.push("G1 F1500 X" + (100 + i) + ".000 Y" + (80 + i % 7) + ".500 E" + (i * 0.033).toFixed(3))
        return l
    }
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Repeater {
            model: [0, 1, 2]
            FDMRightPanel {
                width: 280; height: 560
                sliceReport: report
                Component.onCompleted: currentTabIndex = modelData
            }
        }
        FDMRightPanel {
            id: gcodePanel
            width: 280; height: 560
            sliceReport: report
            Component.onCompleted: {
                stepViewObj.model = lines
                stepViewObj.lineIndex = 6
                outerTabIndex = 1
            }
        }
        FDMRightPanel { width: 280; height: 560 }
    }
}
