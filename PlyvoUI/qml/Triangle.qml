// SPDX-License-Identifier: MIT
// The left-pointing pointer that joins a tool-bar button to its pop-up.
import QtQuick 2.15

Canvas {
    id: control
    property color triangleColor: "#474747"
    property color borderColor: "#00000000"
    property var hideEdge: false

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onTriangleColorChanged: requestPaint()
    onBorderColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.beginPath()
        ctx.moveTo(0, height / 2)
        ctx.lineTo(width, 0)
        ctx.lineTo(width, height)
        ctx.closePath()
        ctx.fillStyle = triangleColor
        ctx.fill()
        ctx.lineWidth = 1
        ctx.strokeStyle = borderColor
        ctx.stroke()
    }

    // Covers the base so it merges with the panel it touches.
    Rectangle {
        x: control.width - 1
        y: 1
        width: 2
        height: Math.max(0, control.height - 2)
        color: control.triangleColor
        visible: !!control.hideEdge
    }
}
