// SPDX-License-Identifier: MIT
// A picture shown through a rounded mask (a circle by default).
import QtQuick 2.15
import QtGraphicalEffects 1.15

Rectangle {
    id: control
    property var img_src: ""
    property var radiusImg: width / 2
    property var isPreserveAspectCrop: false

    color: "transparent"
    radius: radiusImg

    Image {
        id: picture
        anchors.fill: parent
        visible: false
        source: control.img_src ? control.img_src : ""
        fillMode: control.isPreserveAspectCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        asynchronous: true
        mipmap: true
        cache: false
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        visible: false
        radius: control.radiusImg
        antialiasing: true
    }

    OpacityMask {
        anchors.fill: parent
        visible: picture.status === Image.Ready
        source: picture
        maskSource: mask
    }
}
