// SPDX-License-Identifier: MIT
// LaserPanel with a selected picture in each processing mode, with a
// selected text, and the out-of-range message (its content lent to a frame).
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    id: sheet
    property bool galleryReady: false
    padding: 10
    spacing: 10

    Repeater {
        model: [ { row: 0, mode: 0 }, { row: 0, mode: 1 }, { row: 0, mode: 2 }, { row: 0, mode: 3 }, { row: 1, mode: -1 } ]
        delegate: Item {
            width: 280
            height: 640
            CanvasPanelHost { id: host }
            LaserPanel {
                id: panel
                height: 640
                control: host
                itemModel: host.model
                Timer {
                    interval: 50
                    running: true
                    onTriggered: panel.setUp()
                }
                function setUp() {
                    currentIndex = modelData.row
                    if (modelData.mode >= 0) {
                        imagePart.selectMode(modelData.mode)
                        findChild(panel, "imageSection").isOpen = true
                    } else {
                        findChild(panel, "textSection").isOpen = true
                        findChild(panel, "parameterSection").isOpen = true
                    }
                    if (modelData.mode === -1)
                        sheet.galleryReady = true
                }
                function findChild(item, name) {
                    if (item.objectName === name)
                        return item
                    for (var i = 0; i < item.children.length; ++i) {
                        var f = findChild(item.children[i], name)
                        if (f)
                            return f
                    }
                    return null
                }
            }
        }
    }
    Item {
        id: messageFrame
        width: 420
        height: 200
        LaserPanel {
            id: hidden
            visible: false
            Component.onCompleted: {
                var dlg = messageDialog
                var kids = []
                for (var i = 0; i < dlg.contentItem.children.length; ++i)
                    kids.push(dlg.contentItem.children[i])
                kids.forEach(function(k) { k.parent = messageFrame })
                messageFrame.width = dlg.width
                messageFrame.height = dlg.height
            }
        }
    }
}
