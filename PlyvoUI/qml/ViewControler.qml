// SPDX-License-Identifier: MIT
// Mouse handling of the view cube: the right button orbits the camera about
// its view centre, both buttons together zoom; the left button alone and the
// wheel do nothing. Every move is announced first with sigViewControl().
import QtQuick 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Input 2.15

Entity {
    id: control

    property Camera camera
    property real dt: 0.001
    property real linearSpeed: 1
    property real lookSpeed: 500
    property real zoomLimit: 0.16
    property bool mouseEnabled: true

    property real _lastX: 0
    property real _lastY: 0

    signal sigViewControl()

    function setEnabled(isEnable) {
        mouseEnabled = !!isEnable
    }

    function _pressed(x, y) {
        _lastX = x
        _lastY = y
    }

    function _moved(x, y, buttons) {
        sigViewControl()
        if (!mouseEnabled || !camera)
            return
        var left = (buttons & MouseEvent.LeftButton) !== 0
        var right = (buttons & MouseEvent.RightButton) !== 0
        if (right && !left) {
            var pan = -(x - _lastX) * dt * lookSpeed
            var tilt = (y - _lastY) * dt * lookSpeed
            if (pan !== 0)
                camera.panAboutViewCenter(pan, Qt.vector3d(0, 1, 0))
            if (tilt !== 0)
                camera.tiltAboutViewCenter(tilt)
        } else if (right && left) {
            zoom((y - _lastY) * dt * linearSpeed)
        } else {
            return
        }
        _lastX = x
        _lastY = y
    }

    // Moves the camera along its view direction, towards the view centre for
    // a positive amount. Zooming in stops at zoomLimit from the centre, so the
    // camera never reaches or crosses it.
    function zoom(amount) {
        if (!camera || amount === 0 || !isFinite(amount))
            return
        var offset = camera.position.minus(camera.viewCenter)
        var distance = offset.length()
        if (distance <= 0)
            return
        var target = distance - amount
        if (amount > 0) {
            if (distance < zoomLimit)
                return
            target = Math.max(zoomLimit, target)
            if (target === distance)
                return
        }
        camera.position = camera.viewCenter.plus(offset.times(target / distance))
    }

    MouseDevice {
        id: mouseDevice
        sensitivity: 0.001
    }

    MouseHandler {
        id: mouseHandler
        sourceDevice: mouseDevice
        onPressed: control._pressed(mouse.x, mouse.y)
        onPositionChanged: control._moved(mouse.x, mouse.y, mouse.buttons)
    }

    components: [mouseHandler]
}
