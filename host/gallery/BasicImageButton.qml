// SPDX-License-Identifier: MIT
// Thumbnail buttons of the model library: idle, selected (framed), and a row
// of picture buttons with their own pictures for normal, hovered, pressed and
// disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    color: Constants.itemBackgroundColor
    Column {
        id: column
        x: 10; y: 10
        spacing: 10
        Row {
            spacing: 10
            Folder.BasicImageButton { width: 64; height: 64; btnImgUrl: "qrc:/UI/photo/machineImage_Plyvo Core 3.png"; accessibleName: "Plyvo Core 3" }
            Folder.BasicImageButton { width: 64; height: 64; btnImgUrl: "qrc:/UI/photo/machineImage_Plyvo Cube K1.png"; btnSelect: true; accessibleName: "Plyvo Cube K1" }
            Folder.BasicImageButton { width: 64; height: 64; btnImgUrl: "qrc:/UI/photo/machineImage_Plyvo Beam L1.png"; accessibleName: "Plyvo Beam L1" }
        }
        Row {
            spacing: 10
            Repeater {
                model: [
                    { pic: "print_move_axis_y+" + (Constants.currentTheme === 1 ? "2" : "") + ".png", en: true },
                    { pic: "print_move_axis_y+" + (Constants.currentTheme === 1 ? "2" : "") + "_h.png", en: true },
                    { pic: "print_move_axis_y+" + (Constants.currentTheme === 1 ? "2" : "") + "_c.png", en: true },
                    { pic: "print_move_axis_y+" + (Constants.currentTheme === 1 ? "2" : "") + ".png", en: false }
                ]
                Folder.BasicImageButton {
                    width: 40; height: 40
                    btnImgUrl: "qrc:/UI/photo/" + modelData.pic
                    accessibleName: "Move Y+"
                    enabled: modelData.en
                    opacity: enabled ? 1 : 0.3
                }
            }
        }
    }
}
