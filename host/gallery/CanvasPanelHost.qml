// SPDX-License-Identifier: MIT
// Not a component picture: the stand-in controller and canvas objects that
// the laser and plotter panel fixtures share.
import QtQuick 2.15

Item {
    id: host
    property var kinds: ["image", "text", "rect"]
    property var objects: []
    property point origin: Qt.point(0, 900)
    width: 900
    height: 900

    function selectObject(i) { return i >= 0 && i < objects.length ? objects[i] : null }
    function selectMulObject(a) {}
    function clearSelectAllObject() {}
    function genLaserGcode() {}
    function objectChanged() {}
    function getFontFamilys() { return ["Source Han Sans CN Normal", "DejaVu Sans", "DejaVu Serif"] }

    property ListModel model: ListModel {}
    Component {
        id: objectComp
        QtObject {
            property string dragType: "rect"
            property real x: 90
            property real y: 600
            property real width: 150
            property real height: 90
            property real rotation: 0
            property real z: 1
            property bool hasError: false
            property var imageName: "sun.png"
            property var imageW: 320
            property var imageH: 240
            property var threshold: 127
            property var densityValue: 9
            property var reverse: false
            property var originalShow: true
            property var contrastValue: 50
            property var brightnessValue: 60
            property var whiteValue: 255
            property var filpModelValue: 1
            property string text: "Plyvo"
            property string fontfamily: "DejaVu Sans"
            property real fontsize: 30
            property string fontstyle: ""
        }
    }
    Component.onCompleted: {
        var list = []
        for (var i = 0; i < kinds.length; ++i) {
            list.push(objectComp.createObject(host, { dragType: kinds[i], z: i + 1 }))
            model.append({ name: ({ image: "Image", text: "Text", rect: "Rectangle" })[kinds[i]] + (i + 1) })
        }
        objects = list
    }
}
