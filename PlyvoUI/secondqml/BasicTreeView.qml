// SPDX-License-Identifier: MIT
// A tree with dotted connecting lines, drawn from a list model whose
// elements carry name, level (0 to 2) and subnodes. Level 0 and 1 rows
// expand and collapse; level 2 rows can be checked.
import QtQuick 2.15
import QtQuick.Shapes 1.15
import PlyvoUI 1.0

Rectangle {
    id: control

    property var myModel
    property int currentItem: -1
    property int spacing: 0
    property int indent: 3
    property bool autoExpand: true
    property var checkedArray: []
    property string onSrc: "qrc:/UI/images/on.png"
    property string offSrc: "qrc:/UI/images/off.png"
    property string checkedSrc: "qrc:/UI/images/check.png"
    property string uncheckSrc: "qrc:/UI/images/uncheck.png"
    property color treeItemBgColor: "#ffffff"
    property color treeItemBgHoverColor: "#E4E4E4"
    property color treeItemBgSelectColor: "#E4E4E4"

    // The rows in creation order (depth first): what each row shows and
    // where it sits. Rebuilt when the model changes.
    property var _rows: []
    property var _expanded: []

    function check(index) {
        var list = checkedArray.slice()
        list.push(index)
        checkedArray = list
    }

    function uncheck(index) {
        var list = checkedArray.slice()
        var at = list.lastIndexOf(index)
        if (at >= 0) {
            list.splice(at, 1)
            checkedArray = list
        }
    }

    function _count(list) {
        if (!list)
            return 0
        if (typeof list.count === "number")
            return list.count
        return list.length !== undefined ? list.length : 0
    }

    function _at(list, i) {
        return typeof list.get === "function" ? list.get(i) : list[i]
    }

    function _rebuild() {
        var rows = []
        function walk(list, depth, parentRow) {
            var n = _count(list)
            for (var i = 0; i < n; ++i) {
                var element = _at(list, i)
                var row = {
                    name: element && element.name !== undefined ? String(element.name) : "",
                    level: element && element.level !== undefined ? Number(element.level) : depth,
                    depth: depth,
                    parentRow: parentRow,
                    last: i === n - 1,
                    children: 0
                }
                var index = rows.length
                rows.push(row)
                row.children = _count(element ? element.subnodes : null)
                walk(element ? element.subnodes : null, depth + 1, index)
            }
        }
        walk(myModel, 0, -1)
        var expanded = []
        for (var r = 0; r < rows.length; ++r)
            expanded.push(autoExpand)
        _expanded = expanded
        _rows = rows
    }

    function _rowShown(index) {
        var parentRow = _rows[index].parentRow
        while (parentRow >= 0) {
            if (!_expanded[parentRow])
                return false
            parentRow = _rows[parentRow].parentRow
        }
        return true
    }

    function _toggleExpanded(index) {
        var expanded = _expanded.slice()
        expanded[index] = !expanded[index]
        _expanded = expanded
    }

    function _toggleChecked(index) {
        if (checkedArray.indexOf(index) >= 0)
            uncheck(index)
        else
            check(index)
        console.log("checked " + checkedArray)
    }

    color: "white"
    border.width: 1
    border.color: "darkCyan"

    onMyModelChanged: _rebuild()
    Component.onCompleted: _rebuild()

    Connections {
        target: control.myModel
        ignoreUnknownSignals: true
        function onCountChanged() { control._rebuild() }
        function onDataChanged() { control._rebuild() }
    }

    BasicScrollView {
        anchors.fill: parent
        anchors.margins: 1

        Column {
            spacing: 2

            Repeater {
                model: control._rows.length

                delegate: Item {
                    id: treeRow
                    readonly property var row: control._rows[index]
                    readonly property bool isLeaf: row.level >= 2
                    readonly property bool expanded: control._expanded[index] === true
                    readonly property bool rowChecked: control.checkedArray.indexOf(index) >= 0
                    objectName: "treeRow" + index
                    x: row.depth * control.indent
                    width: lineColumn.width + label.implicitWidth + 8
                    height: 20 + control.spacing
                    visible: control._rowShown(index)

                    Item {
                        id: lineColumn
                        width: 16
                        height: parent.height

                        Shape {
                            anchors.fill: parent
                            ShapePath {
                                strokeColor: Qt.rgba(201 / 255, 202 / 255, 202 / 255, 1)
                                strokeWidth: 1
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [4, 2]
                                fillColor: "transparent"
                                startX: 8; startY: 0
                                PathLine { x: 8; y: treeRow.height / 2 - 5 }
                                PathMove { x: 13; y: treeRow.height / 2 }
                                PathLine { x: 16; y: treeRow.height / 2 }
                            }
                        }

                        Shape {
                            objectName: "lineBelow"
                            anchors.fill: parent
                            visible: !treeRow.row.last
                            ShapePath {
                                strokeColor: Qt.rgba(201 / 255, 202 / 255, 202 / 255, 1)
                                strokeWidth: 1
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [4, 2]
                                fillColor: "transparent"
                                startX: 8; startY: treeRow.height / 2 + 5
                                PathLine { x: 8; y: treeRow.height }
                            }
                        }

                        Image {
                            objectName: "rowPicture"
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            source: treeRow.isLeaf ? (treeRow.rowChecked ? control.checkedSrc : control.uncheckSrc)
                                  : (treeRow.row.children === 0 || treeRow.expanded ? control.offSrc : control.onSrc)

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (treeRow.isLeaf)
                                        control._toggleChecked(index)
                                    else if (treeRow.row.children > 0)
                                        control._toggleExpanded(index)
                                }
                            }
                        }
                    }

                    Rectangle {
                        x: lineColumn.width
                        width: label.implicitWidth + 8
                        height: parent.height
                        color: control.currentItem === index ? control.treeItemBgSelectColor
                             : textArea.containsMouse ? control.treeItemBgHoverColor : control.treeItemBgColor

                        Text {
                            id: label
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: treeRow.row.name
                            color: "black"
                            font.family: "Microsoft YaHei UI"
                            font.pixelSize: 14
                        }

                        MouseArea {
                            id: textArea
                            objectName: "rowText"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                control.currentItem = index
                                console.log("selected", index)
                            }
                        }
                    }
                }
            }
        }
    }
}
