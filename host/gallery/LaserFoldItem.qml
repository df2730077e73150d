// SPDX-License-Identifier: MIT
// LaserFoldItem closed and open.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Column {
    padding: 10
    spacing: 10
    width: 282
    Repeater {
        model: [false, true]
        delegate: Rectangle {
            width: 262
            height: 120
            color: Constants.itemBackgroundColor
            LaserFoldItem {
                width: parent.width
                title: modelData ? "Processing Mode (open)" : "Processing Mode (closed)"
                isOpen: modelData
                contentHeight: 80
                Text {
                    x: 18
                    y: 10
                    text: "Section content"
                    color: Constants.textColor
                }
            }
        }
    }
}
