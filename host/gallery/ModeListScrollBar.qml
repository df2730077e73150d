// SPDX-License-Identifier: MIT
// The model list's scroll bar beside a list longer than its view.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 240
    implicitHeight: 160
    color: Constants.itemBackgroundColor
    ListView {
        id: list
        x: 10; y: 10
        width: 220; height: 140
        clip: true
        model: 12
        contentY: 60
        delegate: Text {
            width: 200; height: 24
            verticalAlignment: Text.AlignVCenter
            text: qsTr("model_%1.stl").arg(index + 1)
            color: Constants.textColor
        }
        ScrollBar.vertical: Folder.ModeListScrollBar { policy: ScrollBar.AlwaysOn }
    }
}
