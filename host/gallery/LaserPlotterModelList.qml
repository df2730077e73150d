// SPDX-License-Identifier: MIT
// LaserPlotterModelList with four objects, two of them checked.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    width: 260
    height: 140
    color: Constants.treeBackgroundColor
    LaserPlotterModelList {
        x: 10
        y: 10
        width: 238
        height: 120
        mode: ListModel {
            ListElement { name: "Image1" }
            ListElement { name: "Text2" }
            ListElement { name: "Rectangle3" }
            ListElement { name: "Ellipse4" }
        }
        Component.onCompleted: indexArray = [0, 2]
    }
}
