// SPDX-License-Identifier: MIT
// The profile list: quality names translated, layer heights, one row selected.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 280
    implicitHeight: 220
    color: Constants.itemBackgroundColor
    ListModel {
        id: profiles
        function setSelectIndex(i) { }
        ListElement { modelDataName: "high"; modelDataLayer: 0.12 }
        ListElement { modelDataName: "middle"; modelDataLayer: 0.2 }
        ListElement { modelDataName: "low"; modelDataLayer: 0.28 }
        ListElement { modelDataName: "best"; modelDataLayer: 0.08 }
        ListElement { modelDataName: "Fine PETG"; modelDataLayer: 0.1 }
    }
    Folder.PrinterModelListView {
        x: 10; y: 10
        width: 260; height: 200
        myModel: profiles
        currentItem: 1
    }
}
