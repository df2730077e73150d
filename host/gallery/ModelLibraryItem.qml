// SPDX-License-Identifier: MIT
// Library cards: with pictures, busy, without a cover, a long name.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10
        y: 10
        spacing: 10
        ModelLibraryItem {
            id: normal
            btnNameText: "Articulated dragon 3"
            btnAuthorText: "ada_makes"
            btnModelImage: "image://cloudImages/cover/mg10040"
            btnAvtarImage: "image://cloudImages/avatar/ada_makes"
        }
        ModelLibraryItem {
            id: busy
            btnNameText: "Cable clip 7"
            btnAuthorText: "brickwright"
            btnModelImage: "image://cloudImages/cover/mg10121"
            btnAvtarImage: "image://cloudImages/avatar/brickwright"
        }
        ModelLibraryItem {
            btnNameText: "No cover yet"
            btnAuthorText: "layerlord"
        }
        ModelLibraryItem {
            id: longName
            btnNameText: "<b>A very long group name that does not fit</b>"
            btnAuthorText: "an author with a very long nickname indeed"
            btnModelImage: "image://cloudImages/cover/mg10007"
            btnAvtarImage: "image://cloudImages/avatar/x"
        }
    }
    Component.onCompleted: {
        normal.plyvoModelImage()
        busy.plyvoModelImage()
        busy.setAnimatedImageStatus(true)
        longName.plyvoModelImage()
    }
    // The pictures arrive after the provider's latency.
    Timer { interval: 1200; running: true; onTriggered: fixture.galleryReady = true }
}
