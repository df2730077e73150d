// SPDX-License-Identifier: MIT
// A desktop-style tree view whose scroll bars are two thin Controls 2 bars:
// the vertical one always on at the right edge, the horizontal one at the
// bottom whenever the content is wider than the view. Owners switch the
// view's own vertical bar off.
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15 as Controls
import PlyvoUI 1.0
import "../qml/ControlStyle.js" as ControlStyle

Classic.TreeView {
    id: control
    Accessible.role: Accessible.Tree
    Accessible.name: qsTr("Models")

    property alias vpolicy: verticalBar.policy
    readonly property alias verticalBar: verticalBar
    readonly property alias horizontalBar: horizontalBar

    readonly property real _contentWidth: flickableItem ? flickableItem.contentWidth : 0
    readonly property real _contentHeight: flickableItem ? flickableItem.contentHeight : 0

    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

    Controls.ScrollBar {
        id: verticalBar
        objectName: "treeVerticalBar"
        parent: control
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 10
        orientation: Qt.Vertical
        policy: Controls.ScrollBar.AlwaysOn
        active: hovered || pressed
        hoverEnabled: true
        size: control._contentHeight > 0 ? Math.min(1, control.height / control._contentHeight) : 1
        contentItem: Rectangle {
            implicitWidth: 10
            radius: 5
            color: ControlStyle.backgroundColor(verticalBar.pressed, verticalBar.hovered, Constants.treeItemColor_pressed,
                                                Qt.lighter(Constants.treeItemColor_pressed, 1.2),
                                                Qt.darker(Constants.treeItemColor_pressed, 1.2))
        }
        onPositionChanged: {
            var flick = control.flickableItem
            if (!flick)
                return
            var y = flick.originY + position * control._contentHeight
            if (Math.abs(flick.contentY - y) > 0.5)
                flick.contentY = y
        }
    }

    Controls.ScrollBar {
        id: horizontalBar
        objectName: "treeHorizontalBar"
        parent: control
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: control.width - verticalBar.width
        height: 10
        orientation: Qt.Horizontal
        policy: Controls.ScrollBar.AlwaysOn
        visible: control.flickableItem ? control._contentWidth > control.flickableItem.width : false
        active: hovered || pressed
        hoverEnabled: true
        size: control._contentWidth > 0 ? Math.min(1, control.width / control._contentWidth) : 1
        contentItem: Rectangle {
            implicitHeight: 10
            radius: 5
            color: ControlStyle.backgroundColor(horizontalBar.pressed, horizontalBar.hovered, Constants.treeItemColor_pressed,
                                                Qt.lighter(Constants.treeItemColor_pressed, 1.2),
                                                Qt.darker(Constants.treeItemColor_pressed, 1.2))
        }
        onPositionChanged: {
            var flick = control.flickableItem
            if (!flick)
                return
            var x = flick.originX + position * control._contentWidth
            if (Math.abs(flick.contentX - x) > 0.5)
                flick.contentX = x
        }
    }

    function _followContentY() {
        var flick = control.flickableItem
        if (flick && control._contentHeight > 0)
            verticalBar.position = (flick.contentY - flick.originY) / control._contentHeight
    }
    function _followContentX() {
        var flick = control.flickableItem
        if (flick && control._contentWidth > 0)
            horizontalBar.position = (flick.contentX - flick.originX) / control._contentWidth
    }

    // Rows added or removed change the content size under an unchanged
    // position: the bars follow that too.
    on_ContentHeightChanged: _followContentY()
    on_ContentWidthChanged: _followContentX()

    Connections {
        target: control.flickableItem
        function onContentYChanged() { control._followContentY() }
        function onContentXChanged() { control._followContentX() }
    }
}
