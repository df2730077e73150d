// SPDX-License-Identifier: MIT
// Picture buttons: normal, selected (pressed picture), disabled; the thumbnail
// (idle, selected); the tool button; the title bar button; the theme picker.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml"
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Repeater {
            model: [ { sel: false, en: true }, { sel: true, en: true }, { sel: false, en: false } ]
            CusSkinButton_Image {
                width: 32; height: 32
                selected: modelData.sel; enabled: modelData.en; accessibleName: qsTr("Move X+")
                btnImgNormal: "qrc:/UI/photo/print_move_axis_x+.png"; btnImgHovered: "qrc:/UI/photo/print_move_axis_x+_h.png"
                btnImgPressed: "qrc:/UI/photo/print_move_axis_x+_c.png"; btnImgDisbaled: "qrc:/UI/photo/print_move_axis_x+2.png"
            }
        }
        ImageButton_ToolTip { width: 32; height: 32; isCircularShow: true; accessibleName: qsTr("Close"); btnImgNormal: "qrc:/UI/photo/closeBtn.png" }
        BasicImageButton { btnImgUrl: "qrc:/UI/photo/closeBtn.png"; accessibleName: qsTr("Close") }
        BasicImageButton { btnImgUrl: "qrc:/UI/photo/closeBtn.png"; btnSelect: true; accessibleName: qsTr("Close") }
        EnableButton { width: 48; height: 49; accessibleName: qsTr("Close"); enabledIconSource: "qrc:/UI/photo/closeBtn.png"
                       pressedIconSource: "qrc:/UI/photo/closeBtn_d.png" }
        EnableButton { width: 48; height: 49; bottonSelected: true; accessibleName: qsTr("Close"); selectedBgColor: Constants.hoveredColor
                       enabledIconSource: "qrc:/UI/photo/closeBtn.png"; pressedIconSource: "qrc:/UI/photo/closeBtn_d.png" }
        TitleBarBtn { normalIconSource: "qrc:/UI/photo/closeBtn.png"; accessibleName: qsTr("Close") }
        CusSkinButton { width: 24; height: 24 }
    }
}
