// SPDX-License-Identifier: MIT
// The plotter tool bar: nothing selected, Pickup selected.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Rectangle {
    implicitWidth: row.width + 40
    implicitHeight: row.height + 40
    color: Constants.themeColor
    Row {
        id: row
        x: 20
        y: 20
        spacing: 40
        Second.PlotterToolBar {}
        Second.PlotterToolBar { selectedTool: "pick" }
    }
}
