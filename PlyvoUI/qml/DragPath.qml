// SPDX-License-Identifier: MIT
// A path object of the canvas, made by the host: drawn as its bounding box.
import QtQuick 2.15
import PlyvoUI 1.0

DragFrame {
    id: control
    dragType: "path"

    Rectangle {
        objectName: "pathFill"
        anchors.fill: parent
        antialiasing: true
        color: control.hasError ? "#FF8080" : "#BFD7E4"
        border.width: 1
        border.color: Constants.textColor
    }
}
