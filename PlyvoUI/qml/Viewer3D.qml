// SPDX-License-Identifier: MIT
// The scene of the view cube: camera, light, renderer and the cube. It
// either follows the host (isFromCpp true, nothing reported) or is driven by
// the user, and then every camera move is reported with viewChanged.
import QtQuick 2.15
import Qt3D.Core 2.15
import Qt3D.Render 2.15
import Qt3D.Input 2.15
import Qt3D.Extras 2.15
import "CubeGeometry.js" as CubeGeometry

Entity {
    id: viewer

    property var isFromCpp: false
    readonly property alias camera: camera
    readonly property alias cube: cube
    readonly property alias controler: controler
    readonly property alias swinging: swing.running

    // The swing: start and end pose, progress 0 to 1.
    property real _swing: 0
    property vector3d _swingFrom
    property vector3d _swingTo
    property vector3d _swingAxis
    property real _swingAngle: 0

    signal viewChanged(var posion, var upvector)

    function setViewChange(viewDirection, upVector) {
        if (!_usable(viewDirection) || !_usable(upVector)) {
            console.warn("view cube: host camera ignored, direction " + _text(viewDirection) + ", up " + _text(upVector))
            return
        }
        isFromCpp = true
        swing.stop()
        var d = Qt.vector3d(viewDirection.x, viewDirection.y, viewDirection.z).normalized()
        camera.upVector = Qt.vector3d(upVector.x, upVector.z, -upVector.y)
        camera.position = Qt.vector3d(d.x * 30, d.z * 30, -d.y * 30)
    }

    function restView() {
        swing.stop()
        camera.upVector = Qt.vector3d(0, 0.8, -0.8)
        camera.position = Qt.vector3d(0, 20, 20)
        viewChanged(camera.position, camera.upVector)
    }

    // Swings the camera from where it is to targetValue: along the sphere
    // about the view centre, the distance changing evenly on the way, so the
    // camera never passes through the cube.
    function setAnimationTarget(targetValue) {
        swing.stop()
        var from = camera.position
        var to = Qt.vector3d(targetValue.x, targetValue.y, targetValue.z)
        var a = from.normalized()
        var b = to.normalized()
        var cosine = Math.max(-1, Math.min(1, a.dotProduct(b)))
        _swingFrom = from
        _swingTo = to
        _swingAngle = Math.acos(cosine)
        var axis = a.crossProduct(b)
        if (axis.length() < 1e-6) {
            // Straight opposite (or the same way): turn about the end pose's
            // up vector, which is square to the end direction.
            axis = camera.upVector.minus(b.times(camera.upVector.dotProduct(b)))
            if (axis.length() < 1e-6)
                axis = Math.abs(b.x) < 0.9 ? b.crossProduct(Qt.vector3d(1, 0, 0)) : b.crossProduct(Qt.vector3d(0, 1, 0))
        }
        _swingAxis = axis.normalized()
        _swing = 0
        swing.start()
    }

    function setlanguage(langType) { cube.setlangType(langType) }
    function setTheme(themeType) { cube.setThemeType(themeType) }

    function _usable(v) {
        return v !== undefined && v !== null && isFinite(v.x) && isFinite(v.y) && isFinite(v.z)
                && (v.x !== 0 || v.y !== 0 || v.z !== 0)
    }
    function _text(v) {
        return v === undefined || v === null ? String(v) : "(" + v.x + ", " + v.y + ", " + v.z + ")"
    }

    function _swingStep(t) {
        var distance = _swingFrom.length() + (_swingTo.length() - _swingFrom.length()) * t
        if (t >= 1) {
            camera.position = _swingTo
            return
        }
        var a = _swingFrom.normalized()
        var q = Qt.quaternion(Math.cos(_swingAngle * t / 2), _swingAxis.x * Math.sin(_swingAngle * t / 2),
                              _swingAxis.y * Math.sin(_swingAngle * t / 2), _swingAxis.z * Math.sin(_swingAngle * t / 2))
        camera.position = _rotate(q, a).times(distance)
    }
    function _rotate(q, v) {
        // v' = v + 2w(u x v) + 2 u x (u x v), u the vector part of q
        var u = Qt.vector3d(q.x, q.y, q.z)
        var uv = u.crossProduct(v)
        return v.plus(uv.times(2 * q.scalar)).plus(u.crossProduct(uv).times(2))
    }

    function _pieceClicked(type, id) {
        var pose = CubeGeometry.poses[type + ":" + id]
        if (!pose) {
            console.error("view cube: no view for piece type " + type + ", id " + id)
            return
        }
        isFromCpp = false
        camera.upVector = Qt.vector3d(pose.up[0], pose.up[1], pose.up[2])
        setAnimationTarget(Qt.vector3d(pose.position[0], pose.position[1], pose.position[2]))
    }

    on_SwingChanged: if (swing.running) _swingStep(_swing)

    NumberAnimation {
        id: swing
        target: viewer
        property: "_swing"
        from: 0
        to: 1
        duration: 500
        loops: 1
        onFinished: viewer._swingStep(1)
    }

    Camera {
        id: camera
        projectionType: CameraLens.PerspectiveProjection
        fieldOfView: 45
        nearPlane: 0.01
        farPlane: 1000
        position: Qt.vector3d(0, 20, 20)
        upVector: Qt.vector3d(0, 0.8, -0.8)
        viewCenter: Qt.vector3d(0, 0, 0)
        onPositionChanged: {
            if (!viewer.isFromCpp)
                viewer.viewChanged(position, upVector)
        }
    }

    components: [
        RenderSettings {
            // Draw when something changed, not continuously; while a face
            // picture loads, every frame (its arrival alone asks for none).
            renderPolicy: cube.loading ? RenderSettings.Always : RenderSettings.OnDemand
            activeFrameGraph: ForwardRenderer {
                camera: camera
                clearColor: "transparent"
            }
            pickingSettings.pickMethod: PickingSettings.TrianglePicking
        },
        InputSettings {}
    ]

    Entity {
        components: [
            DirectionalLight {
                worldDirection: camera.position.times(-1).normalized()
            }
        ]
    }

    ViewControler {
        id: controler
        camera: camera
        dt: 0.001
        lookSpeed: 180
        linearSpeed: 50
        onSigViewControl: viewer.isFromCpp = false
    }

    Cube3DModel {
        id: cube
        onChangeShowPos: viewer._pieceClicked(type, changeid)
    }
}
