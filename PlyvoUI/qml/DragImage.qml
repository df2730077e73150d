// SPDX-License-Identifier: MIT
// A picture of the laser and plotter canvas, with the image settings the
// panels edit and the host reads when it makes the job.
import QtQuick 2.15
import PlyvoUI 1.0

DragFrame {
    id: control
    dragType: "image"
    handlesShown: control.selected === true

    property var imageurl: ""
    property var imageName: "def"
    property var imageW: 0
    property var imageH: 0
    property var threshold: 127
    property var densityValue: 9
    property var reverse: false
    property var originalShow: false
    property var contrastValue: 50
    property var brightnessValue: 50
    property var whiteValue: 255
    property var filpModelValue: 0
    readonly property alias busy: busyIndicator.visible

    function setAnimation(value) {
        busyIndicator.visible = !!value
    }

    Image {
        objectName: "picture"
        anchors.fill: parent
        source: control.imageurl
        fillMode: Image.Stretch
        mipmap: true
        cache: false
        asynchronous: true
    }
    Rectangle {
        objectName: "warningOverlay"
        anchors.fill: parent
        visible: control.hasError === true
        color: "red"
        opacity: 0.5
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: control.selected === true ? 1 : 0
        border.color: Constants.textColor
    }
    AnimatedImage {
        id: busyIndicator
        objectName: "busyIndicator"
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: false
        playing: visible
        source: "qrc:/UI/photo/loading.gif"
    }
}
