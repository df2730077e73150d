// SPDX-License-Identifier: MIT
// ModelAlwaysShowPopupDlg: eight recommended groups and the "More>>" tile.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: 422
    implicitHeight: 390
    ModelAlwaysShowPopupDlg {
        id: popup
        Component.onCompleted: {
            var names = ["Beam L1", "Beam L10", "Beam L2", "Beam L20", "Beam L3", "Beam L5", "Beam Max", "Beam Mini"]
            var list = []
            for (var i = 0; i < names.length; ++i)
                list.push({ model: { groupName: names[i], id: 100 + i, modelCount: 4 + i, createTime: 1700000000,
                                     covers: [{ url: "qrc:/UI/photo/machineImage_Plyvo " + names[i] + ".png" }],
                                     userInfo: { nickName: "maker", avatar: "" } } })
            setAlwaysShowItemData(JSON.stringify({ code: 0, result: { list: list } }))
        }
    }
    // opened once the fixture sits in its window
    Timer { interval: 200; running: true; onTriggered: { popup.show(10, 0); ready.start() } }
    Timer { id: ready; interval: 500; onTriggered: fixture.galleryReady = true }
}
