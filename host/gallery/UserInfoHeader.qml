// SPDX-License-Identifier: MIT
// The user centre's header: a user with storage in use, and one without a
// storage plan (maximum 0).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    color: Constants.dialogContentBgColor
    property bool galleryReady: false
    Timer { interval: 800; running: true; onTriggered: parent.galleryReady = true }
    Column {
        id: column
        x: 10
        y: 10
        spacing: 10
        UserInfoHeader {
            nickName: "Mara Demo"; userId: "100231"; avatarUrl: "image://usercentre/avatar/100231"
            storageText: "1.50GB/5.00GB"; storagePercent: 30
        }
        UserInfoHeader {
            nickName: "Otto Newcomer"; userId: "100877"; avatarUrl: "image://usercentre/avatar/100877"
            storageText: "0B/0B"; storagePercent: 0
        }
    }
}
