// SPDX-License-Identifier: MIT
// A rectangle of the laser and plotter canvas.
import QtQuick 2.15
import PlyvoUI 1.0

DragFrame {
    id: control
    dragType: "rect"

    Rectangle {
        objectName: "rectFill"
        anchors.fill: parent
        antialiasing: true
        color: control.hasError ? "#FF8080" : "#BFD7E4"
        border.width: 1
        border.color: Constants.textColor
    }
}
