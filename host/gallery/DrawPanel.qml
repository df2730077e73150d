// SPDX-License-Identifier: MIT
// The drawing panel with a rectangle being drawn (pale, no handles), a
// finished selected ellipse and a plain text.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Rectangle {
    implicitWidth: 700
    implicitHeight: 400
    color: Constants.themeColor
    Second.DrawPanel {
        id: panel
        anchors.fill: parent
        Component.onCompleted: {
            var drawing = createSharp(40, 200, 0, 0, Second.DrawPanel.RECT)
            drawing.width = 160
            drawing.height = 110
            var ellipse = createSharp(300, 160, 0, 0, Second.DrawPanel.ELIPSE)
            ellipse.width = 150
            ellipse.height = 100
            ellipse.opacity = 1
            objectSelected(ellipse)
            currentSharp = Second.DrawPanel.TEXT
            var text = createSharp(480, 40, 0, 0, Second.DrawPanel.TEXT)
            currentSharp = Second.DrawPanel.NONE
            text.opacity = 1
            text.selected = false
        }
    }
}
