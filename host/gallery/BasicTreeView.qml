// SPDX-License-Identifier: MIT
// BasicTreeView: expanded groups, a checked leaf, a selected row.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    implicitWidth: 260
    implicitHeight: 200
    ListModel {
        id: tree
        ListElement {
            name: "Printers"; level: 0
            subnodes: [
                ListElement { name: "Resin"; level: 1; subnodes: [
                    ListElement { name: "R1"; level: 2 }, ListElement { name: "R2"; level: 2 } ] },
                ListElement { name: "FDM"; level: 1; subnodes: [ ListElement { name: "F1"; level: 2 } ] }
            ]
        }
    }
    Folder.BasicTreeView { x: 10; y: 10; width: 240; height: 180; myModel: tree; currentItem: 4; checkedArray: [3] }
}
