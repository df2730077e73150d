// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQml.Models 2.15
import PlyvoUI 1.0

// A model list of `rows` rows; "All" by its own action, or row by row.
Window {
    id: window
    property int rows: 2000
    property int reports: 0
    width: 300
    height: 400
    ListModel { id: rowsModel; signal rowChanged() }
    ModelList {
        id: list
        x: 20; y: 50; width: 260; height: 300
        model: rowsModel
        onSelectModels: window.reports++
    }
    Component.onCompleted: {
        for (var i = 0; i < rows; ++i)
            rowsModel.append({ title: { text: "model_" + i + ".stl" } })
        rowsModel.rowChanged()
    }
    function clear() { list.selectionModel.clear(); reports = 0 }
    // What the check box does when the user checks it.
    function all() {
        list.allCheckBox.checked = true
        list._selectAllRows()
        return list.allCheckBox.checked && list.selectionModel.selectedIndexes.length === rows
    }
    // The floor: one selection change a row, over the first `count` rows.
    function oneByOne(count) {
        for (var r = 0; r < count; ++r)
            list.selectionModel.select(rowsModel.index(r, 0), ItemSelectionModel.Select)
        return list.selectionModel.selectedIndexes.length === count
    }
}
