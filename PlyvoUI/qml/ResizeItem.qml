// SPDX-License-Identifier: MIT
// The resizing border of the frameless main window (the host's
// `standaloneWindow`): eight zones along the edges and corners, above
// everything else, and a centre area that moves a windowed window.
import QtQuick 2.15
import QtQuick.Window 2.15

Item {
    id: control

    property int enableSize: 4
    property bool isPressed: false
    property point customPoint: Qt.point(0, 0)
    // The window it acts on; the host's global by default.
    property var targetWindow: typeof standaloneWindow !== "undefined" ? standaloneWindow : null

    z: 1000

    function windowed() {
        var w = targetWindow
        return !!w && w.visibility !== Window.Maximized && w.visibility !== Window.FullScreen
    }

    function positionChange(newPosition, directX, directY) {
        var w = targetWindow
        if (!isPressed || !w)
            return
        // A maximised window keeps its size: the title bar would only put it back.
        if (!windowed())
            return
        var dx = newPosition.x - customPoint.x
        var dy = newPosition.y - customPoint.y
        var newWidth = directX >= 0 ? w.width + dx : w.width - dx
        var newHeight = directY >= 0 ? w.height + dy : w.height - dy
        if (newWidth < w.minimumWidth) {
            if (directX < 0)
                w.x += w.width - w.minimumWidth
            w.width = w.minimumWidth
        } else {
            w.width = newWidth
            if (directX < 0)
                w.x += dx
        }
        if (newHeight < w.minimumHeight) {
            if (directY < 0)
                w.y += w.height - w.minimumHeight
            w.height = w.minimumHeight
        } else {
            w.height = newHeight
            if (directY < 0)
                w.y += dy
        }
    }

    // The centre: moves the window while it is windowed.
    MouseArea {
        id: centre
        objectName: "resizeCentre"
        anchors.fill: parent
        anchors.margins: control.enableSize
        cursorShape: Qt.ArrowCursor
        acceptedButtons: Qt.NoButton
        property point pressPos: Qt.point(0, 0)
    }

    Repeater {
        model: [
            // name, cursor, directX, directY, passes x, passes y
            { n: "topLeft", c: Qt.SizeFDiagCursor, dx: -1, dy: -1, mx: true, my: true },
            { n: "top", c: Qt.SizeVerCursor, dx: 1, dy: -1, mx: false, my: true },
            { n: "topRight", c: Qt.SizeBDiagCursor, dx: 1, dy: -1, mx: true, my: true },
            { n: "left", c: Qt.SizeHorCursor, dx: -1, dy: 1, mx: true, my: false },
            { n: "right", c: Qt.SizeHorCursor, dx: 1, dy: 1, mx: true, my: false },
            { n: "bottomLeft", c: Qt.SizeBDiagCursor, dx: -1, dy: 1, mx: true, my: true },
            { n: "bottom", c: Qt.SizeVerCursor, dx: 1, dy: 1, mx: false, my: true },
            { n: "bottomRight", c: Qt.SizeFDiagCursor, dx: 1, dy: 1, mx: true, my: true }
        ]
        MouseArea {
            objectName: "resize_" + modelData.n
            readonly property bool leftSide: modelData.dx < 0 && modelData.mx
            readonly property bool topSide: modelData.dy < 0 && modelData.my
            readonly property bool rightSide: modelData.dx > 0 && modelData.mx
            readonly property bool bottomSide: modelData.dy > 0 && modelData.my
            x: leftSide ? 0 : (rightSide ? control.width - control.enableSize : control.enableSize)
            y: topSide ? 0 : (bottomSide ? control.height - control.enableSize : control.enableSize)
            width: modelData.mx ? control.enableSize : control.width - 2 * control.enableSize
            height: modelData.my ? control.enableSize : control.height - 2 * control.enableSize
            z: 1
            enabled: control.windowed()
            hoverEnabled: enabled
            cursorShape: modelData.c
            onPressed: {
                control.isPressed = true
                control.customPoint = Qt.point(mouse.x, mouse.y)
            }
            onReleased: control.isPressed = false
            onCanceled: control.isPressed = false
            onPositionChanged: {
                if (!pressed)
                    return
                var p = Qt.point(modelData.mx ? mouse.x : control.customPoint.x,
                                 modelData.my ? mouse.y : control.customPoint.y)
                control.positionChange(p, modelData.dx, modelData.dy)
            }
        }
    }
}
