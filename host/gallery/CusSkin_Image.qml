// SPDX-License-Identifier: MIT
// Pictures at their natural size.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.CusSkin_Image { source: "qrc:/UI/photo/LOGO.png" }
        Folder.CusSkin_Image { source: "qrc:/UI/photo/upload_success_image.png" }
    }
}
