// SPDX-License-Identifier: MIT
// The user centre against a recording stand-in of its owner: every signal
// it emits is recorded in order, every document is fed as the host would.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: dialogComponent; UserInfoDlg {} }

    // The owner's side: records each signal with its arguments.
    QtObject {
        id: recorder
        property var calls: []
        property var target: null
        readonly property var names: ["quitClicked", "pauseUpdateDeviceTask", "getMyGCodeList", "getCloudSlicingList",
            "getMyModelList", "getMyFavoritedList", "getPurchasedModelList", "deleteCurrentGcodeItem",
            "deleteCurrentModelItem", "cancelFavoritedModel", "importGCodeItem", "importModelItem", "shareModelGroup",
            "printGcodeToControl", "personalSpaceTutorial", "getMyPrinterList", "userPrinterItemClick"]
        function attach(dlg) {
            calls = []
            names.forEach(function (name) {
                dlg[name].connect(function () {
                    var args = Array.prototype.slice.call(arguments)
                    recorder.calls.push([name].concat(args))
                })
            })
        }
        function take() {
            var c = calls
            calls = []
            return c
        }
    }

    function slices(n, from, extra) {
        var list = []
        for (var i = 0; i < n; ++i)
            list.push(Object.assign({ id: "g" + (from + i), name: "slice " + (from + i), thumbnail: "",
                                      downloadLink: "https://x.invalid/" + (from + i) }, extra || {}))
        return list
    }
    function models(n, from, idKey) {
        var list = []
        for (var i = 0; i < n; ++i) {
            var e = { groupName: "group " + (from + i), covers: [{ url: "" }], modelCount: 2 }
            e[idKey || "id"] = "m" + (from + i)
            list.push(e)
        }
        return list
    }
    function doc(list, nextCursor) {
        var result = { list: list }
        if (nextCursor !== undefined)
            result.nextCursor = nextCursor
        return JSON.stringify({ code: 0, result: result })
    }

    TestCase {
        id: tc
        name: "UserInfoDlg"
        when: windowShown

        function part(dlg, name) {
            var found = findChild(dlg.contentItem, name)
            verify(found, "no " + name)
            return found
        }
        function opened(type) {
            var dlg = createTemporaryObject(dialogComponent, root)
            recorder.attach(dlg)
            dlg.setUserInfoDlgShow(type)
            tryCompare(dlg, "visible", true)
            settle(dlg)
            return dlg
        }
        // Positioners lay out before the next frame: clicks go where the user sees things.
        function settle(dlg) {
            waitForRendering(dlg.contentItem)
        }
        function cards(map) {
            return Object.keys(map).length
        }
        function scrollToBottom(page) {
            var flick = page.contentItem
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
        }

        // Pages -------------------------------------------------------------

        function test_openingAsksOnce() {
            var dlg = opened("gcode")
            compare(recorder.take(), [["getMyGCodeList", 1, 10]])
            compare(dlg.proLeftBtnStatus, "gcode")
            verify(!dlg.updateBtnVisible)
            mouseClick(part(dlg, "sliceUploadsButton"))
            compare(recorder.take(), [])
            mouseClick(part(dlg, "myModelButton"))
            compare(recorder.take(), [["getMyModelList", "", 10]])
            mouseClick(part(dlg, "myDevicesButton"))
            compare(recorder.take(), [])
            verify(dlg.updateBtnVisible)
            dlg.updateBtnClicked()
            compare(recorder.take(), [["getMyPrinterList"]])
        }

        function test_myModelOpensModels() {
            var dlg = opened("mymodel")
            compare(recorder.take(), [["getMyModelList", "", 10]])
            verify(part(dlg, "modelPage").visible)
            verify(!part(dlg, "gcodePage").visible)
        }

        function test_slicePaging_data() {
            return [{ tag: "ten entries", n: 10, next: 2 }, { tag: "nine entries", n: 9, next: 1 }]
        }
        function test_slicePaging(data) {
            var dlg = opened("gcode")
            recorder.take()
            verify(dlg.setMyGcodeList(doc(slices(data.n, 0)), 1))
            tryCompare(part(dlg, "gcodePage"), "creating", false)
            compare(cards(dlg.gcodeItemMap), data.n)
            compare(dlg.currentGCodePage, 1)
            compare(dlg.nextGCodePage, data.next)
            settle(dlg)
            // the last card has a place of its own (rows come from the cards held)
            var last = dlg.gcodeItemMap["g" + (data.n - 1)]
            verify(last.y > 0)
            scrollToBottom(part(dlg, "gcodePage"))
            wait(0)
            compare(recorder.take(), data.n === 10 ? [["getMyGCodeList", 2, 10]] : [])
        }

        function test_cloudSlicesFourOfTen() {
            var dlg = opened("gcode")
            settle(dlg)
            mouseClick(part(dlg, "cloudSlicingButton"))
            compare(recorder.take(), [["getMyGCodeList", 1, 10], ["getCloudSlicingList", 1, 10]])
            var list = slices(10, 0)
            list.forEach(function (e, i) {
                e.state = [1, 0, 2, 1, 1, 0, 0, 2, 1, 0][i]
                e.modelInfo = { name: "cloud " + i }
            })
            verify(dlg.setCloudSliceList(doc(list), 1))
            tryCompare(part(dlg, "cloudSlicePage"), "creating", false)
            compare(cards(dlg.cloudSliceItemMap), 4)
            compare(dlg.cloudSliceItemMap["g3"].baseName, "cloud 3")
            compare(dlg.nextCloudSlicePage, 2)
            // four cards do not fill the view: the next page is asked at once
            tryVerify(function () { return recorder.calls.length === 1 })
            compare(recorder.take(), [["getCloudSlicingList", 2, 10]])
        }

        function test_purchasedCursorEnds() {
            var dlg = opened("gcode")
            mouseClick(part(dlg, "myModelButton"))
            settle(dlg)
            mouseClick(part(dlg, "purchasedButton"))
            compare(recorder.take(), [["getMyGCodeList", 1, 10], ["getMyModelList", "", 10],
                                      ["getPurchasedModelList", "", 10]])
            verify(dlg.setPurchasedList(doc(models(3, 0, "modelId"), "c3"), ""))
            tryVerify(function () { return recorder.calls.length === 1 })
            compare(recorder.take(), [["getPurchasedModelList", "c3", 10]])
            var card = dlg.purchasedItemMap["m1"]
            compare(card.baseType, 2)
            verify(!card.shareVisible && !card.deleteVisible && !card.printVisible)
            verify(dlg.setPurchasedList(doc(models(2, 3, "modelId"), ""), "c3"))
            tryCompare(part(dlg, "purchasedPage"), "creating", false)
            compare(cards(dlg.purchasedItemMap), 5)
            compare(dlg.currentPurchasedModelPage, "c3")
            compare(dlg.nextPurchasedModelPage, "")
            scrollToBottom(part(dlg, "purchasedPage"))
            wait(20)
            compare(recorder.take(), [])
        }

        function test_missingCursorEndsPaging() {
            var dlg = opened("mymodel")
            recorder.take()
            verify(dlg.setMyModelList(doc(models(2, 0)), ""))
            wait(20)
            compare(dlg.nextModelPage, "")
            compare(recorder.take(), [])
        }

        function test_latePageIsDropped() {
            var dlg = opened("gcode")
            mouseClick(part(dlg, "myModelButton"))
            recorder.take()
            verify(!dlg.setMyGcodeList(doc(slices(10, 0)), 1))
            compare(cards(dlg.gcodeItemMap), 0)
            compare(dlg.currentGCodePage, 1)
            compare(dlg.nextGCodePage, 1)
            mouseClick(part(dlg, "mySlicesButton"))
            compare(recorder.take(), [["getMyGCodeList", 1, 10]])
            // a page nobody asked for is no page either
            verify(!dlg.setMyGcodeList(doc(slices(10, 10)), 2))
            compare(cards(dlg.gcodeItemMap), 0)
        }

        function test_emptyAndFailedFirstPages_data() {
            return [
                { tag: "empty", text: doc([]), help: true, ok: true },
                { tag: "code", text: JSON.stringify({ code: 1, result: { list: slices(3, 0) } }), help: false },
                { tag: "not JSON", text: "<html>502</html>", help: false },
                { tag: "no list", text: JSON.stringify({ code: 0, result: {} }), help: false },
                { tag: "list not an array", text: JSON.stringify({ code: 0, result: { list: "x" } }), help: false }
            ]
        }
        function test_emptyAndFailedFirstPages(data) {
            var dlg = opened("gcode")
            recorder.take()
            compare(dlg.setMyGcodeList(data.text, 1), !!data.ok)
            wait(20)
            compare(cards(dlg.gcodeItemMap), 0)
            compare(part(dlg, "helpRow").visible, data.help)
            verify(!part(dlg, "mySlicesButton").isImageBtnShow)
            compare(recorder.take(), [])
            if (data.help) {
                mouseClick(part(dlg, "helpTipButton"))
                compare(recorder.take(), [["personalSpaceTutorial", "myslices"]])
            } else {
                // the failed page can be asked again
                mouseClick(part(dlg, "myDevicesButton"))
                mouseClick(part(dlg, "mySlicesButton"))
                compare(recorder.take(), [["getMyGCodeList", 1, 10]])
            }
        }

        function test_badEntries() {
            var dlg = opened("mymodel")
            recorder.take()
            var list = [{ id: "a", groupName: "no covers", modelCount: 1 },
                        { id: "b", groupName: "empty covers", covers: [] },
                        { id: "a", groupName: "repeated" },
                        { groupName: "no id" }, null, 7,
                        { id: "c", groupName: "<img src=\"http://x.invalid/a.png\">", covers: [{ url: "" }] }]
            verify(dlg.setMyModelList(doc(list, ""), ""))
            tryCompare(part(dlg, "modelPage"), "creating", false)
            compare(Object.keys(dlg.modelItemMap).sort(), ["a", "b", "c"])
            compare(dlg.modelItemMap["a"].baseName, "no covers")
            compare(dlg.modelItemMap["b"].baseImage, "")
            var name = findChild(dlg.modelItemMap["c"], "cardName")
            compare(name.textFormat, Text.PlainText)
            compare(name.text, "<img src=\"http://x.invalid/a.png\">")
        }

        function test_thousandEntries() {
            var dlg = opened("gcode")
            recorder.take()
            verify(dlg.setMyGcodeList(doc(slices(1000, 0)), 1))
            // created in slices of a few milliseconds: the window keeps drawing
            verify(part(dlg, "gcodePage").creating)
            tryCompare(part(dlg, "gcodePage"), "creating", false, 30000)
            compare(cards(dlg.gcodeItemMap), 1000)
            compare(dlg.nextGCodePage, 1)
        }

        function test_deleteOnlyOnConfirmation() {
            var dlg = opened("gcode")
            recorder.take()
            dlg.setMyGcodeList(doc(slices(3, 0)), 1)
            tryCompare(part(dlg, "gcodePage"), "creating", false)
            mouseClick(findChild(dlg.gcodeItemMap["g1"], "deleteButton"))
            compare(recorder.take(), [["deleteCurrentGcodeItem", "g1", 1]])
            compare(cards(dlg.gcodeItemMap), 3)
            dlg.deleteGCodeResult("g1")
            compare(cards(dlg.gcodeItemMap), 2)
            dlg.deleteGCodeResult("unknown")
            compare(cards(dlg.gcodeItemMap), 2)
        }

        function test_sliceCardActions() {
            var dlg = opened("gcode")
            recorder.take()
            dlg.setMyGcodeList(doc(slices(2, 0)), 1)
            tryCompare(part(dlg, "gcodePage"), "creating", false)
            settle(dlg)
            mouseClick(findChild(dlg.gcodeItemMap["g0"], "printButton"))
            compare(recorder.take(), [["printGcodeToControl", "g0", "gcode"]])
            dlg.printCloudPrinting("g7")
            compare(recorder.take(), [["printGcodeToControl", "g7", "gcode"]])
            var card = dlg.gcodeItemMap["g1"]
            mouseClick(findChild(card, "importButton"))
            compare(recorder.take(), [["importGCodeItem", "g1", "slice 1", "https://x.invalid/1"]])
            compare(dlg.currentGcodeId, "g1")
            verify(card.busy)
            verify(!part(dlg, "userInfoNavigation").enabled)
            verify(!part(dlg, "gcodePage").enabled)
            dlg.myModelDownloadSuccess()
            verify(!dlg.visible)
            verify(part(dlg, "userInfoNavigation").enabled)
            verify(part(dlg, "gcodePage").enabled)
        }

        function test_favouriteImportEnds() {
            var dlg = opened("mymodel")
            mouseClick(part(dlg, "favoritedButton"))
            compare(recorder.take(), [["getMyModelList", "", 10], ["getMyFavoritedList", "", 10]])
            dlg.setFavoritedList(doc(models(2, 0), ""), "")
            tryCompare(part(dlg, "favoritedPage"), "creating", false)
            settle(dlg)
            var card = dlg.favoritedItemMap["m0"]
            compare(card.useType, 3)
            mouseClick(findChild(card, "deleteButton"))
            mouseClick(findChild(card, "shareButton"))
            mouseClick(findChild(card, "importButton"))
            compare(recorder.take(), [["cancelFavoritedModel", "m0"], ["shareModelGroup", "m0"],
                                      ["importModelItem", "m0", 2]])
            verify(card.busy)
            verify(!part(dlg, "favoritedPage").enabled)
            dlg.show()
            dlg.myModelDownloadSuccess()
            verify(!dlg.visible)
            verify(part(dlg, "favoritedPage").enabled)
        }

        function test_copyLinkMessage() {
            var dlg = opened("mymodel")
            dlg.copyModelLinkSuccess()
            var box = findChild(dlg, "copyLinkMessage")
            tryCompare(box, "visible", true)
            compare(box.msgText, "Copy link successfully!")
            verify(!box.cancelBtnVisible)
            box.sigOkButtonClicked()
            tryCompare(box, "visible", false)
        }

        // Header --------------------------------------------------------------

        function test_storage_data() {
            var G = 1024 * 1024 * 1024
            return [
                { tag: "1.5 GiB of 5", used: 1.5 * G, max: 5 * G, text: "1.50GB/5.00GB", bar: 30 },
                { tag: "1023 B", used: 1023, max: 1024, text: "1023B/1024B", bar: 100 },
                { tag: "rounding", used: 1.2349 * 1024, max: 1.2396 * 1024 * 1024, text: "1.23KB/1.24MB", bar: 1 },
                { tag: "maximum 0", used: 2048, max: 0, text: "2.00KB/0B", bar: 0 },
                { tag: "used over max", used: 3 * G, max: G + 1, text: "3.00GB/1.00GB", bar: 100 },
                { tag: "not numbers", used: "x", max: undefined, text: "0B/0B", bar: 0 }
            ]
        }
        function test_storage(data) {
            var dlg = opened("gcode")
            dlg.setUserInfo("<b>Mara</b>", 42, "", data.used, data.max)
            compare(part(dlg, "storageText").text, data.text)
            compare(part(dlg, "storageBar").value, data.bar)
            var nick = part(dlg, "nickNameText")
            compare(nick.text, "<b>Mara</b>")
            compare(nick.textFormat, Text.PlainText)
            compare(part(dlg, "userIdText").text, "ID: 42")
        }

        function test_quitOrderAndClearing() {
            var dlg = opened("gcode")
            dlg.setUserInfo("Mara", 42, "", 100, 1000)
            dlg.setMyGcodeList(doc(slices(3, 0)), 1)
            dlg.setSerDeviceData(root.deviceList)
            dlg.updateDeviceInformation_NewIOT(root.props({ active: true, connect: 1, tfCard: 1 }), "PV1")
            tryCompare(part(dlg, "gcodePage"), "creating", false)
            recorder.take()
            mouseClick(part(dlg, "quitButton"))
            compare(recorder.take(), [["pauseUpdateDeviceTask"], ["quitClicked"]])
            compare(cards(dlg.gcodeItemMap), 0)
            compare(cards(dlg.deviceMap), 0)
            compare(dlg.serDeviceNameArray.length, 0)
            compare(cards(dlg.iotDeviceStatusMap), 0)
            compare(cards(dlg.serTbIdMap), 0)
            compare(part(dlg, "nickNameText").text, "")
            compare(part(dlg, "userIdText").text, "")
            compare(part(dlg, "storageText").text, "")
        }

        // Devices ----------------------------------------------------------------

        function props(map) {
            var list = []
            for (var k in map)
                list.push({ key: k, value: map[k] })
            return JSON.stringify({ code: 0, result: list })
        }
        function form5(map, success) {
            var list = []
            for (var k in map)
                list.push({ Identifier: k, Value: map[k] })
            return JSON.stringify({ Success: success === undefined ? true : success,
                                    Data: { List: { PropertyStatusInfo: list } } })
        }
        function status(word) {
            return JSON.stringify({ Success: true, Data: { Status: word } })
        }
        function progress(v) {
            return JSON.stringify({ code: 0, result: { printProgress: [{ value: v }] } })
        }
        function cardOf(dlg, name) {
            var card = dlg.deviceMap[name]
            verify(card, "no card " + name)
            return card
        }
        function shown(card) {
            return [findChild(card, "statusText").text, findChild(card, "tfCardText").text,
                    findChild(card, "printerStatusText").text, card.printerStatus, card.itemEnable,
                    card.progressVisible, card.progressValue]
        }

        function test_deviceFeeds_data() {
            return [
                { tag: "ready (form 6)", feeds: [["6", { active: true, connect: 1, tfCard: 1, state: 0 }]],
                  shown: ["Online", "Card Inserted", "Connected", "Connected", true, false, 0] },
                { tag: "no card (form 6)", feeds: [["6", { active: true, connect: 1, tfCard: 0 }]],
                  shown: ["Online", "No Card Inserted", "Connected", "Connected", false, false, 0] },
                { tag: "printing stays clickable",
                  feeds: [["7", 42], ["6", { active: true, connect: 1, tfCard: 1, state: 1 }]],
                  shown: ["Online", "Card Inserted", "Printing", "Connected", true, true, 42] },
                { tag: "paused", feeds: [["6", { active: true, connect: 1, tfCard: 1, state: 5 }], ["7", 10], ["4", "ONLINE"]],
                  shown: ["Online", "Card Inserted", "Printing pause", "Connected", true, true, 10] },
                { tag: "printing goes offline",
                  feeds: [["6", { active: true, connect: 1, tfCard: 1, state: 1 }], ["4", "OFFLINE"]],
                  shown: ["Offline", "No Card Inserted", "Disconnected", "Disconnected", false, false, 0] },
                { tag: "form 5 text values", feeds: [["4", "ONLINE"], ["5", { connect: "1", tfCard: "1" }]],
                  shown: ["Online", "Card Inserted", "Connected", "Connected", true, false, 0] },
                { tag: "form 5 number values", feeds: [["4", "ONLINE"], ["5", { connect: 1, tfCard: 1 }]],
                  shown: ["Online", "No Card Inserted", "Disconnected", "Disconnected", false, false, 0] },
                { tag: "form 6 text values", feeds: [["6", { active: true, connect: "1", tfCard: "1" }]],
                  shown: ["Online", "No Card Inserted", "Disconnected", "Disconnected", false, false, 0] },
                { tag: "form 5 printing progress", feeds: [["4", "ONLINE"],
                        ["5", { connect: "1", tfCard: "1", state: "1", printProgress: "77" }]],
                  shown: ["Online", "Card Inserted", "Printing", "Connected", true, true, 77] },
                { tag: "unreported card", feeds: [["4", "ONLINE"]],
                  shown: ["Online", "", "", "", false, false, 0] },
                { tag: "active not true", feeds: [["6", { active: "true", connect: 1, tfCard: 1 }]],
                  shown: ["Offline", "No Card Inserted", "Disconnected", "Disconnected", false, false, 0] },
                { tag: "bad documents change nothing",
                  feeds: [["6", { active: true, connect: 1, tfCard: 1 }], ["bad6", null], ["bad5", null], ["bad4", null],
                          ["bad7", null]],
                  shown: ["Online", "Card Inserted", "Connected", "Connected", true, false, 0] }
            ]
        }
        function test_deviceFeeds(data) {
            var dlg = opened("gcode")
            verify(dlg.setSerDeviceData(root.deviceList))
            var card = cardOf(dlg, "PV1")
            compare(shown(card), ["Offline", "No Card Inserted", "Disconnected", "Disconnected", false, false, 0])
            data.feeds.forEach(function (f) {
                if (f[0] === "4") dlg.updateDeviceStatus(status(f[1]), "PV1")
                else if (f[0] === "5") dlg.updateDeviceInformation(form5(f[1]), "PV1")
                else if (f[0] === "6") dlg.updateDeviceInformation_NewIOT(props(f[1]), "PV1")
                else if (f[0] === "7") dlg.updateDeviceInformation_NewIOT_RealTime(progress(f[1]), "PV1")
                else if (f[0] === "bad6") {
                    verify(!dlg.updateDeviceInformation_NewIOT("{", "PV1"))
                    verify(!dlg.updateDeviceInformation_NewIOT(JSON.stringify({ code: 0, result: { key: "connect" } }), "PV1"))
                    verify(!dlg.updateDeviceInformation_NewIOT(JSON.stringify({ code: 2, result: [{ key: "tfCard", value: 0 }] }), "PV1"))
                } else if (f[0] === "bad5") {
                    verify(!dlg.updateDeviceInformation(JSON.stringify({ Success: true, Data: {} }), "PV1"))
                    verify(!dlg.updateDeviceInformation(form5({ tfCard: "0" }, false), "PV1"))
                } else if (f[0] === "bad4") {
                    verify(!dlg.updateDeviceStatus(JSON.stringify({ Success: false, Data: { Status: "OFFLINE" } }), "PV1"))
                    verify(!dlg.updateDeviceStatus(JSON.stringify({ Success: true }), "PV1"))
                } else if (f[0] === "bad7") {
                    verify(!dlg.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: { printProgress: [] } }), "PV1"))
                    verify(!dlg.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {} }), "PV1"))
                }
            })
            compare(shown(card), data.shown)
        }

        readonly property string deviceListText: JSON.stringify({ code: 0, result: { list: [
            { deviceName: "PV1", nickName: "Bench <b>one</b>", iotId: "i1", productKey: "k", syDid: "d1", syLicense: "l1", tbId: "tb1" },
            { deviceName: "PV2", nickName: "Bench two", iotId: "i2", productKey: "k", syDid: "d2", syLicense: "l2", tbId: "tb2" }] } })

        function test_feedsForUnlistedDevices() {
            var dlg = opened("gcode")
            dlg.setSerDeviceData(root.deviceList)
            verify(!dlg.updateDeviceInformation_NewIOT(props({ active: true }), "PV9"))
            verify(!dlg.updateDeviceStatus(status("ONLINE"), "PV9"))
            compare(dlg.iotDeviceStatusMap["PV9"], undefined)
            compare(cards(dlg.deviceMap), 2)
        }

        function test_modelPictureTrimmed() {
            var dlg = opened("gcode")
            dlg.setSerDeviceData(root.deviceList)
            dlg.setPrinterImageMap(JSON.stringify({ code: 0, result: { list: [
                { name: "Plyvo Core 3", thumbnail: "qrc:/UI/photo/machineImage_Plyvo Core 3.png" }] } }))
            dlg.updateDeviceInformation_NewIOT(props({ active: true, model: "  Plyvo Core 3 " }), "PV1")
            dlg.updateDeviceInformation_NewIOT(props({ active: true, model: "Unknown" }), "PV2")
            compare(dlg.iotPrinterNameMap["PV1"], "Plyvo Core 3")
            compare(cardOf(dlg, "PV1").printerImage, "qrc:/UI/photo/machineImage_Plyvo Core 3.png")
            compare(cardOf(dlg, "PV2").printerImage, "")
            compare(findChild(cardOf(dlg, "PV2"), "printerPicture").source.toString().indexOf("machineImage_"), 14)
        }

        function test_failedDeviceListChangesNothing() {
            var dlg = opened("gcode")
            dlg.setSerDeviceData(root.deviceList)
            dlg.updateDeviceInformation_NewIOT(props({ active: true, connect: 1, tfCard: 1 }), "PV1")
            var card = cardOf(dlg, "PV1")
            verify(!dlg.setSerDeviceData(JSON.stringify({ code: 3, result: { list: [] } })))
            verify(!dlg.setSerDeviceData("not json"))
            verify(!dlg.setSerDeviceData(JSON.stringify({ code: 0, result: {} })))
            verify(cardOf(dlg, "PV1") === card)
            verify(card.itemEnable)
            // a good list rebuilds the cards and shows the known states at once
            verify(dlg.setSerDeviceData(root.deviceList))
            verify(cardOf(dlg, "PV1") !== card)
            verify(cardOf(dlg, "PV1").itemEnable)
            compare(findChild(cardOf(dlg, "PV1"), "deviceNameText").textFormat, Text.PlainText)
        }

        function test_deviceClicks() {
            var dlg = opened("gcode")
            dlg.setSerDeviceData(root.deviceList)
            dlg.updateDeviceInformation_NewIOT(props({ active: true, connect: 1, tfCard: 1, state: 1 }), "PV1")
            dlg.updateDeviceInformation_NewIOT(props({ active: true, connect: 1, tfCard: 0 }), "PV2")
            mouseClick(part(dlg, "myDevicesButton"))
            settle(dlg)
            recorder.take()
            var dimmed = cardOf(dlg, "PV2")
            mouseClick(dimmed)
            compare(recorder.take(), [])
            mouseClick(cardOf(dlg, "PV1"))
            compare(recorder.take(), [["userPrinterItemClick", "Bench <b>one</b>", "PV1", "tb1"]])
        }
    }

    readonly property string deviceList: tc.deviceListText
    function props(map) { return tc.props(map) }
}
