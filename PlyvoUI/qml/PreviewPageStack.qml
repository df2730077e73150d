// SPDX-License-Identifier: MIT
// Pages on top of each other, only the current one shown (each page keeps
// its own position and size, unlike a layout).
import QtQuick 2.15

Item {
    id: control
    property int currentIndex: 0
    readonly property int count: children.length

    function _show() {
        for (var i = 0; i < children.length; ++i)
            children[i].visible = i === currentIndex
    }
    onCurrentIndexChanged: _show()
    onChildrenChanged: _show()
    Component.onCompleted: _show()
}
