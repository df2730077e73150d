// SPDX-License-Identifier: MIT
// The printer catalogue tree: two series, one folded, a model selected.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 260
    implicitHeight: 260
    color: Constants.itemBackgroundColor
    ListModel {
        id: catalogue
        Component.onCompleted: {
            append({ name: "Plyvo Core", level: 0, subnodes: [ { name: "Plyvo Core 3", level: 1, subnodes: [] },
                                                              { name: "Plyvo Core 4", level: 1, subnodes: [] },
                                                              { name: "Plyvo Core 5", level: 1, subnodes: [] } ] })
            append({ name: "Plyvo Cube", level: 0, subnodes: [ { name: "Plyvo Cube K1", level: 1, subnodes: [] },
                                                              { name: "Plyvo Cube K2", level: 1, subnodes: [] } ] })
            tree.currentItem = 2
        }
    }
    Folder.AddPrinterTreeView {
        id: tree
        anchors.fill: parent
        myModel: catalogue
    }
}
