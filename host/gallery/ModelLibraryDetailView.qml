// SPDX-License-Identifier: MIT
// The model library's detail view, in the library dialog: a group of eight
// pictures with picture 6 current, its files, author, favourite state and
// licence.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: sheet.width + 20
    implicitHeight: sheet.height + 20

    DialogSheet { id: sheet; x: 10; y: 10; caption: "Detail"; dialog: detail }
    ModelLibraryInfoDlg { id: detail }

    Component.onCompleted: {
        detail.openGroup("mg10003", "Desk organiser 4", 8, "maker3", "image://cloudImages/avatar/maker3",
                         new Date(2025, 2, 5, 9, 7).getTime())
        detail.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "mg10003", license: "CC BY-NC-SA",
                                                                                isCollection: true } } }),
                                 "https://share.plyvo.invalid/model/")
        var files = []
        for (var k = 1; k <= 8; ++k)
            files.push({ id: "mg10003-f" + k, coverUrl: "image://cloudImages/file/mg10003-f" + k,
                         fileName: "desk_organiser_part" + k + ".stl", fileSize: Math.pow(7, k + 2) })
        detail.setModelDetailInfo(JSON.stringify({ code: 0, result: { list: files } }))
        detail.showPicture(6)
    }
    Timer { interval: 1500; running: true; onTriggered: fixture.galleryReady = true }
}
