// SPDX-License-Identifier: MIT
// The benchmark's window: the laser canvas on the host's controller.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Window {
    id: window
    width: 1600
    height: 900
    visible: false
    readonly property alias scene: scene

    LaserScene {
        id: scene
        anchors.fill: parent
        winWidth: window.width
        winHeight: window.height
    }

    // Objects of every kind but pictures, spread over the grid (mm).
    function populate(count) {
        var kinds = [1, 2, 4, 5]
        var columns = 24
        for (var i = 0; i < count; ++i) {
            var kind = kinds[i % kinds.length]
            if (kind === 5)
                scene.drawPanel.currentSharp = 5
            var obj = scene.drawPanel.createSharp(0, 0, 0, 0, kind)
            scene.drawPanel.currentSharp = 0
            obj.opacity = 1
            obj.selected = false
            if (kind === 5)
                obj.fontsize = 14
            else {
                obj.width = 45
                obj.height = 30
            }
            scene.control.addDragRectObject(obj, kind)
            scene.control.setObjectGeometry(obj, 5 + (i % columns) * 24, 5 + Math.floor(i / columns) * 24, 15, 10, (i * 7) % 360)
        }
    }
}
