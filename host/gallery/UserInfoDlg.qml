// SPDX-License-Identifier: MIT
// The user centre in four states, side by side: slices with the storage
// header, an empty model page with its help row, favourites with a card
// busy importing, and the device page (online, dimmed, printing, offline).
// The dialogs stay hidden; their drawn content is lent to the frames.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Grid {
    id: sheet
    columns: 2
    spacing: 10
    padding: 10
    property bool galleryReady: false

    function list(items, cursor) {
        var result = { list: items }
        if (cursor !== undefined)
            result.nextCursor = cursor
        return JSON.stringify({ code: 0, result: result })
    }
    function slices(n) {
        var a = []
        for (var i = 0; i < n; ++i)
            a.push({ id: "gc-" + i, name: ["bracket", "gear", "hinge", "clip"][i % 4] + "_" + (i + 1) + ".gcode",
                     thumbnail: "image://usercentre/slice/gc-" + i, downloadLink: "" })
        return a
    }
    function models(n) {
        var a = []
        for (var i = 0; i < n; ++i)
            a.push({ id: "m-" + i, groupName: "Sample model " + (i + 4), modelCount: 2,
                     covers: [{ url: "image://usercentre/model/m-" + i }] })
        return a
    }
    function props(map) {
        var a = []
        for (var k in map)
            a.push({ key: k, value: map[k] })
        return JSON.stringify({ code: 0, result: a })
    }

    function lend(dlg, frame) {
        var kids = []
        for (var i = 0; i < dlg.contentItem.children.length; ++i)
            kids.push(dlg.contentItem.children[i])
        kids.forEach(function (k) { k.parent = frame })
    }

    Repeater {
        model: 4
        delegate: Item {
            id: frame
            width: 730
            height: 593
            UserInfoDlg {
                id: dlg
                Component.onCompleted: {
                    sheet.lend(dlg, frame)
                    dlg.setUserInfo(index === 3 ? "Otto Newcomer" : "Mara Demo", index === 3 ? "100877" : "100231",
                                    "image://usercentre/avatar/10023" + index,
                                    index === 3 ? 0 : 1610612736, index === 3 ? 0 : 5 * 1073741824)
                    if (index === 0) {
                        dlg.onLeftButtonClick("gcode")
                        dlg.setMyGcodeList(sheet.list(sheet.slices(10)), 1)
                    } else if (index === 1) {
                        dlg.onLeftButtonClick("model")
                        dlg.setMyModelList(sheet.list([], ""), "")
                    } else if (index === 2) {
                        dlg.onLeftButtonClick("model")
                        dlg.onLeftButtonClick("favorited")
                        dlg.setFavoritedList(sheet.list(sheet.models(4), ""), "")
                        dlg.favoritedItemMap["m-1"].setAnimatedImageStatus(true)
                    } else {
                        dlg.onLeftButtonClick("printer")
                        dlg.setSerDeviceData(JSON.stringify({ code: 0, result: { list: [
                            { deviceName: "PV730001", nickName: "Workshop Core", tbId: "tb1" },
                            { deviceName: "PV730002", nickName: "Print Farm K1", tbId: "tb2" },
                            { deviceName: "PV730003", nickName: "Desk Mini", tbId: "tb3" },
                            { deviceName: "PV730004", nickName: "Garage Max", tbId: "tb4" }] } }))
                        dlg.setPrinterImageMap(JSON.stringify({ code: 0, result: { list: [
                            { name: "Plyvo Core 3", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Core 3.png" },
                            { name: "Plyvo Cube K1", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Cube K1.png" },
                            { name: "Plyvo Mini S1", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Mini S1.png" }] } }))
                        dlg.updateDeviceInformation_NewIOT(sheet.props({ active: true, connect: 1, tfCard: 1,
                                                                         model: " Plyvo Core 3 ", state: 0 }), "PV730001")
                        dlg.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                            printProgress: [{ value: 37 }] } }), "PV730002")
                        dlg.updateDeviceInformation_NewIOT(sheet.props({ active: true, connect: 1, tfCard: 1,
                                                                         model: "Plyvo Cube K1", state: 1 }), "PV730002")
                        dlg.updateDeviceInformation_NewIOT(sheet.props({ active: true, connect: 1, tfCard: 0,
                                                                         model: "Plyvo Mini S1", state: 0 }), "PV730003")
                    }
                }
            }
        }
    }

    Timer {
        interval: 1500
        running: true
        onTriggered: sheet.galleryReady = true
    }
}
