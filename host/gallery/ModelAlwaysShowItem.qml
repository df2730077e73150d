// SPDX-License-Identifier: MIT
// ModelAlwaysShowItem: a cover tile and the "More>>" tile.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 250
    implicitHeight: 110
    color: Constants.itemBackgroundColor
    Row {
        x: 10; y: 10
        spacing: 10
        Folder.ModelAlwaysShowItem { btnModelImage: "qrc:/UI/photo/machineImage_Plyvo Beam Max.png" }
        Folder.ModelAlwaysShowItem { isTableShow: true }
    }
}
