// SPDX-License-Identifier: MIT
// The printing list with three printing devices (one paused, one with a
// camera) and an idle one that is not listed. The dialog stays hidden; its
// drawn content is lent to the frame.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: frame
    width: list.width
    height: list.height

    PrintingControlInfoDlg {
        id: list
        function feed(name, state, video, progress, time) {
            updateDeviceStatus(JSON.stringify({ Success: true, Data: { Status: "ONLINE" } }), name)
            updateDeviceInformation_NewIOT(JSON.stringify({ code: 0, result: [
                { key: "state", value: state }, { key: "video", value: video }, { key: "active", value: true }] }), name)
            updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                printProgress: [{ value: progress }], printJobTime: [{ value: time }] } }), name)
        }
        Component.onCompleted: {
            setServerPrintingDeviceData(JSON.stringify({ code: 0, result: { list: [
                { deviceName: "PV730001", nickName: "Workshop printer 1", tbId: "tb1" },
                { deviceName: "PV730002", nickName: "Workshop printer 2", tbId: "tb2" },
                { deviceName: "PV730003", nickName: "<b>Garage</b> printer", tbId: "tb3" },
                { deviceName: "PV730004", nickName: "Idle printer", tbId: "tb4" }] } }))
            feed("PV730001", 1, "1", 37, 7260)
            feed("PV730002", 5, "0", 80, 60)
            feed("PV730003", 1, "0", 3, 0)
            feed("PV730004", 0, "1", 0, 0)
            var kids = []
            for (var i = 0; i < contentItem.children.length; ++i)
                kids.push(contentItem.children[i])
            kids.forEach(function(k) { k.parent = frame })
        }
    }
}
