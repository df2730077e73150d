// SPDX-License-Identifier: MIT
// Text buttons with a picture: normal, selected, disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.BasicComButton { width: 120; height: 32; text: qsTr("Upload"); enabledIconSource: "qrc:/UI/photo/upload_msg.png"; pressedIconSource: "qrc:/UI/photo/upload_msg.png" }
        Folder.BasicComButton { width: 120; height: 32; text: qsTr("Selected"); bottonSelected: true; enabledIconSource: "qrc:/UI/photo/refresh.png"; pressedIconSource: "qrc:/UI/photo/refresh.png" }
        Folder.BasicComButton { width: 120; height: 32; text: qsTr("Disabled"); enabled: false; enabledIconSource: "qrc:/UI/photo/search.png"; pressedIconSource: "qrc:/UI/photo/search_d.png" }
    }
}
