// SPDX-License-Identifier: MIT
// Split views with content: side by side with a visible handle, stacked with
// a wider handle.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 520
    implicitHeight: 200
    color: Constants.itemBackgroundColor
    Row {
        x: 10; y: 10
        spacing: 20
        Folder.BasicSplitView {
            width: 240; height: 180
            orientation: Qt.Horizontal
            splitHandleSpacing: 4
            Rectangle { SplitView.preferredWidth: 90; color: Constants.themeColor
                        Text { anchors.centerIn: parent; text: qsTr("Models"); color: Constants.textColor } }
            Rectangle { SplitView.fillWidth: true; color: Constants.dialogItemRectBgColor
                        Text { anchors.centerIn: parent; text: qsTr("Settings"); color: Constants.textColor } }
        }
        Folder.BasicSplitView {
            width: 240; height: 180
            orientation: Qt.Vertical
            splitHandleSpacing: 8
            Rectangle { SplitView.preferredHeight: 110; color: Constants.themeColor
                        Text { anchors.centerIn: parent; text: qsTr("Preview"); color: Constants.textColor } }
            Rectangle { SplitView.fillHeight: true; color: Constants.dialogItemRectBgColor
                        Text { anchors.centerIn: parent; text: qsTr("G-code"); color: Constants.textColor } }
        }
    }
}
