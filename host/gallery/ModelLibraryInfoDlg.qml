// SPDX-License-Identifier: MIT
// The model library's browse view: recommendations with covers, one card
// busy. (The detail view has its own picture, ModelLibraryDetailView.)
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20

    Column {
        id: column
        x: 10
        y: 10
        spacing: 10
        DialogSheet { caption: "Browse, a card busy"; dialog: browse }
    }
    ModelLibraryInfoDlg { id: browse }

    function entries(from, count) {
        var names = ["Articulated dragon", "Cable clip", "Planetary gear", "Desk organiser", "Phone stand",
                     "Lithophane lamp", "Chess set", "Plant pot"]
        var list = []
        for (var i = from; i < from + count; ++i)
            list.push({ id: "mg" + (10000 + i), groupName: names[i % names.length] + " " + (i + 1),
                        covers: [{ url: "image://cloudImages/cover/mg" + (10000 + i) }],
                        userInfo: { nickName: "maker" + (i % 5), avatar: "image://cloudImages/avatar/maker" + (i % 5) },
                        modelCount: 1 + i % 4, createTime: 1735689600000 + i * 3600000 })
        return list
    }
    function categories() {
        return JSON.stringify({ code: 0, result: { list: [
            { id: 101, name: "Toys & Games" }, { id: 102, name: "Tools" }, { id: 103, name: "Household" },
            { id: 104, name: "Art" }, { id: 105, name: "Education" }, { id: 106, name: "Fashion" },
            { id: 107, name: "Gadgets" }, { id: 108, name: "Hobby" }] } })
    }

    Component.onCompleted: {
        browse.setModelTypeListBtn(categories())
        browse.setModelRecommendLibraryList(JSON.stringify({ code: 0, result: { nextCursor: "",
            list: entries(0, 8).map(function (e) { return { model: e } }) } }), 0)
    }
    Timer {
        interval: 300
        running: true
        onTriggered: {
            if (browse.pendingCards > 0) {
                restart()
                return
            }
            browse.modelCurrentGroupId = "mg10002"
            browse.startDownLoadModel("downimport")
            settle.start()
        }
    }
    Timer { id: settle; interval: 1500; onTriggered: fixture.galleryReady = true }
}
