// SPDX-License-Identifier: MIT
// The printer catalogue as a tree: series, then printer models. Every row
// takes the next number of a running counter when it is created and keeps it
// for the tree's life; the selection is held as that number. A click on a
// model selects it; a click on a series does nothing (its icon folds it).
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: control

    property alias myModel: repeater.model
    property int currentItem: 0
    property int spacing: 0
    property int indent: 3
    property bool autoExpand: true
    property string onSrc: Constants.onSrcImg
    property string offSrc: Constants.offSrcImg
    property string checkedSrc: Constants.checkedSrcImg
    property string uncheckSrc: Constants.uncheckSrcImg
    property color treeItemBgColor: Constants.itemBackgroundColor
    property color treeItemBgHoverColor: "#1E9BE2"
    property color treeItemBgSelectColor: Constants.treeItemColor_pressed

    // The running counter of the rows made so far (no binding depends on it).
    property var _counter: ({ next: 0 })

    signal clickCurrentNode(var myname)

    function _nextNumber() {
        return _counter.next++
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.margins: 5
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Column {
            width: scroll.availableWidth
            Repeater {
                id: repeater
                delegate: seriesDelegate
            }
        }
    }

    Component {
        id: seriesDelegate
        Column {
            id: series
            property int number: -1
            Component.onCompleted: number = control._nextNumber()
            readonly property var subModel: typeof subnodes !== "undefined" ? subnodes : null
            readonly property bool hasModels: !!subModel && subModel.count > 0
            property bool expanded: control.autoExpand
            width: parent ? parent.width : 0

            Row {
                Item {
                    width: 16
                    height: seriesRow.height
                    Image {
                        objectName: "seriesExpandIcon"
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        source: series.hasModels && !series.expanded ? control.onSrc : control.offSrc
                        MouseArea {
                            anchors.fill: parent
                            onClicked: series.expanded = !series.expanded
                        }
                    }
                }
                Rectangle {
                    id: seriesRow
                    objectName: "seriesRow_" + name
                    width: series.width - 21
                    height: seriesText.implicitHeight + control.spacing
                    color: seriesMouse.containsMouse ? control.treeItemBgHoverColor : control.treeItemBgColor
                    Text {
                        id: seriesText
                        x: 4
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr(name)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 18
                    }
                    // A series name is not a choice: the click goes nowhere.
                    MouseArea {
                        id: seriesMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                }
            }

            Column {
                x: control.indent
                visible: series.expanded
                width: series.width - control.indent
                Repeater {
                    model: series.subModel
                    delegate: Row {
                        id: entry
                        property int number: -1
                        Component.onCompleted: number = control._nextNumber()
                        readonly property bool selected: control.currentItem === number
                        objectName: "printerEntry_" + name
                        Item {
                            width: 16
                            height: entryRow.height
                            Image {
                                anchors.centerIn: parent
                                width: 12
                                height: 12
                                source: entry.selected ? control.checkedSrc : control.uncheckSrc
                            }
                        }
                        Rectangle {
                            id: entryRow
                            width: series.width - 21 * 2
                            height: entryText.implicitHeight + control.spacing
                            color: entry.selected ? control.treeItemBgSelectColor
                                                  : entryMouse.containsMouse ? control.treeItemBgHoverColor
                                                                             : control.treeItemBgColor
                            Text {
                                id: entryText
                                x: 4
                                width: parent.width - 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr(name)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Constants.textColor
                                font.family: Constants.labelFontFamily
                                font.pixelSize: 16
                            }
                            // The clickable area reaches over the mark.
                            MouseArea {
                                id: entryMouse
                                objectName: "printerEntryArea"
                                x: -20
                                width: parent.width + 20
                                height: parent.height
                                hoverEnabled: true
                                onClicked: {
                                    control.currentItem = entry.number
                                    control.clickCurrentNode(name)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
