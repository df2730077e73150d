// SPDX-License-Identifier: MIT
// ModelList: empty (import hint, blue import button) and with three models,
// two of them selected.
import QtQuick 2.15
import QtQml.Models 2.15
import PlyvoUI 1.0

Rectangle {
    id: fixture
    property bool galleryReady: false
    implicitWidth: row.width + 20
    implicitHeight: row.height + 60
    color: Constants.itemBackgroundColor
    ListModel { id: emptyModel }
    ListModel {
        id: filled
        signal rowChanged()
    }
    Row {
        id: row
        x: 10; y: 50
        spacing: 20
        ModelList { width: 260; height: 280; model: emptyModel }
        ModelList { id: selected; width: 260; height: 280; model: filled }
    }
    Timer {
        interval: 100
        running: true
        onTriggered: {
            var names = ["bracket.stl", "gear_40t.3mf", "hinge_left.obj"]
            for (var i = 0; i < names.length; ++i)
                filled.append({ title: { text: names[i] } })
            filled.rowChanged()
            selected.selectionModel.select(filled.index(0, 0), ItemSelectionModel.Select)
            selected.selectionModel.select(filled.index(2, 0), ItemSelectionModel.Select)
            ready.start()
        }
    }
    Timer { id: ready; interval: 200; onTriggered: fixture.galleryReady = true }
}
