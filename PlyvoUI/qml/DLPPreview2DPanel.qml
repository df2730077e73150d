// SPDX-License-Identifier: MIT
// The host's 2D slice picture of a resin print, zoomed with the wheel about
// its centre and dragged with the mouse.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    readonly property alias imageItem: image
    readonly property alias imageArea: area
    readonly property alias imageScale: image.scale

    // Reloads the picture of the host's image provider. Clearing and setting
    // the source in one call replaces the picture without an empty frame.
    function updatePrevImg() {
        image.source = ""
        image.source = "image://imgProvider"
    }

    // The drag limits of the unscaled top-left position for the current scale.
    function _updateDragLimits() {
        var w = image.width, h = image.height, s = image.scale
        var W = area.width, H = area.height
        var dx = w * (s - 1) / 2, dy = h * (s - 1) / 2
        if (w * s > W) {
            dragArea.drag.minimumX = W - w - dx
            dragArea.drag.maximumX = dx
        } else {
            dragArea.drag.minimumX = dx
            dragArea.drag.maximumX = (W - w * s) + dx
        }
        if (h * s > H) {
            dragArea.drag.minimumY = H - h - dy
            dragArea.drag.maximumY = dy
        } else {
            dragArea.drag.minimumY = dy
            dragArea.drag.maximumY = (H - h * s) + dy
        }
    }

    width: parent ? parent.width : 512
    height: parent ? parent.height : 300

    Item {
        id: area
        objectName: "imageArea"
        width: control.width - 20
        height: control.height - 10
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        clip: true

        Image {
            id: image
            objectName: "layerImage"
            width: area.width
            height: area.width * 144 / 256
            x: 0
            y: (area.height - height) / 2
            smooth: false
            cache: false
            fillMode: Image.Stretch
            source: "image://imgProvider"
        }

        MouseArea {
            id: dragArea
            objectName: "dragArea"
            anchors.fill: parent
            drag.target: image
            onWheel: {
                if (wheel.angleDelta.y === 0) {
                    wheel.accepted = true
                    return
                }
                if (wheel.angleDelta.y > 0)
                    image.scale = image.scale / 0.9
                else
                    image.scale = image.scale * 0.9
                control._updateDragLimits()
            }
        }
    }
}
