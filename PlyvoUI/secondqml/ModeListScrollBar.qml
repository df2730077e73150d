// SPDX-License-Identifier: MIT
// A cyan scroll bar that thickens while it can be grabbed.
import QtQuick 2.15
import QtQuick.Controls 2.15

ScrollBar {
    id: control
    readonly property real thickness: interactive ? 10 : 2

    hoverEnabled: true
    implicitWidth: orientation === Qt.Vertical ? thickness : 100
    implicitHeight: orientation === Qt.Vertical ? 100 : thickness

    contentItem: Rectangle {
        implicitWidth: control.thickness
        implicitHeight: control.thickness
        radius: control.thickness / 2
        color: control.pressed ? Qt.darker("darkCyan", 1.2)
                               : control.hovered ? Qt.lighter("darkCyan", 1.2) : "darkCyan"
        visible: control.policy === ScrollBar.AlwaysOn || control.size < 1.0
    }

    background: Rectangle {
        implicitWidth: control.thickness
        implicitHeight: control.thickness
        color: "white"
    }
}
