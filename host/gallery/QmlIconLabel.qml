// SPDX-License-Identifier: MIT
// Icon labels: icon and text, text only, icon only, wider spacing.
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
        spacing: 20
        Folder.QmlIconLabel { source: "qrc:/UI/photo/search.png"; text: qsTr("Search"); color: Constants.textColor }
        Folder.QmlIconLabel { text: qsTr("Text only"); color: Constants.textColor }
        Folder.QmlIconLabel { source: "qrc:/UI/photo/refresh.png" }
        Folder.QmlIconLabel { source: "qrc:/UI/photo/upload_msg.png"; text: qsTr("Upload"); spacing: 10; color: Constants.textColor }
    }
}
