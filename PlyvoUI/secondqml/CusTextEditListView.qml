// SPDX-License-Identifier: MIT
// A read-only list of text lines with a current line (the G-code view).
// The owner moves lineIndex; a double click only reports the line.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control

    property var model
    property int lineIndex: 0
    readonly property alias listView: list

    signal doubleClickItem(var viewIndex)

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight

    Rectangle {
        id: frame
        anchors.fill: parent
        color: Constants.tabButtonSelectColor
        border.width: 1
        border.color: Constants.dialogItemRectBgBorderColor

        BasicScrollView {
            x: 10
            y: 10
            width: frame.width - 10
            height: frame.height - 20

            ListView {
                id: list
                objectName: "lineList"
                property real widestLine: 0
                clip: true
                focus: true
                keyNavigationEnabled: false
                model: control.model
                currentIndex: control.lineIndex
                // A new model (the next layer's lines) puts the view's current
                // item back to 0; the owner's line stays the current one.
                onModelChanged: currentIndex = Qt.binding(function() { return control.lineIndex })
                contentWidth: Math.max(width, widestLine)
                highlightFollowsCurrentItem: true
                highlightMoveDuration: 0
                highlight: Rectangle {
                    objectName: "currentLineMark"
                    radius: 5
                    color: "lightblue"
                }

                delegate: Rectangle {
                    id: line
                    readonly property bool current: index === control.lineIndex
                    width: lineText.implicitWidth + 10
                    height: 20
                    color: lineArea.pressed ? "#454545" : "transparent"

                    Text {
                        id: lineText
                        objectName: "lineText"
                        x: 5
                        y: 1
                        text: modelData !== undefined ? modelData : ""
                        wrapMode: Text.WrapAnywhere
                        color: line.current ? "red" : Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 14
                    }

                    MouseArea {
                        id: lineArea
                        anchors.fill: parent
                        onDoubleClicked: control.doubleClickItem(index)
                    }

                    Component.onCompleted: {
                        if (width > list.widestLine)
                            list.widestLine = width
                    }
                }
            }
        }
    }
}
