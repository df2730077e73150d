// SPDX-License-Identifier: MIT
// The printer control dialog: documents, refresh, opening, commands and the
// faults it must not have (wrong printer, lost edits, old positions, missing
// file selection, stuck buttons).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: dlgComponent; PrintControlInfoDlg {} }

    TestCase {
        id: tc
        name: "PrintControlInfoDlg"
        when: windowShown

        // ---- documents ----
        function deviceList(names) {
            var list = []
            for (var i = 0; i < names.length; ++i)
                list.push({ deviceName: names[i], iotId: "iot-" + names[i], productKey: "pk", nickName: "Nick " + names[i],
                            syDid: "DID-" + names[i], syLicense: "LIC-" + names[i], tbId: "tb-" + names[i] })
            return JSON.stringify({ code: 0, result: { list: list } })
        }
        function props(p) {
            var result = []
            for (var k in p)
                result.push({ key: k, value: p[k] })
            return JSON.stringify({ code: 0, result: result })
        }
        function files(n) {
            var list = []
            for (var i = 0; i < n; ++i)
                list.push({ id: "gc" + i, name: "part_" + i + ".gcode", downloadLink: "https://files/" + i,
                            modelInfo: { name: "part " + i }, sliceDevice: { name: "Plyvo Core 3" } })
            return JSON.stringify({ code: 0, result: { list: list } })
        }
        function status(word) { return JSON.stringify({ Success: true, Data: { Status: word } }) }
        function realTime(v) {
            function first(x) { return [{ value: String(x) }] }
            return JSON.stringify({ code: 0, result: { nozzleTemp: first(v.nozzle), bedTemp: first(v.bed),
                printProgress: first(v.progress), curFeedratePct: first(v.speed), printJobTime: first(v.time) } })
        }
        function position(text) { return JSON.stringify({ code: 0, result: { curPosition: text } }) }

        // Signals of the dialog as [name, args...], in order.
        function record(dlg) {
            var calls = []
            var names = ["initP2P", "startPrintGcode", "controlPrintGcode", "controlPrintTempSpeed", "updateDeviceData",
                         "updatePreviewImage", "getPrintingPauseGcodeInfo", "initCameraLicense", "changeIotPollTime"]
            names.forEach(function (n) {
                dlg[n].connect(function () { calls.push([n].concat(Array.prototype.slice.call(arguments))) })
            })
            return calls
        }
        function named(calls, name) { return calls.filter(function (c) { return c[0] === name }) }
        function commands(calls) {
            return named(calls, "controlPrintTempSpeed").filter(function (c) { return c[4] !== "ReqPrinterPara" })
        }

        // A dialog with devices A and B online and idle (B printing when asked).
        function makeDialog(bState) {
            var dlg = createTemporaryObject(dlgComponent, root)
            dlg.setServerDeviceData(deviceList(["A", "B"]))
            dlg.setPrinterModelInfo(JSON.stringify({ code: 0, result: { list: [{ name: "Plyvo Core 3", id: "pm1" }] } }))
            dlg.updateDeviceStatus(status("ONLINE"), "A")
            dlg.updateDeviceStatus(status("ONLINE"), "B")
            dlg.updateDeviceInformation_NewIOT(props({ active: true, model: "Plyvo Core 3", state: "0", nozzleTemp: 25,
                                                       nozzleTemp2: 0, bedTemp: 24, bedTemp2: 0, curFeedratePct: 100,
                                                       fan: 0, curPosition: "X:10 Y:20 Z:5", video: "0" }), "A")
            dlg.updateDeviceInformation_NewIOT(props({ active: true, model: "Plyvo Cube K1", state: bState === undefined ? 0 : bState,
                                                       nozzleTemp: 30, nozzleTemp2: 0, bedTemp: 26, bedTemp2: 0,
                                                       curFeedratePct: 100, fan: 1, curPosition: "X:50 Y:60", video: "0" }), "B")
            return dlg
        }
        function open(dlg, device) {
            dlg.selectCurPrinterInfo("Nick " + device, device, "tb-" + device)
            dlg.startVideoPlay()
            dlg.initPrintControlPage()
            dlg.show()
            dlg.initCameraInfo()
            tryCompare(dlg, "visible", true)
        }

        function test_elapsedAndProgressTexts_data() {
            return [
                { tag: "0", time: 0, text: "" }, { tag: "59", time: 59, text: "59s" },
                { tag: "60", time: 60, text: "1min0s" }, { tag: "61", time: 61, text: "1min1s" },
                { tag: "3599", time: 3599, text: "59min59s" }, { tag: "3600", time: 3600, text: "1h0min" },
                { tag: "3661", time: 3661, text: "1h1min" }, { tag: "text 61", time: "61", text: "1min1s" }
            ]
        }
        function test_elapsedAndProgressTexts(data) {
            var dlg = makeDialog()
            open(dlg, "A")
            dlg.updateDeviceInformation_NewIOT(props({ state: 1, printProgress: 42 }), "A")
            dlg.updateDeviceInformation_NewIOT_RealTime(realTime({ nozzle: 200, bed: 60, progress: 42, speed: 100, time: data.time }), "A")
            dlg.updateQMLData()
            compare(dlg.timeText.text, data.text)
            compare(dlg.progressText.text, "42%")
            dlg.updateDeviceInformation_NewIOT(props({ printProgress: 0 }), "A")
            compare(dlg.progressText.text, "")
            compare(dlg.progressBar.value, 0)
        }

        function test_stateCodes_data() {
            return [
                { tag: "0 initial", code: 0, text: "Idle", start: true, pause: false, cont: false, stop: false, combos: true },
                { tag: "1 printing", code: 1, text: "Printing", start: false, pause: true, cont: false, stop: true, combos: false },
                { tag: "2 completed", code: 2, text: "Idle", start: true, pause: false, cont: false, stop: false, combos: true },
                { tag: "3 failed", code: 3, text: "Idle", start: true, pause: false, cont: false, stop: false, combos: true },
                { tag: "4 stopped", code: 4, text: "Idle", start: true, pause: false, cont: false, stop: false, combos: true },
                { tag: "5 paused", code: 5, text: "Printing pause", start: false, pause: false, cont: true, stop: true, combos: false },
                { tag: "\"5\" as text", code: "5", text: "Printing pause", start: false, pause: false, cont: true, stop: true, combos: false }
            ]
        }
        function test_stateCodes(data) {
            var dlg = makeDialog()
            open(dlg, "A")
            dlg.updateDeviceInformation_NewIOT(props({ state: data.code }), "A")
            compare(dlg.stateText.text, data.text)
            compare(dlg.startButton.visible, data.start)
            compare(dlg.pauseButton.visible, data.pause)
            compare(dlg.continueButton.visible, data.cont)
            compare(dlg.stopButton.visible, data.stop)
            compare(dlg.adjustmentButton.visible, data.start)
            compare(dlg.fileCombo.enabled, data.combos)
            // an unknown code changes nothing that follows from the state
            ignoreWarning(/unknown print state 9/)
            dlg.updateDeviceInformation_NewIOT(props({ state: 9, printProgress: 50 }), "A")
            compare(dlg.printStateMap["A"], Number(data.code))
            compare(dlg.stateText.text, data.text)
            compare(dlg.startButton.visible, data.start)
            compare(dlg.stopButton.visible, data.stop)
            compare(dlg.fileCombo.enabled, data.combos)
            compare(dlg.progressBar.value, data.start ? 0 : 50)
        }

        function test_badDocuments_data() {
            return [
                { tag: "device list not JSON", fn: "setServerDeviceData", doc: "<html>", warn: /device list: not a JSON document/ },
                { tag: "device list code 1", fn: "setServerDeviceData", doc: JSON.stringify({ code: 1, result: { list: [] } }), warn: /device list: the answer reports code 1/ },
                { tag: "device list code \"0\"", fn: "setServerDeviceData", doc: JSON.stringify({ code: "0", result: { list: [] } }), warn: /device list: the answer reports code/ },
                { tag: "device list without list", fn: "setServerDeviceData", doc: JSON.stringify({ code: 0, result: {} }), warn: /device list: the list is missing/ },
                { tag: "status Success \"true\"", fn: "updateDeviceStatus", doc: JSON.stringify({ Success: "true", Data: { Status: "OFFLINE" } }), warn: /device status: the answer reports no success/ },
                { tag: "status without Data", fn: "updateDeviceStatus", doc: JSON.stringify({ Success: true }), warn: /device status: the status is missing/ },
                { tag: "form 5 without Data", fn: "updateDeviceInformation", doc: JSON.stringify({ Success: true }), warn: /device properties: the property list is missing/ },
                { tag: "form 6 wrong type", fn: "updateDeviceInformation_NewIOT", doc: props({ state: 5, nozzleTemp: "hot" }), warn: /"nozzleTemp" has a value of the wrong type/ },
                { tag: "form 6 code 1", fn: "updateDeviceInformation_NewIOT", doc: JSON.stringify({ code: 1, result: [{ key: "state", value: 5 }] }), warn: /device properties: the answer reports code 1/ },
                { tag: "form 7 empty list", fn: "updateDeviceInformation_NewIOT_RealTime", doc: JSON.stringify({ code: 0, result: { nozzleTemp: [], bedTemp: [{ value: 1 }], printProgress: [{ value: 1 }], curFeedratePct: [{ value: 1 }], printJobTime: [{ value: 1 }] } }), warn: /"nozzleTemp" has no value/ },
                { tag: "form 7 short", fn: "updateDeviceInformation_NewIOT_RealTime", doc: JSON.stringify({ code: 0, result: { nozzleTemp: [{ value: 1 }] } }), warn: /"bedTemp" has no value/ },
                { tag: "form 8 X:abc", fn: "updateDeviceInformation_NewIOT_Position", doc: position("X:abc Y:2 Z:3"), warn: /position: the position is missing/ },
                { tag: "form 8 missing", fn: "updateDeviceInformation_NewIOT_Position", doc: JSON.stringify({ code: 0, result: {} }), warn: /position: the position is missing/ }
            ]
        }
        function test_badDocuments(data) {
            var dlg = makeDialog()
            open(dlg, "A")
            var before = JSON.stringify([dlg.serDeviceNameArray, dlg.iotDeviceStatusMap, dlg.printStateMap, dlg.nozzleTempMap,
                                         dlg.bedTempMap, dlg.curPositionMap, dlg.printedTimesMap])
            var texts = [dlg.stateText.text, dlg.targets.nozzleText.text, dlg.motion.moveCurRealAxisX]
            ignoreWarning(data.warn)
            dlg[data.fn](data.doc, "A")
            compare(JSON.stringify([dlg.serDeviceNameArray, dlg.iotDeviceStatusMap, dlg.printStateMap, dlg.nozzleTempMap,
                                    dlg.bedTempMap, dlg.curPositionMap, dlg.printedTimesMap]), before)
            dlg.updateQMLData()
            compare([dlg.stateText.text, dlg.targets.nozzleText.text, dlg.motion.moveCurRealAxisX], texts)
            compare(dlg.offlineNotice.visible, false)
        }

        function test_failedFileListEmptiesTheList() {
            var dlg = makeDialog()
            open(dlg, "A")
            dlg.insertMyGcodeList(files(3), 1)
            compare(dlg.fileModel.count, 3)
            ignoreWarning(/file list: the answer reports code 2/)
            dlg.insertMyGcodeList(JSON.stringify({ code: 2 }), 1)
            compare(dlg.fileModel.count, 0)
            compare(dlg.fileCombo.currentIndex, -1)
            compare(dlg.curGcodeId, "")
        }

        function test_fileRows() {
            var dlg = makeDialog()
            dlg.insertMyGcodeList(JSON.stringify({ code: 0, result: { list: [
                { id: "g1", name: "", downloadLink: "u1", modelInfo: { name: "from model" } },
                { id: "g2", name: "named", downloadLink: "u2", modelInfo: { name: "m" }, sliceDevice: { name: "Plyvo Max 4" } }] } }), 1)
            compare(dlg.fileModel.get(0).modelData, "from model")
            compare(dlg.fileModel.get(0).key, "----")
            compare(dlg.fileModel.get(1).key, "Plyvo Max 4")
            compare(dlg.fileModel.get(1).url, "u2")
        }

        function test_startSendsEmptyPrinterIdForUnknownModel() {
            var dlg = makeDialog()
            var calls = record(dlg)
            open(dlg, "B")
            dlg.insertMyGcodeList(files(2), 1)
            dlg.fileCombo.currentIndex = 1
            compare(dlg.curGcodeId, "gc1")
            verify(dlg.startButton.enabled)
            dlg.startConfirm.sigOkButtonClicked()
            var s = named(calls, "startPrintGcode")
            compare(s.length, 1)
            compare(s[0].slice(1), ["https://files/1", "B", "iot-B", "pk", "gc1", "Plyvo Cube K1", "", "tb-B"])
            // busy, Start keeps its rule: enabled while both combos have a row
            verify(dlg.startButton.animationShown)
            verify(dlg.startButton.enabled)
            dlg.fileCombo.currentIndex = -1
            verify(!dlg.startButton.enabled)
        }

        // Fault 1: a pending command keeps its device and value.
        function test_pendingCommandKeepsItsPrinter() {
            var dlg = makeDialog()
            var calls = record(dlg)
            dlg.initGcodeToPrint("gc0")
            dlg.insertPrinterList()
            dlg.show()
            compare(dlg.printerModel.count, 2)
            compare(dlg.printerCombo.currentIndex, -1)
            dlg.printerCombo.currentIndex = 0
            compare(dlg.deviceId, "A")
            dlg.targets.nozzleField.realValue = 210
            dlg.targets.nozzleField.valueEdited()
            dlg.printerCombo.currentIndex = 1
            compare(dlg.deviceId, "B")
            var c = commands(calls)
            compare(c.length, 1)
            compare(c[0].slice(1), ["A", "iot-A", "pk", "nozzletargettemp", 210, "tb-A"])
            wait(1100)
            compare(commands(calls).length, 1)
        }

        // Fault 1, closing: a pending jog goes out at once.
        function test_closeSendsPendingJog() {
            var dlg = makeDialog()
            var calls = record(dlg)
            open(dlg, "A")
            dlg.motion.step = 1
            dlg.motion.jog("X", 1)
            dlg.dialogClosed()
            var c = commands(calls)
            compare(c.length, 1)
            compare(c[0].slice(1), ["A", "iot-A", "pk", "gcodeCmdG0X", 1100, "tb-A"])
        }

        // Fault 2: refreshes during the delay do not use up the lock.
        function test_lockHoldsThroughTheDelay() {
            var dlg = makeDialog()
            var calls = record(dlg)
            open(dlg, "A")
            dlg.targets.nozzleField.realValue = 210
            dlg.targets.nozzleField.valueEdited()
            for (var i = 0; i < 5; ++i)
                dlg.updateDeviceInformation_NewIOT(props({ nozzleTemp2: 0 }), "A")
            compare(dlg.targets.nozzleField.realValue, 210)
            tryVerify(function () { return commands(calls).length === 1 }, 1500)
            compare(commands(calls)[0][5], 210)
            dlg.updateDeviceInformation_NewIOT(props({ nozzleTemp2: 0 }), "A")
            dlg.updateDeviceInformation_NewIOT(props({ nozzleTemp2: 0 }), "A")
            compare(dlg.targets.nozzleField.realValue, 210)
            dlg.updateDeviceInformation_NewIOT(props({ nozzleTemp2: 210 }), "A")
            compare(dlg.targets.nozzleField.realValue, 210)
            compare(commands(calls).length, 1)
        }

        function test_burstOfEditsSendsOne() {
            var dlg = makeDialog()
            var calls = record(dlg)
            open(dlg, "A")
            var f = dlg.targets.bedField
            for (var v = 61; v <= 63; ++v) {
                f.realValue = v
                f.valueEdited()
                wait(100)
            }
            compare(commands(calls).length, 0)
            tryVerify(function () { return commands(calls).length === 1 }, 1500)
            compare(commands(calls)[0][4], "hotbedtargettemp")
            compare(commands(calls)[0][5], 63)
            // two refreshes keep the edit, the third shows the report
            dlg.updateDeviceInformation_NewIOT(props({ bedTemp2: 50 }), "A")
            dlg.updateDeviceInformation_NewIOT(props({ bedTemp2: 50 }), "A")
            compare(f.realValue, 63)
            dlg.updateDeviceInformation_NewIOT(props({ bedTemp2: 50 }), "A")
            compare(f.realValue, 50)
        }

        function test_speedWithoutReportShows100_data() {
            return [{ tag: "0", speed: 0 }, { tag: "none", speed: undefined }, { tag: "80", speed: 80, shown: 80 }]
        }
        function test_speedWithoutReportShows100(data) {
            var dlg = createTemporaryObject(dlgComponent, root)
            dlg.setServerDeviceData(deviceList(["A"]))
            var p = { state: 0 }
            if (data.speed !== undefined)
                p.curFeedratePct = data.speed
            dlg.updateDeviceInformation_NewIOT(props(p), "A")
            dlg.targets.speedField.realValue = 42
            dlg.selectCurPrinterInfo("Nick A", "A", "tb")
            compare(dlg.targets.speedField.realValue, data.shown === undefined ? 100 : data.shown)
            // a temperature target the caches lack leaves its field
            compare(dlg.targets.nozzleField.realValue, 200)
        }

        // Fault 3: the new printer's positions, 0.00 where none.
        function test_printerChangeTakesNewPositions() {
            var dlg = makeDialog()
            dlg.insertPrinterList()
            dlg.show()
            dlg.printerCombo.currentIndex = 0
            compare(dlg.motion.moveCurAxisX, 10)
            dlg.motion.jog("X", 1)
            compare(dlg.motion.moveCurAxisX, 11)
            dlg.printerCombo.currentIndex = 1
            compare([dlg.motion.moveCurAxisX, dlg.motion.moveCurAxisY, dlg.motion.moveCurAxisZ], [50, 60, 0])
            compare(dlg.motion.moveAxisXAddIsChanged, false)
        }

        // Fault 4: the file asked for before the list arrives.
        function test_fileSelectedOnArrival_data() {
            return [
                { tag: "initGcodeToPrint", fn: "initGcodeToPrint", userChoice: false, expected: "gc2" },
                { tag: "setCurPrintingGcodeInfo", fn: "setCurPrintingGcodeInfo", userChoice: false, expected: "gc2" },
                { tag: "the user chose first", fn: "initGcodeToPrint", userChoice: true, expected: "gc1" }
            ]
        }
        function test_fileSelectedOnArrival(data) {
            var dlg = makeDialog()
            dlg.insertMyGcodeList(files(2), 1)
            dlg[data.fn]("gc2")
            if (data.userChoice) {
                dlg.fileCombo.currentIndex = 1
                dlg.fileCombo.activated(1)
                dlg.fileWarning.close()
            }
            dlg.insertMyGcodeList(files(4), 1)
            compare(dlg.curGcodeId, data.expected)
            compare(dlg.fileModel.get(dlg.fileCombo.currentIndex).id, data.expected)
            // a refill without the file selects none
            dlg.insertMyGcodeList(files(1), 1)
            compare(dlg.fileCombo.currentIndex, -1)
            compare(dlg.curGcodeId, "")
        }

        // Fault 5: a refused Pause does not stay busy.
        function test_refusedPauseEndsBusy() {
            var dlg = makeDialog(1)
            var calls = record(dlg)
            open(dlg, "B")
            verify(dlg.pauseButton.visible)
            dlg._printCommand("pause", dlg.pauseButton)
            verify(dlg.pauseButton.animationShown)
            verify(!dlg.pauseButton.enabled)
            tryVerify(function () { return named(calls, "updateDeviceData").length === 1 }, 2500)
            compare(named(calls, "updateDeviceData")[0].slice(1), ["B", "iot-B", "pk", "tb-B"])
            // the printer still prints: the refresh ends the animation
            dlg.updateDeviceInformation_NewIOT(props({ state: 1 }), "B")
            verify(!dlg.pauseButton.animationShown)
            verify(dlg.pauseButton.enabled)
        }

        function test_hiddenButtonEndsItsAnimation() {
            var dlg = makeDialog(1)
            open(dlg, "B")
            dlg._printCommand("pause", dlg.pauseButton)
            dlg.updateDeviceInformation_NewIOT(props({ state: 5 }), "B")
            verify(!dlg.pauseButton.visible)
            verify(!dlg.pauseButton.animationShown)
            verify(dlg.pauseButton.enabled)
            verify(dlg.continueButton.visible)
        }

        function test_insertPrinterListSelectsNone() {
            var dlg = makeDialog(1)
            dlg.insertPrinterList()
            compare(dlg.printerModel.count, 1)
            compare(dlg.printerCombo.currentIndex, -1)
            compare(dlg.deviceId, "")
            compare(dlg.relatedPrinterText.text, " Please select a printer")
            dlg.updateDeviceStatus(status("OFFLINE"), "A")
            dlg.insertPrinterList()
            compare(dlg.printerModel.count, 0)
            verify(!dlg.printerCombo.enabled)
            compare(dlg.relatedPrinterText.text, " No idle printer")
        }

        function test_offlineNotice_data() {
            return [{ tag: "shown", visible: true, notice: true }, { tag: "hidden", visible: false, notice: false }]
        }
        function test_offlineNotice(data) {
            var dlg = makeDialog()
            open(dlg, "A")
            if (!data.visible)
                dlg.close()
            dlg.updateDeviceStatus(status("OFFLINE"), "A")
            compare(dlg.offlineNotice.visible, data.notice)
            if (data.notice) {
                dlg.offlineNotice.sigOkButtonClicked()
                tryCompare(dlg, "visible", false)
                compare(dlg.deviceId, "")
                compare(dlg.offlineNotice.visible, false)
            }
        }

        function test_pollPeriodFollowsVisibility() {
            var dlg = makeDialog()
            var calls = record(dlg)
            open(dlg, "A")
            dlg.close()
            compare(named(calls, "changeIotPollTime").map(function (c) { return c[1] }), ["8000ms", "30000ms"])
        }

        function test_noCommandWithoutDevice() {
            var dlg = makeDialog()
            var calls = record(dlg)
            dlg.show()
            dlg.motion.jog("X", 1)
            dlg.motion.toggleFan()
            dlg.targets.nozzleField.valueEdited()
            dlg.initCameraInfo()
            wait(1100)
            compare(calls.filter(function (c) { return c[0] !== "changeIotPollTime" }).length, 0)
        }

        function test_closeResets() {
            var dlg = makeDialog()
            open(dlg, "A")
            dlg.insertMyGcodeList(files(2), 1)
            dlg.dialogClosed()
            compare(dlg.deviceId, "")
            compare(dlg.printerModel.count, 0)
            compare(dlg.fileModel.count, 0)
            compare(dlg.relatedPrinterText.text, " No idle printer")
            compare(dlg.deviceTypeText.text, " Please select a print file")
            compare(dlg.targets.nozzleText.text, " ℃")
            compare(dlg.targets.nozzleField.realText, "NaN")
            verify(!dlg.startButton.visible)
            verify(!dlg.gcodeFileChanged)
            // the caches stay and show at the first refresh after reopening
            compare(dlg.nozzleTempMap["A"], 25)
            open(dlg, "A")
            compare(dlg.targets.nozzleText.text, "25 ℃")
            compare(dlg.stateText.text, "Idle")
        }

        function test_oneViewPerDevice() {
            var dlg = createTemporaryObject(dlgComponent, root)
            dlg.setServerDeviceData(deviceList(["A", "B"]))
            dlg.setServerDeviceData(deviceList(["A", "B", "C"]))
            dlg.setServerDeviceData(deviceList(["B", "C"]))
            tryVerify(function () { return Object.keys(dlg.videoItemMap).length === 3 }, 5000)
            wait(200)
            var views = 0
            for (var i = 0; i < dlg.cameraArea.children.length; ++i) {
                if (dlg.cameraArea.children[i].deviceID !== undefined)
                    ++views
            }
            compare(views, 3)
            compare(dlg.videoItemMap["C"].xyStrDID, "DID-C")
        }

        function test_camerasGetPortsInReportOrder() {
            var dlg = createTemporaryObject(dlgComponent, root)
            var calls = record(dlg)
            dlg.setServerDeviceData(deviceList(["A", "B"]))
            tryVerify(function () { return Object.keys(dlg.videoItemMap).length === 2 }, 5000)
            dlg.updateDeviceStatus(status("ONLINE"), "A")
            dlg.updateDeviceStatus(status("ONLINE"), "B")
            dlg.updateDeviceInformation_NewIOT(props({ video: "1" }), "B")
            dlg.updateDeviceInformation_NewIOT(props({ video: "1" }), "A")
            dlg.updateDeviceInformation_NewIOT(props({ video: "1" }), "A")
            var p = named(calls, "initP2P")
            compare(p.length, 2)
            compare(p[0].slice(1), ["LIC-B", "DID-B", "", 30001, "B"])
            compare(p[1].slice(1), ["LIC-A", "DID-A", "", 30002, "A"])
            compare(dlg.videoItemMap["A"].playUrl, "rtsp://127.0.0.1:30002/ch0_0")
        }

        function test_previewImage() {
            var dlg = makeDialog(1)
            tryVerify(function () { return Object.keys(dlg.videoItemMap).length === 2 }, 5000)
            dlg.updateDeviceInformation_NewIOT(props({ state: 1, layer: 50, printId: "p7" }), "B")
            var view = dlg.videoItemMap["B"]
            verify(view.isPreviewShow)
            ignoreWarning(/preview image: the layer count is not a positive number/)
            dlg.setPreviewImage("image://x/1", 0, "B")
            compare(view.imagesource, "")
            dlg.setPreviewImage("image://x/1", 200, "B")
            compare(view.imagesource, "image://x/1")
            compare(view.rate, 0.25)
            dlg.updateDeviceInformation_NewIOT(props({ state: 2 }), "B")
            compare(view.imagesource, "")
            verify(!view.isPreviewShow)
        }

        function test_hundredths_data() {
            return [
                { tag: "1.15", start: "X:0.15", step: 1, value: 115 },
                { tag: "0.29", start: "X:0.19", step: 0.1, value: 29 },
                { tag: "2.01", start: "X:1.01", step: 1, value: 201 },
                { tag: "0.50 + 1", start: "X:0.5", step: 1, value: 150 }
            ]
        }
        function test_hundredths(data) {
            var dlg = makeDialog()
            var calls = record(dlg)
            dlg.updateDeviceInformation_NewIOT_Position(position(data.start + " Y:0 Z:0"), "A")
            open(dlg, "A")
            dlg.motion.step = data.step
            if (data.tag === "0.50 + 1")
                verify(!findChild(dlg.motion, "jogXDown").enabled)
            dlg.motion.jog("X", data.step)
            dlg.motion.flush()
            compare(commands(calls)[0].slice(4), ["gcodeCmdG0X", data.value, "tb-A"])
        }
    }
}
