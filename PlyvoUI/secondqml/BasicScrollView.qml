// SPDX-License-Identifier: MIT
// A scroll view whose two scroll bars are always on and light up together.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../qml/ControlStyle.js" as ControlStyle

ScrollView {
    id: control
    property int verticalWidth: 10
    property int horizontalHeight: 10
    property alias vpolicy: vbar.policy
    property alias hpolicy: hbar.policy
    property alias vPosition: vbar.position
    readonly property alias hSize: hbar.size
    readonly property alias vSize: vbar.size
    readonly property alias hPosition: hbar.position

    function setVScrollBarPosition(value) {
        vbar.position = value
    }

    // Scrolls the view so that the control the keyboard moved to, when it
    // lies inside the view, is in sight (Tab through a long form). A click
    // never scrolls.
    function showFocusedControl() {
        var window = control.Window.window
        var item = window ? window.activeFocusItem : null
        var flick = control.contentItem
        if (!item || !flick || flick.contentY === undefined || !ControlStyle.isInside(item, flick.contentItem))
            return
        if (!ControlStyle.keyboardFocus(item.activeFocus, item.focusReason))
            return
        var top = item.mapToItem(flick.contentItem, 0, 0).y
        var y = flick.contentY
        if (top < y)
            y = top
        else if (top + item.height > y + flick.height)
            y = top + item.height - flick.height
        flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
    }

    // Held in a property, not as a child: children of a scroll view are its
    // content.
    readonly property Connections _focusFollower: Connections {
        target: control.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() { control.showFocusedControl() }
    }

    ScrollBar.vertical: ScrollBar {
        id: vbar
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        width: control.verticalWidth
        height: control.availableHeight
        policy: ScrollBar.AlwaysOn
        active: control.ScrollBar.horizontal.active
    }

    ScrollBar.horizontal: ScrollBar {
        id: hbar
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        height: control.horizontalHeight
        policy: ScrollBar.AlwaysOn
        active: control.ScrollBar.vertical.active
    }
}
