// SPDX-License-Identifier: MIT
// Picture buttons with tool tips: normal, selected, disabled, round, and one
// with its tool tip open.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    id: root
    implicitWidth: 330
    implicitHeight: 100
    color: Constants.itemBackgroundColor

    property bool galleryReady: false
    readonly property string pic: "qrc:/UI/photo/print_move_axis_zero" + (Constants.currentTheme === 1 ? "2" : "")

    Row {
        x: 10; y: 56
        spacing: 12
        Repeater {
            model: [ { sel: false, en: true, round: false }, { sel: true, en: true, round: false },
                     { sel: false, en: false, round: false }, { sel: false, en: true, round: true } ]
            Folder.ImageButton_ToolTip {
                width: 32; height: 32
                selected: modelData.sel; enabled: modelData.en; isCircularShow: modelData.round
                accessibleName: qsTr("Home all axes")
                btnImgNormal: root.pic + ".png"; btnImgHovered: root.pic + "_h.png"
                btnImgPressed: root.pic + "_c.png"; btnImgDisbaled: root.pic + ".png"
            }
        }
        Item { width: 50; height: 1 }
        Folder.ImageButton_ToolTip {
            id: tipped
            width: 32; height: 32
            btnImgNormal: root.pic + "_h.png"
            tipText: qsTr("Home all axes")
            tipTimeout: -1
            tipDelay: 0
        }
    }
    Timer {
        running: root.Window.window !== null
        interval: 10
        onTriggered: {
            tipped.tipVisible = true
            root.galleryReady = true
        }
    }
}
