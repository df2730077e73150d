// SPDX-License-Identifier: MIT
// The resizing border of the frameless window, on a fake window: each of
// the eight zones grows the window, a shrink stops at the minimum with the
// opposite edge kept, and a maximised window is left alone.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: windowComponent
        QtObject {
            property real x: 100
            property real y: 100
            property real width: 600
            property real height: 400
            property real minimumWidth: 300
            property real minimumHeight: 200
            property int visibility: Window.Windowed
        }
    }
    Component {
        id: resizeComponent
        ResizeItem { anchors.fill: parent }
    }

    TestCase {
        name: "ResizeItem"
        when: windowShown

        function make(win) {
            var item = createTemporaryObject(resizeComponent, root, { targetWindow: win })
            verify(item)
            return item
        }

        // A drag of 10 px outwards in each zone; x/y only move for the left/top sides.
        function test_grow_data() {
            return [
                { tag: "topLeft", dx: -10, dy: -10, w: 610, h: 410, x: 90, y: 90 },
                { tag: "top", dx: -10, dy: -10, w: 600, h: 410, x: 100, y: 90 },
                { tag: "topRight", dx: 10, dy: -10, w: 610, h: 410, x: 100, y: 90 },
                { tag: "left", dx: -10, dy: -10, w: 610, h: 400, x: 90, y: 100 },
                { tag: "right", dx: 10, dy: 10, w: 610, h: 400, x: 100, y: 100 },
                { tag: "bottomLeft", dx: -10, dy: 10, w: 610, h: 410, x: 90, y: 100 },
                { tag: "bottom", dx: 10, dy: 10, w: 600, h: 410, x: 100, y: 100 },
                { tag: "bottomRight", dx: 10, dy: 10, w: 610, h: 410, x: 100, y: 100 }
            ]
        }
        function test_grow(data) {
            var win = createTemporaryObject(windowComponent, root)
            var item = make(win)
            var zone = findChild(item, "resize_" + data.tag)
            verify(zone)
            mousePress(zone, 2, 2)
            compare(item.isPressed, true)
            mouseMove(zone, 2 + data.dx, 2 + data.dy)
            mouseRelease(zone, 2 + data.dx, 2 + data.dy)
            compare(item.isPressed, false)
            compare(win.width, data.w)
            compare(win.height, data.h)
            compare(win.x, data.x)
            compare(win.y, data.y)
        }

        function test_shrinkBelowMinimum_data() {
            return [
                { tag: "from the left", dirX: -1, dirY: 1, move: Qt.point(400, 0), w: 300, h: 400, x: 400, y: 100 },
                { tag: "from the right", dirX: 1, dirY: 1, move: Qt.point(-400, 0), w: 300, h: 400, x: 100, y: 100 },
                { tag: "from the top", dirX: 1, dirY: -1, move: Qt.point(0, 300), w: 600, h: 200, x: 100, y: 300 },
                { tag: "from the bottom", dirX: 1, dirY: 1, move: Qt.point(0, -300), w: 600, h: 200, x: 100, y: 100 }
            ]
        }
        function test_shrinkBelowMinimum(data) {
            var win = createTemporaryObject(windowComponent, root)
            var item = make(win)
            var right = win.x + win.width
            var bottom = win.y + win.height
            item.isPressed = true
            item.customPoint = Qt.point(0, 0)
            item.positionChange(data.move, data.dirX, data.dirY)
            compare(win.width, data.w)
            compare(win.height, data.h)
            compare(win.x, data.x)
            compare(win.y, data.y)
            // The opposite edge stays where it was.
            if (data.dirX < 0)
                compare(win.x + win.width, right)
            if (data.dirY < 0)
                compare(win.y + win.height, bottom)
        }

        function test_notPressedDoesNothing() {
            var win = createTemporaryObject(windowComponent, root)
            var item = make(win)
            item.positionChange(Qt.point(50, 50), 1, 1)
            compare(win.width, 600)
        }

        function test_maximisedIsLeftAlone_data() {
            return [
                { tag: "maximised", visibility: Window.Maximized },
                { tag: "full screen", visibility: Window.FullScreen }
            ]
        }
        function test_maximisedIsLeftAlone(data) {
            var win = createTemporaryObject(windowComponent, root, { visibility: data.visibility })
            var item = make(win)
            var zone = findChild(item, "resize_bottomRight")
            compare(zone.enabled, false)
            item.isPressed = true
            item.positionChange(Qt.point(50, 50), 1, 1)
            compare(win.width, 600)
            compare(win.height, 400)
        }
    }
}
