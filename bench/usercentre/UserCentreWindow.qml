// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Window {
    id: window
    width: 1100
    height: 460
    visible: true
    color: Constants.dialogContentBgColor

    readonly property bool creating: slicePage.creating
    readonly property real scrollRange: Math.max(0, slicePage.contentItem.contentHeight - slicePage.contentItem.height)

    // Ten pages of ten slices, with or without thumbnails.
    function loadPages(pictures) {
        slicePage.reset()
        for (var p = 1; p <= 10; ++p) {
            var list = []
            for (var i = 0; i < 10; ++i) {
                var id = "gc-" + p + "-" + i
                list.push({ id: id, name: "part_" + p + "_" + i + ".gcode",
                            thumbnail: pictures ? "image://usercentre/slice/" + id : "", downloadLink: "" })
            }
            slicePage.ask(p)
            slicePage.deliver(JSON.stringify({ code: 0, result: { list: list } }), p)
        }
    }
    function scrollTo(y) {
        slicePage.contentItem.contentY = y
    }

    function props(map) {
        var a = []
        for (var k in map)
            a.push({ key: k, value: map[k] })
        return JSON.stringify({ code: 0, result: a })
    }
    function loadDevices(count) {
        var list = []
        for (var i = 0; i < count; ++i)
            list.push({ deviceName: "PV" + (730000 + i), nickName: "Printer " + i, tbId: "tb" + i })
        devicePage.setSerDeviceData(JSON.stringify({ code: 0, result: { list: list } }))
        devicePage.setPrinterImageMap(JSON.stringify({ code: 0, result: { list: [
            { name: "Plyvo Core 3", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Core 3.png" }] } }))
    }
    // One poll round: forms 7, 4 and 6 for every device; round counts on.
    function pollRound(count, round) {
        for (var i = 0; i < count; ++i) {
            var name = "PV" + (730000 + i)
            var printing = i % 3 === 0
            devicePage.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                printProgress: [{ value: (round + i) % 100 }] } }), name)
            devicePage.updateDeviceStatus(JSON.stringify({ Success: true, Data: { Status: i % 7 === 6 ? "OFFLINE" : "ONLINE" } }), name)
            devicePage.updateDeviceInformation_NewIOT(props({ active: i % 7 !== 6, connect: 1, tfCard: i % 5 === 4 ? 0 : 1,
                                                              model: " Plyvo Core 3 ", state: printing ? 1 : 0 }), name)
        }
    }

    Row {
        spacing: 20
        UserInfoCardPage {
            id: slicePage
            kind: "slice"
            shown: true
        }
        UserInfoDeviceList {
            id: devicePage
        }
    }
}
