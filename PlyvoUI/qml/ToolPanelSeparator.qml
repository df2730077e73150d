// SPDX-License-Identifier: MIT
// The section separator of the editing panels: a 2 px line whose top pixel
// row is drawn in the darker colour.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property real lineY: 0
    property real panelWidth: parent ? parent.width : 0

    x: 15
    width: panelWidth - 30
    height: 2 + lineY

    Rectangle {
        y: control.lineY
        width: parent.width
        height: 2
        color: Constants.splitLineColor
    }
    Rectangle {
        y: control.lineY
        width: parent.width
        height: 1
        color: Constants.splitLineColorDark
    }
}
