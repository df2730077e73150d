// SPDX-License-Identifier: MIT
// LaserToolButton: canvas tools, one selected, one disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 4
        Folder.LaserToolButton { accessibleName: qsTr("Pickup"); normalIcon: Constants.laserPickImg
                                 activeIcon: "qrc:/UI/images/laser_pick_s.png" }
        Folder.LaserToolButton { accessibleName: qsTr("Image"); normalIcon: Constants.laserImageImg
                                 activeIcon: "qrc:/UI/images/laser_img_s.png"; bottonSelected: true }
        Folder.LaserToolButton { accessibleName: qsTr("Text"); normalIcon: Constants.laserFontImg
                                 activeIcon: "qrc:/UI/images/laser_font_s.png"; enabled: false }
    }
}
