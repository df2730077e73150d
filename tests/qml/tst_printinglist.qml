// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: listComponent; PrintingControlInfoDlg {} }
    Component { id: rowComponent; PrintingControlItem {} }

    TestCase {
        id: tc
        name: "PrintingList"
        when: windowShown

        property var statuses: []

        function deviceList(names, code) {
            var list = names.map(function(n, i) { return { deviceName: n, nickName: "Nick " + n, tbId: "tb" + i } })
            return JSON.stringify({ code: code === undefined ? 0 : code, result: { list: list } })
        }
        function status(online) {
            return JSON.stringify({ Success: true, Data: { Status: online ? "ONLINE" : "OFFLINE" } })
        }
        function form5(props) {
            var list = []
            for (var k in props)
                list.push({ Identifier: k, Value: props[k] })
            return JSON.stringify({ Success: true, Data: { List: { PropertyStatusInfo: list } } })
        }
        function form6(props) {
            var list = []
            for (var k in props)
                list.push({ key: k, value: props[k] })
            return JSON.stringify({ code: 0, result: list })
        }
        function form7(progress, time) {
            return JSON.stringify({ code: 0, result: { printProgress: [{ value: progress }],
                                                       printJobTime: [{ value: time }] } })
        }
        function made(names) {
            var d = createTemporaryObject(listComponent, root)
            var seen = []
            tc.statuses = seen
            d.sigPrintingStatus.connect(function(s) { seen.push(s) })
            if (names)
                d.setServerPrintingDeviceData(deviceList(names))
            return d
        }
        function printing(d, name, state) {
            d.updateDeviceStatus(status(true), name)
            d.updateDeviceInformation_NewIOT(form6({ state: state === undefined ? 1 : state, active: true }), name)
        }
        function visibleIds(d) {
            return d.printingRows().filter(function(r) { return r.visible }).map(function(r) { return r.deviceID })
        }
        function rowOf(d, name) {
            return d.printingRows().filter(function(r) { return r.deviceID === name })[0]
        }

        function test_frame() {
            var d = made()
            compare(d.width, 689)
            compare(d.height, 341)
            compare(d.title, "Print Control")
            var r = createTemporaryObject(rowComponent, root)
            compare(r.width, 637)
            compare(r.height, 60)
            verify(Qt.colorEqual(r.color, "#D7D7D7"))
            compare(r.printTime, "- - -")
            compare(r.printProgress, "")
            compare(r.isCameraShow, false)
        }

        function test_timeFormat_data() {
            return [
                { tag: "0", t: 0, text: "0s" },
                { tag: "59", t: 59, text: "59s" },
                { tag: "60", t: 60, text: "1min0s" },
                { tag: "3599", t: 3599, text: "59min59s" },
                { tag: "3600", t: 3600, text: "1h0min" },
                { tag: "7260", t: 7260, text: "2h1min" },
                { tag: "as text", t: "125", text: "2min5s" },
                { tag: "missing", t: undefined, text: "" },
                { tag: "negative", t: -5, text: "" },
                { tag: "not a number", t: "soon", text: "" }
            ]
        }
        function test_timeFormat(data) {
            compare(made().formatPrintTime(data.t), data.text)
        }

        function test_rowShowsFeeds_data() {
            return [
                { tag: "0 s", t: 0, time: "0s" },
                { tag: "60 s", t: 60, time: "1min0s" },
                { tag: "7260 s", t: 7260, time: "2h1min" }
            ]
        }
        function test_rowShowsFeeds(data) {
            var d = made(["A"])
            printing(d, "A")
            d.updateDeviceInformation_NewIOT_RealTime(form7("37", data.t), "A")
            var r = rowOf(d, "A")
            compare(r.printTime, data.time)
            compare(r.printProgress, "37")
            compare(r.children[0].children[3].text, "37%")
        }

        function test_rowsBuiltInListOrder() {
            var d = made(["B", "A", "C"])
            compare(d.printingRows().map(function(r) { return r.deviceID }), ["B", "A", "C"])
            compare(d.printingRows().map(function(r) { return r.deviceName }), ["Nick B", "Nick A", "Nick C"])
            // Before any feed every listed device shows.
            compare(visibleIds(d), ["B", "A", "C"])
            compare(tc.statuses, [false])
            d.setServerPrintingDeviceData(deviceList(["C"]))
            compare(d.printingRows().map(function(r) { return r.deviceID }), ["C"])
        }

        function test_stateChangeHides() {
            var d = made(["A", "B"])
            printing(d, "A", 1)
            d.updateDeviceInformation_NewIOT(form6({ state: 0, active: true }), "B")
            compare(visibleIds(d), ["A"])
            compare(tc.statuses[tc.statuses.length - 1], true)
            d.updateDeviceInformation(form5({ state: "2" }), "A")
            compare(visibleIds(d), [])
            compare(tc.statuses[tc.statuses.length - 1], false)
        }

        function test_pausedCounts() {
            var d = made(["A"])
            printing(d, "A", 5)
            compare(visibleIds(d), ["A"])
            compare(tc.statuses[tc.statuses.length - 1], true)
        }

        function test_offlineHides_data() {
            return [
                { tag: "status feed", feed: function(d) { d.updateDeviceStatus(status(false), "A") } },
                { tag: "active false", feed: function(d) { d.updateDeviceInformation_NewIOT(form6({ active: false }), "A") } },
                { tag: "active other word", feed: function(d) { d.updateDeviceInformation_NewIOT(form6({ active: "yes" }), "A") } }
            ]
        }
        function test_offlineHides(data) {
            var d = made(["A"])
            printing(d, "A")
            compare(visibleIds(d), ["A"])
            data.feed(d)
            compare(visibleIds(d), [])
            compare(tc.statuses[tc.statuses.length - 1], false)
        }

        // A device list runs the update too: when the printing device leaves
        // the list, the menu bar hears it at once.
        function test_deviceListEndsWithStatus() {
            var d = made(["A", "B"])
            printing(d, "A")
            compare(tc.statuses[tc.statuses.length - 1], true)
            var before = tc.statuses.length
            d.setServerPrintingDeviceData(deviceList(["B"]))
            compare(tc.statuses.length, before + 1)
            compare(tc.statuses[tc.statuses.length - 1], false)
            // A device known to be idle is not shown again by a new list.
            d.updateDeviceInformation_NewIOT(form6({ state: 0, active: true }), "B")
            d.setServerPrintingDeviceData(deviceList(["A", "B"]))
            compare(visibleIds(d), ["A"])
            compare(tc.statuses[tc.statuses.length - 1], true)
        }

        function test_cameraAndVideo() {
            var d = made(["A"])
            printing(d, "A")
            d.updateDeviceInformation(form5({ video: "1" }), "A")
            var r = rowOf(d, "A")
            compare(r.isCameraShow, true)
            compare(String(r.children[0].children[1].children[0].source), "qrc:/UI/photo/print_camera_h.png")
            d.updateDeviceInformation_NewIOT(form6({ video: 0 }), "A")
            compare(r.isCameraShow, false)
            compare(String(r.children[0].children[1].children[0].source), "qrc:/UI/photo/print_camera.png")
        }

        // Bad documents change no cache; the rows still follow the list held.
        function test_badDocuments_data() {
            return [
                { tag: "list not JSON", call: "setServerPrintingDeviceData", doc: "<html>", warn: "not a JSON" },
                { tag: "list failed", call: "setServerPrintingDeviceData",
                  doc: JSON.stringify({ code: 1, result: { list: [{ deviceName: "X" }] } }), warn: "reports code" },
                { tag: "list short", call: "setServerPrintingDeviceData", doc: JSON.stringify({ code: 0 }),
                  warn: "holds no list" },
                { tag: "status no success", call: "updateDeviceStatus",
                  doc: JSON.stringify({ Success: false, Data: { Status: "OFFLINE" } }), warn: "no success" },
                { tag: "status not JSON", call: "updateDeviceStatus", doc: "", warn: "not a JSON" },
                { tag: "form 5 short", call: "updateDeviceInformation", doc: JSON.stringify({ Success: true }),
                  warn: "hold no list" },
                { tag: "form 6 failed", call: "updateDeviceInformation_NewIOT",
                  doc: JSON.stringify({ code: 500, result: [{ key: "state", value: 2 }] }), warn: "reports code" },
                { tag: "form 6 unknown state", call: "updateDeviceInformation_NewIOT",
                  doc: JSON.stringify({ code: 0, result: [{ key: "state", value: 9 }] }), warn: "unknown print state" },
                { tag: "form 7 not JSON", call: "updateDeviceInformation_NewIOT_RealTime", doc: "{", warn: "not a JSON" },
                { tag: "form 7 not numbers", call: "updateDeviceInformation_NewIOT_RealTime",
                  doc: JSON.stringify({ code: 0, result: { printProgress: [{ value: "NaN" }], printJobTime: [] } }) }
            ]
        }
        function test_badDocuments(data) {
            var d = made(["A", "B"])
            printing(d, "A")
            d.updateDeviceInformation_NewIOT_RealTime(form7(40, 61), "A")
            var caches = JSON.stringify([d.serDeviceNameArray, d.serNickNameMap, d.iotDeviceStatusMap,
                                         d.iotPrintStateMap, d.iotPrintProgressMap, d.iotPrintedTimesMap])
            if (data.warn)
                ignoreWarning(new RegExp("^PrintingControlInfoDlg: .*" + data.warn))
            var before = tc.statuses.length
            d[data.call](data.doc, "A")
            compare(JSON.stringify([d.serDeviceNameArray, d.serNickNameMap, d.iotDeviceStatusMap,
                                    d.iotPrintStateMap, d.iotPrintProgressMap, d.iotPrintedTimesMap]), caches)
            compare(d.printingRows().map(function(r) { return r.deviceID }), ["A", "B"])
            compare(rowOf(d, "A").visible, true)
            compare(rowOf(d, "A").printProgress, "40")
            compare(rowOf(d, "A").printTime, "1min1s")
            compare(tc.statuses.length, before + 1)
            compare(tc.statuses[tc.statuses.length - 1], true)
        }

        function test_progressClamped_data() {
            return [
                { tag: "above", value: 140, text: "100" },
                { tag: "below", value: -3, text: "0" },
                { tag: "fraction", value: 12.6, text: "13" }
            ]
        }
        function test_progressClamped(data) {
            var d = made(["A"])
            printing(d, "A")
            d.updateDeviceInformation_NewIOT(form6({ printProgress: data.value }), "A")
            compare(rowOf(d, "A").printProgress, data.text)
        }

        function test_viewPrintSignal() {
            var d = made(["A", "B"])
            printing(d, "B")
            d.show()
            tryCompare(d, "visible", true)
            var seen = []
            d.sigViewPrintingInfomation.connect(function(n, id, tb) { seen.push([n, id, tb]) })
            var button = rowOf(d, "B").children[0].children[4]
            compare(button.objectName, "viewPrintButton")
            waitForRendering(d.contentItem)
            mouseClick(button)
            compare(seen, [["Nick B", "B", "tb1"]])
        }

        function test_nameIsPlainText() {
            var d = made()
            d.setServerPrintingDeviceData(JSON.stringify({ code: 0, result: { list: [
                { deviceName: "M", nickName: "<img src=\"file:///etc/passwd\"><b>x</b>", tbId: "t" }] } }))
            var text = rowOf(d, "M").children[0].children[0]
            compare(text.textFormat, Text.PlainText)
            compare(text.text, "<img src=\"file:///etc/passwd\"><b>x</b>")
        }
    }
}
