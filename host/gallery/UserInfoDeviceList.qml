// SPDX-License-Identifier: MIT
// The device page fed as the host feeds it: a printing printer, one without
// card (dimmed), one ready, one offline.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: 535
    implicitHeight: 440
    color: Constants.dialogContentBgColor
    property bool galleryReady: false
    Timer { interval: 1000; running: true; onTriggered: parent.galleryReady = true }

    function props(map) {
        var a = []
        for (var k in map)
            a.push({ key: k, value: map[k] })
        return JSON.stringify({ code: 0, result: a })
    }

    UserInfoDeviceList {
        x: 10
        y: 10
        Component.onCompleted: {
            setSerDeviceData(JSON.stringify({ code: 0, result: { list: [
                { deviceName: "PV730002", nickName: "Print Farm K1", tbId: "tb2" },
                { deviceName: "PV730003", nickName: "Desk Mini", tbId: "tb3" },
                { deviceName: "PV730001", nickName: "Workshop Core", tbId: "tb1" },
                { deviceName: "PV730004", nickName: "Garage Max", tbId: "tb4" }] } }))
            setPrinterImageMap(JSON.stringify({ code: 0, result: { list: [
                { name: "Plyvo Cube K1", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Cube K1.png" },
                { name: "Plyvo Mini S1", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Mini S1.png" }] } }))
            updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                printProgress: [{ value: 64 }] } }), "PV730002")
            updateDeviceInformation_NewIOT(parent.props({ active: true, connect: 1, tfCard: 1, state: 1,
                                                          model: "Plyvo Cube K1" }), "PV730002")
            updateDeviceInformation_NewIOT(parent.props({ active: true, connect: 1, tfCard: 0,
                                                          model: "Plyvo Mini S1" }), "PV730003")
            updateDeviceInformation_NewIOT(parent.props({ active: true, connect: 1, tfCard: 1 }), "PV730001")
        }
    }
}
