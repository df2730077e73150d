// SPDX-License-Identifier: MIT
// DLPPreview2DPanel: a layer picture as loaded, and zoomed in three wheel
// steps (a bundle picture stands for the host's layer picture).
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    spacing: 10
    padding: 10
    Repeater {
        model: [1, 1 / Math.pow(0.9, 3)]
        Rectangle {
            width: 340; height: 220
            color: Constants.itemBackgroundColor
            DLPPreview2DPanel {
                Component.onCompleted: {
                    imageItem.source = "qrc:/UI/photo/LOGO.png"
                    imageItem.scale = modelData
                }
            }
        }
    }
}
