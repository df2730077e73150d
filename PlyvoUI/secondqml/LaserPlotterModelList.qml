// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

// The object list of the laser and plotter panels. `indexArray` holds the
// checked row positions, each once, the latest last; it is emptied whenever
// rows come or go, as the positions then name other objects.
ListView {
    id: control

    property var mode
    property var currentLaserPlotterIndex: -1
    property var indexArray: []

    signal checkIndex(var selectIndex)
    signal checkMulIndex(var idxArray)
    signal checkOne(var idx)
    signal checkMulHandle(var array)
    signal checkAllIndex()
    signal clearAllIndex()

    function isChecked(row) { return indexArray.indexOf(row) >= 0 }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: mode
    currentIndex: -1
    ScrollBar.vertical: ScrollBar {}

    onCheckOne: indexArray = idx >= 0 ? [idx] : []
    onCheckMulHandle: {
        var rows = []
        var list = array || []
        for (var i = 0; i < list.length; ++i) {
            var r = Number(list[i])
            if (r >= 0 && r < count && rows.indexOf(r) < 0)
                rows.push(r)
        }
        indexArray = rows
    }
    onCheckAllIndex: {
        var rows = []
        for (var i = 0; i < count; ++i)
            rows.push(i)
        indexArray = rows
    }
    onClearAllIndex: indexArray = []
    function forgetChecks() {
        if (indexArray.length > 0)
            indexArray = []
    }
    onCountChanged: forgetChecks()
    Connections {
        target: control.mode && control.mode.rowsInserted !== undefined ? control.mode : null
        ignoreUnknownSignals: true
        function onRowsInserted() { control.forgetChecks() }
        function onRowsRemoved() { control.forgetChecks() }
        function onRowsMoved() { control.forgetChecks() }
        function onModelReset() { control.forgetChecks() }
    }

    delegate: Rectangle {
        id: row
        objectName: "objectRow" + index
        x: 1
        width: control.width - 2
        height: 30
        readonly property bool checked: control.indexArray.indexOf(index) >= 0
        color: checked ? Constants.treeItemColor_pressed : Constants.treeItemColor
        Text {
            x: 5
            height: parent.height
            width: parent.width - 10
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: model.name === undefined ? "" : model.name
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                var mods = mouse.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
                if (mods === Qt.ShiftModifier)
                    return
                if (mods === Qt.ControlModifier) {
                    var rows = control.indexArray.slice()
                    var at = rows.indexOf(index)
                    if (at >= 0)
                        rows.splice(at, 1)
                    else
                        rows.push(index)
                    control.indexArray = rows
                    control.checkMulIndex(rows.slice())
                    return
                }
                control.indexArray = [index]
                control.checkIndex(index)
            }
        }
    }
}
