// SPDX-License-Identifier: MIT
// ResizeItem over a panel; its zones are drawn for the picture.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    width: 320
    height: 200
    color: Constants.itemBackgroundColor
    ResizeItem {
        id: border
        anchors.fill: parent
        enableSize: 12
    }
    Repeater {
        model: border.children
        Rectangle {
            visible: modelData.objectName.indexOf("resize_") === 0
            x: modelData.x; y: modelData.y; width: modelData.width; height: modelData.height
            color: "#8042bdd8"
            border.color: "#42bdd8"
        }
    }
}
