// SPDX-License-Identifier: MIT
// The context menu of the laser and plotter canvas: delete the selection,
// put it on top or at the bottom.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Menu {
    id: control

    property var actionEnabled: false

    signal rClickDeleteSelect()
    signal sigSetTop()
    signal sigSetBottom()

    BasicRClickMenuItemStyle {
        objectName: "deleteObjectItem"
        text: qsTr("Delete Object")
        textPadding: 10
        enabled: control.actionEnabled === true
        onTriggered: control.rClickDeleteSelect()
    }
    BasicRClickMenuItemStyle {
        objectName: "setTopItem"
        text: qsTr("Set the top")
        textPadding: 10
        enabled: control.actionEnabled === true
        onTriggered: control.sigSetTop()
    }
    BasicRClickMenuItemStyle {
        objectName: "setBottomItem"
        text: qsTr("Set the bottom")
        textPadding: 10
        enabled: control.actionEnabled === true
        onTriggered: control.sigSetBottom()
    }

    background: Rectangle {
        implicitWidth: 150
        color: "white"
        border.width: 1
        border.color: "transparent"

        Rectangle {
            id: themeFill
            anchors.fill: parent
            anchors.margins: 5
            color: Constants.themeColor
        }
        DropShadow {
            anchors.fill: themeFill
            source: themeFill
            horizontalOffset: 5
            verticalOffset: 5
            radius: 8
            samples: 17
            color: "#333333"
        }
    }
}
