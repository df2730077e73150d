// SPDX-License-Identifier: MIT
// PlotterPanel with nothing current, with a selected picture and with a
// selected text.
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    id: sheet
    property bool galleryReady: false
    padding: 10
    spacing: 10
    Repeater {
        model: [-1, 0, 1]
        delegate: Item {
            width: 280
            height: 640
            CanvasPanelHost { id: host }
            PlotterPanel {
                id: panel
                height: 640
                control: host
                itemModel: host.model
                Timer {
                    interval: 50
                    running: true
                    onTriggered: {
                        panel.currentIndex = modelData
                        if (modelData === 1)
                            sheet.galleryReady = true
                    }
                }
            }
        }
    }
}
