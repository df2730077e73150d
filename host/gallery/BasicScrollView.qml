// SPDX-License-Identifier: MIT
// A scroll view over content larger than itself: both bars on, scrolled
// part-way down.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 300
    implicitHeight: 200
    color: Constants.itemBackgroundColor
    Folder.BasicScrollView {
        id: view
        x: 10; y: 10
        width: 280; height: 180
        clip: true
        Column {
            width: 420
            Repeater {
                model: 20
                Rectangle {
                    width: 420; height: 26
                    color: index % 2 ? Constants.themeColor : Constants.dialogItemRectBgColor
                    Text {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Layer %1: 0.20 mm, outer wall, infill 15 %, travel").arg(index + 1)
                        color: Constants.textColor
                    }
                }
            }
        }
        Component.onCompleted: setVScrollBarPosition(0.3)
    }
}
