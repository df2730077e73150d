// SPDX-License-Identifier: MIT
// The model library's browse view during a search: the result column, the
// back button and a short last page.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: sheet.width + 20
    implicitHeight: sheet.height + 20

    DialogSheet { id: sheet; x: 10; y: 10; caption: "Search"; dialog: library }
    ModelLibraryInfoDlg { id: library }

    Component.onCompleted: {
        sheet.part("searchField").text = "dragon"
        library.search()
        var list = []
        for (var i = 0; i < 6; ++i)
            list.push({ id: "mg" + (10000 + i * 20), groupName: "Articulated dragon " + (i + 1),
                        covers: [{ url: "image://cloudImages/cover/mg" + (10000 + i * 20) }],
                        userInfo: { nickName: "ada_makes", avatar: "image://cloudImages/avatar/ada_makes" },
                        modelCount: 3, createTime: 1735689600000 })
        library.setModelSearchList(JSON.stringify({ code: 0, result: { list: list } }), 1)
    }
    Timer { interval: 1500; running: true; onTriggered: fixture.galleryReady = true }
}
