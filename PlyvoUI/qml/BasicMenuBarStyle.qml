// SPDX-License-Identifier: MIT
// The title bar's menu bar: a BasicMenuBarItemStyle entry per menu and a
// 1-px line along the bottom edge.
import QtQuick 2.15
import QtQuick.Controls 2.15

MenuBar {
    id: control

    property color borderColor: "black"

    signal barItemTriggered()

    implicitHeight: 25

    delegate: BasicMenuBarItemStyle {
        topPadding: 5
        height: control.height
        onTriggered: {
            console.log("BasicMenuBarItemStyle")
            control.barItemTriggered()
        }
    }

    background: Item {
        implicitHeight: 25

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: control.borderColor
        }
    }
}
