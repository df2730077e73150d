// SPDX-License-Identifier: MIT
// The work-area grid at 660 x 660 px (220 mm).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Rectangle {
    implicitWidth: 700
    implicitHeight: 700
    color: Constants.themeColor
    Second.LaserGrid { x: 20; y: 20; width: 660; height: 660 }
}
