// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

// A window with the view cube (withCube) or the same window without it.
Window {
    id: window
    property bool withCube: true
    readonly property var cube: loader.item
    property int reports: 0
    property real minDistance: 1e9
    width: 400
    height: 300
    color: "#3a3b3d"

    // A moving mark so that a window without the cube draws frames too.
    Rectangle { id: mark; width: 8; height: 8; color: "#1e9be2" }
    function tick(i) { mark.x = i % 300 }

    Loader {
        id: loader
        active: window.withCube
        x: 260; y: 20; width: 120; height: 120
        sourceComponent: CameraPosViewBtn {
            onSetViewShow: {
                window.reports++
                window.minDistance = Math.min(window.minDistance, posion.length())
            }
        }
    }
    function push(i) {
        var a = i * 0.02
        cube.cameraChaged(Qt.vector3d(Math.sin(a), -Math.cos(a), 0.5), Qt.vector3d(0, 0, 1))
    }
    function startSwing() {
        reports = 0
        minDistance = 1e9
        cube.cameraChaged(Qt.vector3d(0, -1, 0), Qt.vector3d(0, 0, 1))
        cube.viewer.cube.changeShowPos(3, 4)
    }
    function swinging() { return cube.viewer.swinging }
}
