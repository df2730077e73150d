// SPDX-License-Identifier: MIT
// The work-area grid of the laser and plotter canvas: one line every 30 px
// (10 mm), the axes along the bottom and left edges, the origin dot at the
// bottom-left corner and the axis labels. It takes no input.
import QtQuick 2.15

Item {
    id: control

    property real wgrid: 30
    property real gridLineWidth: 0.2756410256410256
    property color gridColor: "#5a5a5a"
    property color xAxisColor: "#FF1D38"
    property color yAxisColor: "#22AC38"
    // How many times the canvas has been painted (benchmarks read it).
    readonly property int paintCount: canvas.paintCount

    // The label texts along an axis of the given length: 10 per grid cell.
    function axisLabels(length) {
        var labels = []
        for (var at = wgrid, n = 10; at < length; at += wgrid, n += 10)
            labels.push(String(n))
        return labels
    }
    function repaint() {
        if (canvas.visible && canvas.available)
            canvas.getContext("2d").reset()
        canvas.requestPaint()
    }
    function clear() {
        repaint()
    }

    width: 1024
    height: 800

    Canvas {
        id: canvas
        objectName: "gridCanvas"
        property int paintCount: 0
        anchors.fill: parent
        antialiasing: true
        renderStrategy: Canvas.Cooperative
        // A canvas made before it had a window paints once it can.
        onAvailableChanged: {
            if (available)
                requestPaint()
        }

        onPaint: {
            paintCount += 1
            var ctx = getContext("2d")
            var w = width
            var h = height
            var step = control.wgrid
            ctx.reset()
            ctx.lineWidth = control.gridLineWidth
            ctx.strokeStyle = control.gridColor
            ctx.beginPath()
            for (var gx = step; gx < w; gx += step) {
                ctx.moveTo(gx, 0)
                ctx.lineTo(gx, h)
            }
            for (var gy = step; gy < h; gy += step) {
                ctx.moveTo(0, h - gy)
                ctx.lineTo(w, h - gy)
            }
            ctx.stroke()

            ctx.lineWidth = 2
            ctx.setLineDash([5, 5])
            ctx.strokeStyle = control.xAxisColor
            ctx.beginPath()
            ctx.moveTo(0, h)
            ctx.lineTo(w, h)
            ctx.stroke()
            ctx.strokeStyle = control.yAxisColor
            ctx.beginPath()
            ctx.moveTo(0, h)
            ctx.lineTo(0, 0)
            ctx.stroke()
            ctx.setLineDash([])

            ctx.beginPath()
            ctx.arc(0, h, 5, 0, 2 * Math.PI)
            ctx.fillStyle = "#4c4c4c"
            ctx.fill()
            ctx.lineWidth = 1
            ctx.strokeStyle = control.yAxisColor
            ctx.stroke()

            ctx.font = "12px sans-serif"
            ctx.fillStyle = control.yAxisColor
            var labels = control.axisLabels(h)
            for (var i = 0; i < labels.length; ++i)
                ctx.fillText(labels[i], 10, h - (i + 1) * step + 6)
            ctx.fillStyle = control.xAxisColor
            labels = control.axisLabels(w)
            for (var k = 0; k < labels.length; ++k)
                ctx.fillText(labels[k], (k + 1) * step - 8, h - 10)
        }
    }

    // The grid never takes a press, a move or a release.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: mouse.accepted = false
        onReleased: mouse.accepted = false
        onPositionChanged: mouse.accepted = false
    }
}
