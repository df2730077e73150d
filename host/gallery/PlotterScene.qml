// SPDX-License-Identifier: MIT
// The plotter canvas on the host's controller: the 220 mm grid with a
// selected picture and its tool bar of two tools.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: fixture
    property bool galleryReady: false
    implicitWidth: 1000
    implicitHeight: 800
    color: Constants.themeColor

    PlotterScene {
        id: scene
        anchors.fill: parent
        winWidth: 1000
        winHeight: 800
    }
    Component.onCompleted: {
        hostPlotter.clear()
        scene.control = hostPlotter
        hostPlotter.attachScene(scene)
        hostPlotter.openImage(hostPlotter.samplePictures[2])
    }
    Timer {
        interval: 400
        running: true
        onTriggered: fixture.galleryReady = true
    }
    Component.onDestruction: {
        hostPlotter.attachScene(null)
        hostPlotter.clear()
    }
}
