// SPDX-License-Identifier: MIT
// An ellipse of the laser and plotter canvas, inside its box.
import QtQuick 2.15
import QtQuick.Shapes 1.15
import PlyvoUI 1.0

DragFrame {
    id: control
    dragType: "ellipse"

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: control.selected === true ? 1 : 0
        border.color: Constants.textColor
    }
    Shape {
        objectName: "ellipseShape"
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            objectName: "ellipsePath"
            fillColor: control.hasError ? "#FF8080" : "#BFD7E4"
            strokeColor: Constants.textColor
            strokeWidth: 1
            PathAngleArc {
                centerX: control.width / 2
                centerY: control.height / 2
                radiusX: Math.max(0, control.width / 2 - 2)
                radiusY: Math.max(0, control.height / 2 - 2)
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
}
