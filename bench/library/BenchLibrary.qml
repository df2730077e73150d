// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The library dialog fed with synthetic pages, as the host feeds it.
ModelLibraryInfoDlg {
    id: root
    visible: true

    function entries(from, count, pictures) {
        var list = []
        for (var i = from; i < from + count; ++i)
            list.push({ id: "mg" + (10000 + i), groupName: "Model group " + (i + 1),
                        covers: [{ url: pictures ? "image://cloudImages/cover/mg" + (10000 + i) : "" }],
                        userInfo: { nickName: "maker" + (i % 9),
                                    avatar: pictures ? "image://cloudImages/avatar/maker" + (i % 9) : "" },
                        modelCount: 1 + i % 12, createTime: 1735689600000 + i * 3600000 })
        return list
    }
    function start() {
        setModelTypeListBtn(JSON.stringify({ code: 0, result: { list: [{ id: 101, name: "Tools" }] } }))
    }
    function reset() {
        selectCategory(currentBtnType === "101" ? "recommendmodellist" : "101")
    }
    function feed(page, count, pictures) {
        var next = page < 10 ? "c" + (page * 16) : ""
        setModelLibraryList(JSON.stringify({ code: 0, result: { list: entries((page - 1) * 16, count, pictures),
                                                                nextCursor: next } }), "c" + ((page - 1) * 16))
    }
}
