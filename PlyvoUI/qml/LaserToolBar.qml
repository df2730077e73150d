// SPDX-License-Identifier: MIT
// The drawing tools of the laser canvas: pick, picture, text, rectangle and
// ellipse. The picture tool only asks for a picture and stays unselected.
import QtQuick 2.15
import QtQuick.Layouts 1.15
import PlyvoUI 1.0

ColumnLayout {
    id: control

    // The selected tool: "", "pick", "text", "rect" or "ellipse".
    property string selectedTool: ""

    signal pickMode()
    signal imageMode()
    signal textMode()
    signal rectMode()
    signal ellipseMode()

    spacing: 20

    LaserToolButton {
        objectName: "pickTool"
        text: qsTr("Pickup")
        normalIcon: Constants.laserPickImg
        activeIcon: "qrc:/UI/images/laser_pick_s.png"
        bottonSelected: control.selectedTool === "pick"
        onEnabledButtonClicked: { control.selectedTool = "pick"; control.pickMode() }
    }
    LaserToolButton {
        objectName: "imageTool"
        text: qsTr("Image")
        normalIcon: Constants.laserImageImg
        activeIcon: "qrc:/UI/images/laser_img_s.png"
        onEnabledButtonClicked: control.imageMode()
    }
    LaserToolButton {
        objectName: "textTool"
        text: qsTr("Text")
        normalIcon: Constants.laserFontImg
        activeIcon: "qrc:/UI/images/laser_font_s.png"
        bottonSelected: control.selectedTool === "text"
        onEnabledButtonClicked: { control.selectedTool = "text"; control.textMode() }
    }
    LaserToolButton {
        objectName: "rectTool"
        text: qsTr("Rectangle")
        normalIcon: Constants.laserRectImg
        activeIcon: "qrc:/UI/images/laser_rect_s.png"
        bottonSelected: control.selectedTool === "rect"
        onEnabledButtonClicked: { control.selectedTool = "rect"; control.rectMode() }
    }
    LaserToolButton {
        objectName: "ellipseTool"
        text: qsTr("Circle")
        normalIcon: Constants.laserArcImg
        activeIcon: "qrc:/UI/images/laser_arc_s.png"
        bottonSelected: control.selectedTool === "ellipse"
        onEnabledButtonClicked: { control.selectedTool = "ellipse"; control.ellipseMode() }
    }
}
