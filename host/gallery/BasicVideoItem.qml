// SPDX-License-Identifier: MIT
// BasicVideoItem: no camera, the print preview at 50 %, a camera being
// added, and the preview at 4 % and 99 % (no band, all bright).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    width: grid.width + 20
    height: grid.height + 20
    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        Item { width: 390; height: 300; BasicVideoItem { selectMode: 1; deviceID: "PV1" } }
        Item { width: 390; height: 300; BasicVideoItem { selectMode: 0; imagesource: "image://printPreview/pr1"; rate: 0.5 } }
        Item {
            width: 390; height: 300
            BasicVideoItem {
                selectMode: 1
                Component.onCompleted: addCamera("192.168.0.20")
            }
        }
        Item { width: 390; height: 300; BasicVideoItem { selectMode: 0; imagesource: "image://printPreview/pr2"; rate: 0.04 } }
        Item { width: 390; height: 300; BasicVideoItem { selectMode: 0; imagesource: "image://printPreview/pr3"; rate: 0.99 } }
    }
}
