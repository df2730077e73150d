// SPDX-License-Identifier: MIT
// A 2-px separator line: horizontal when the item is wider than high,
// otherwise vertical.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    readonly property bool horizontal: width > height

    Rectangle {
        anchors.centerIn: parent
        width: control.horizontal ? control.width : 2
        height: control.horizontal ? 2 : control.height
        color: Constants.splitLineColor
    }
}
