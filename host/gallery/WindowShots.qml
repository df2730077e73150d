import QtQuick 2.15

// Shows several dialog windows side by side in one picture: each window in
// `windows` is shown, its content grabbed, and the pictures laid out in a
// row with a caption. Used by fixtures of dialogs in more than one state.
// Sized from the windows up front: the gallery sizes its picture first.
Item {
    id: shots
    property var windows: []
    property var captions: []
    property bool galleryReady: false
    implicitWidth: {
        var w = 16
        for (var i = 0; i < windows.length; ++i)
            w += windows[i].width + 12
        return w
    }
    implicitHeight: {
        var h = 0
        for (var i = 0; i < windows.length; ++i)
            h = Math.max(h, windows[i].height)
        return h + 40
    }

    Row {
    spacing: 12
    padding: 8

    Repeater {
        id: images
        model: shots.windows.length
        Column {
            spacing: 4
            property alias source: picture.source
            Image { id: picture; cache: false }
            Text { text: shots.captions[index] || ""; color: "#202020"; font.pixelSize: 12 }
        }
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
                // The next window once this picture is in place.
                Qt.callLater(shots._grab, i + 1)
            })
        }
    }
    Timer { interval: 100; running: true; onTriggered: shots._grab(0) }
}
