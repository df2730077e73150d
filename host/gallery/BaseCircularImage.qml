// SPDX-License-Identifier: MIT
// Round avatars: a user picture, a printer picture cropped, a small one.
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
        spacing: 12
        Folder.BaseCircularImage { width: 64; height: 64; img_src: "qrc:/UI/photo/print_avatar_img.png" }
        Folder.BaseCircularImage { width: 64; height: 64; img_src: "qrc:/UI/photo/machineImage_Plyvo Core 3.png"; isPreserveAspectCrop: true }
        Folder.BaseCircularImage { width: 32; height: 32; img_src: "qrc:/UI/photo/userImg.png" }
    }
}
