// SPDX-License-Identifier: MIT
// A picture of the canvas: normal, selected, warning, both, busy.
import QtQuick 2.15

CanvasObjectStates {
    kind: "DragImage"
    withBusy: true
    extra: ({ imageurl: "qrc:/host/data/pictures/sun.png" })
    property bool galleryReady: false
    Timer { interval: 600; running: true; onTriggered: parent.galleryReady = true }
}
