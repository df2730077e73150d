// SPDX-License-Identifier: MIT
// A scroll view whose two scroll bars are always on and light up together.
import QtQuick 2.15
import QtQuick.Controls 2.15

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
