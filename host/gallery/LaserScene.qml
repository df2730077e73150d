// SPDX-License-Identifier: MIT
// The laser canvas on the host's controller at zoom 1.5, showing the top
// right of the 300 mm grid: a selected text, a rotated ellipse, a rectangle
// across the edge (out of range, red), a busy picture and a path.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: fixture
    property bool galleryReady: false
    implicitWidth: 1400
    implicitHeight: 1000
    color: Constants.themeColor

    LaserScene {
        id: scene
        anchors.fill: parent
        winWidth: 1400
        winHeight: 1000
    }

    // Geometry in millimetres from the grid's bottom-left corner, y up.
    function place(obj, x, y, w, h, r) {
        hostLaser.setObjectGeometry(obj, x, y, w, h, r)
    }
    function add(kind, x, y, w, h, r) {
        var obj = scene.drawPanel.createSharp(0, 0, 0, 0, kind)
        obj.width = w * 3
        obj.height = h * 3
        obj.opacity = 1
        obj.selected = false
        hostLaser.addDragRectObject(obj, kind)
        place(obj, x, y, w, h, r)
        return obj
    }

    Component.onCompleted: {
        hostLaser.clear()
        scene.control = hostLaser
        hostLaser.attachScene(scene)
        add(1, 270, 200, 50, 30, 0)
        add(2, 170, 200, 50, 30, 30)
        add(4, 160, 150, 40, 25, 0)
        hostLaser.openImage(hostLaser.samplePictures[1])
        var img = scene.drawPanel.currentSel
        place(img, 215, 120, 60, 40, 0)
        img.selected = false
        img.setAnimation(true)
        scene.drawPanel.currentSharp = 5
        var text = scene.drawPanel.createSharp(0, 0, 0, 0, 5)
        scene.drawPanel.currentSharp = 0
        text.opacity = 1
        text.text = "Plyvo laser"
        hostLaser.addDragRectObject(text, 5)
        place(text, 200, 250, 0, 0, 0)
        scene.drawPanel.objectSelected(text)
        scene.scaleCanvas(1.5)
    }
    // Once the fixture has its final size: bring the top right of the grid
    // to the middle of the view, then let the grid paint.
    Timer {
        id: settle
        interval: 300
        running: true
        repeat: true
        onTriggered: {
            if (scene.contentItem.x === -(scene.width * 100) / 2 + scene.winWidth / 2) {
                scene.contentItem.x -= 200 * 1.5
                scene.contentItem.y += 200 * 1.5
            } else {
                fixture.galleryReady = true
                stop()
            }
        }
    }
    Component.onDestruction: {
        hostLaser.attachScene(null)
        hostLaser.clear()
    }
}
