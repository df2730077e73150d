// SPDX-License-Identifier: MIT
// The calling-code chooser of the sign-in dialog, open on its country list.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 300
    implicitHeight: 200
    color: Constants.itemBackgroundColor

    property bool galleryReady: false

    Folder.BasicAreaCodeCombobox {
        id: box
        x: 10; y: 10
        width: 120
        popRectWidth: 260
        model: [{ key: "86", modelData: "China" }, { key: "1", modelData: "United States" },
                { key: "44", modelData: "United Kingdom" }, { key: "49", modelData: "Germany" },
                { key: "81", modelData: "Japan" }, { key: "1809", modelData: "Dominica Rep" }]
        currentIndex: 1
        displayText: "+1"
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            box.popup.open()
            root.galleryReady = true
        }
    }
}
