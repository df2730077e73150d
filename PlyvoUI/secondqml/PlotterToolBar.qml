// SPDX-License-Identifier: MIT
// The drawing tools of the plotter canvas: the laser tools, of which only
// pick and picture are shown.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Parts

Column {
    id: control

    // The selected tool: "", "pick", "text", "rect" or "ellipse".
    property string selectedTool: ""

    signal pickMode()
    signal imageMode()
    signal textMode()
    signal rectMode()
    signal ellipseMode()

    Parts.LaserToolButton {
        objectName: "pickTool"
        text: qsTr("Pickup")
        normalIcon: Constants.laserPickImg
        activeIcon: "qrc:/UI/images/laser_pick_s.png"
        bottonSelected: control.selectedTool === "pick"
        onEnabledButtonClicked: { control.selectedTool = "pick"; control.pickMode() }
    }
    Parts.LaserToolButton {
        objectName: "imageTool"
        text: qsTr("Image")
        normalIcon: Constants.laserImageImg
        activeIcon: "qrc:/UI/images/laser_img_s.png"
        onEnabledButtonClicked: control.imageMode()
    }
    Parts.LaserToolButton {
        objectName: "textTool"
        visible: false
        text: qsTr("Text")
        normalIcon: Constants.laserFontImg
        activeIcon: "qrc:/UI/images/laser_font_s.png"
        bottonSelected: control.selectedTool === "text"
        onEnabledButtonClicked: { control.selectedTool = "text"; control.textMode() }
    }
    Parts.LaserToolButton {
        objectName: "rectTool"
        visible: false
        text: qsTr("Rectangle")
        normalIcon: Constants.laserRectImg
        activeIcon: "qrc:/UI/images/laser_rect_s.png"
        bottonSelected: control.selectedTool === "rect"
        onEnabledButtonClicked: { control.selectedTool = "rect"; control.rectMode() }
    }
    Parts.LaserToolButton {
        objectName: "ellipseTool"
        visible: false
        text: qsTr("Circle")
        normalIcon: Constants.laserArcImg
        activeIcon: "qrc:/UI/images/laser_arc_s.png"
        bottonSelected: control.selectedTool === "ellipse"
        onEnabledButtonClicked: { control.selectedTool = "ellipse"; control.ellipseMode() }
    }
}
