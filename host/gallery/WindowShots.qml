import QtQuick 2.15

// Shows several dialog windows side by side in one picture: each window in
// `windows` is shown, its content grabbed, and the pictures laid out in a
// row with a caption. Used by fixtures of dialogs in more than one state.
Row {
    id: shots
    property var windows: []
    property var captions: []
    property bool galleryReady: false
    property int _done: 0
    spacing: 12
    padding: 8

    Repeater {
        id: images
        model: shots.windows.length
        Column {
            spacing: 4
            property alias source: picture.source
            Image { id: picture; cache: false }
            Text { text: shots.captions[index] || ""; color: "#808080"; font.pixelSize: 12 }
        }
    }

    function _grab(i) {
        if (i >= windows.length) {
            galleryReady = true
            return
        }
        var w = windows[i]
        // A window of its own, not tied to the gallery's window.
        w.transientParent = null
        w.modality = Qt.NonModal
        w.visible = true
        shotTimer.index = i
        shotTimer.start()
    }
    Timer {
        id: shotTimer
        property int index: 0
        interval: 300
        onTriggered: {
            var w = shots.windows[index]
            var i = index
            if (!w.visible) {
                console.log("gallery: window " + i + " not shown yet")
                restart()
                return
            }
            w.contentItem.grabToImage(function(result) {
                images.itemAt(i).source = result.url
                w.hide()
                shots._grab(i + 1)
            })
        }
    }
    Timer { interval: 100; running: true; onTriggered: shots._grab(0) }
}
