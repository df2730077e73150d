// SPDX-License-Identifier: MIT
// The printer control dialog: state, temperatures, speed, progress and time
// of one cloud printer, its cloud files to print, print commands, the
// "Adjustment" page and one camera view per printer. The host feeds it JSON
// documents through the functions below; every command leaves as a signal.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "PrintControlDocs.js" as Docs

BasicDialog {
    id: control
    objectName: "PrintControlInfoDlg"

    // Device lists and caches, by device name.
    property var serDeviceNameArray: []
    property var iotIdMap: ({})
    property var productKeyMap: ({})
    property var deviceNickNameMap: ({})
    property var syDidMap: ({})
    property var syLicenseMap: ({})
    property var tbIdMap: ({})
    property var iotDeviceStatusMap: ({})
    property var printerNameMap: ({})
    property var videoStatusMap: ({})
    property var nozzleTempMap: ({})
    property var bedTempMap: ({})
    property var nozzleTempTargetMap: ({})
    property var bedTempTargetMap: ({})
    property var printStateMap: ({})
    property var curFeedratePctMap: ({})
    property var layerPrintMap: ({})
    property var printedTimesMap: ({})
    property var printProgressMap: ({})
    property var printIDMap: ({})
    property var curPositionMap: ({})
    property var fanSwitchMap: ({})
    property var videoItemMap: ({})
    property var printerIdMap: ({})

    property string deviceId: ""
    property string deviceName: ""
    property string deviceTbId: ""
    property string curGcodeUrl: ""
    property string curGcodeId: ""
    property bool gcodeFileChanged: false
    property int serverPort: 30000
    property bool isMaximised: false
    property int currentPage: 0

    readonly property alias printerModel: printerModel
    readonly property alias fileModel: fileModel
    // Parts of the layout the functions below drive.
    readonly property Item printerCombo: layout.printerCombo
    readonly property Item fileCombo: layout.fileCombo
    readonly property Item targets: layout.targets
    readonly property Item motion: layout.motion
    readonly property Item cameraArea: layout.cameraArea
    readonly property Item startButton: layout.startButton
    readonly property Item pauseButton: layout.pauseButton
    readonly property Item continueButton: layout.continueButton
    readonly property Item stopButton: layout.stopButton
    readonly property Item adjustmentButton: layout.adjustmentButton
    readonly property Item stateText: layout.stateText
    readonly property Item progressText: layout.progressText
    readonly property Item progressBar: layout.progressBar
    readonly property Item timeText: layout.timeText
    readonly property Item relatedPrinterText: layout.relatedPrinterText
    readonly property Item deviceTypeText: layout.deviceTypeText
    readonly property alias fileWarning: fileWarning
    readonly property alias startConfirm: startConfirm
    readonly property alias stopConfirm: stopConfirm
    readonly property alias offlineNotice: offlineNotice

    signal initP2P(string apilicense, string strDid, string strinit, int portNum, string productName)
    signal startPrintGcode(var url, var productName, var iotId, var productKey, var gcodeId, var printerName, var printerId, var tbid)
    signal controlPrintGcode(var productName, var iotId, var productKey, var control, var tbid)
    signal controlPrintTempSpeed(var productName, var iotId, var productKey, var targetInfo, var targetValue, var tbid)
    signal updateDeviceData(var productName, var iotId, var productKey, var tbid)
    signal updatePreviewImage(string printID, string deviceID)
    signal getPrintingPauseGcodeInfo(var printID)
    signal initCameraLicense(var productName, var iotId, var productKey, var did, var license)
    signal changeIotPollTime(var time)

    // The file id asked for before the file list holds it (opening on a
    // file, the running print's file); selected when the list arrives.
    property string _wantedGcodeId: ""
    property bool _filling: false
    property bool _endBusyOnRefresh: false
    property var _viewComponent: null
    property var _viewQueue: []
    property bool _incubating: false
    property bool _waitingForComponent: false
    property var _incubator: null

    function _str(v) { return v === undefined || v === null ? "" : String(v) }
    function _tbidOf(device) { return device === deviceId ? deviceTbId : _str(tbIdMap[device]) }
    function isIdle(state) { return state === 0 || state === 2 || state === 3 || state === 4 }

    // ---- Commands ----
    function sendCommand(device, targetInfo, value) {
        if (!device)
            return
        if (typeof value === "number" && !isFinite(value)) {
            console.warn("printer control: " + targetInfo + " not sent: the value is not a number")
            return
        }
        controlPrintTempSpeed(device, _str(iotIdMap[device]), _str(productKeyMap[device]), targetInfo, value, _tbidOf(device))
        refreshRequest.restart()
    }
    function _flushPending() {
        targets.flush()
        motion.flush()
    }

    // ---- Opening ----
    function selectCurPrinterInfo(name, id, tbid) {
        _flushPending()
        var changed = _str(id) !== deviceId
        deviceId = _str(id)
        deviceName = _str(name)
        deviceTbId = _str(tbid)
        tbIdMap[deviceId] = deviceTbId
        var model = _str(printerNameMap[deviceId])
        _filling = true
        printerModel.clear()
        printerModel.append({ key: model, modelData: deviceName, deviceValueID: deviceId })
        printerCombo.currentIndex = 0
        _filling = false
        printerCombo.enabled = false
        relatedPrinterText.text = "  " + model
        if (changed)
            motion.takePositions(curPositionMap[deviceId])
        updateQMLData()
    }
    function startVideoPlay() { _switchViews() }
    function initPrintControlPage() {
        var state = printStateMap[deviceId]
        if (isIdle(state)) {
            printerCombo.enabled = printerModel.count > 0
            fileCombo.enabled = true
            deviceTypeText.text = " " + qsTr("Please select a print file")
            _showButtons(true, false, false, false)
            gcodeFileChanged = true
        } else if (Docs.isBusy(state)) {
            getPrintingPauseGcodeInfo(_str(printIDMap[deviceId]))
            printerCombo.enabled = false
            fileCombo.enabled = false
            _showButtons(false, state === 1, state === 5, true)
        }
        updateQMLData()
    }
    function initCameraInfo() {
        if (deviceId === "")
            return
        if (videoStatusMap[deviceId] === "1")
            initCameraLicense(deviceId, _str(iotIdMap[deviceId]), _str(productKeyMap[deviceId]),
                              _str(syDidMap[deviceId]), _str(syLicenseMap[deviceId]))
        paramRequest.restart()
    }
    function initGcodeToPrint(gcodeId) {
        _wantedGcodeId = _str(gcodeId)
        _selectWantedFile()
        targets.setDefaults()
        for (var name in videoItemMap)
            videoItemMap[name].visible = false
    }
    function insertPrinterList() {
        _flushPending()
        printerCombo.enabled = false
        _filling = true
        printerModel.clear()
        for (var i = 0; i < serDeviceNameArray.length; ++i) {
            var d = serDeviceNameArray[i]
            if (iotDeviceStatusMap[d] === "online" && isIdle(printStateMap[d]))
                printerModel.append({ key: _str(printerNameMap[d]), modelData: _str(deviceNickNameMap[d]), deviceValueID: d })
        }
        printerCombo.currentIndex = -1
        _filling = false
        if (printerModel.count > 0) {
            printerCombo.enabled = true
            relatedPrinterText.text = " " + qsTr("Please select a printer")
        } else {
            relatedPrinterText.text = " " + qsTr("No idle printer")
        }
    }
    function setCurPrintingGcodeInfo(gcodeId) {
        _wantedGcodeId = _str(gcodeId)
        _selectWantedFile()
        gcodeFileChanged = true
    }

    // ---- Selection ----
    function _choosePrinter(index) {
        if (_filling || index < 0 || index >= printerModel.count)
            return
        var row = printerModel.get(index)
        if (row.deviceValueID !== deviceId)
            _flushPending()
        deviceId = row.deviceValueID
        deviceName = row.modelData
        deviceTbId = _str(tbIdMap[deviceId])
        relatedPrinterText.text = "  " + row.key
        motion.takePositions(curPositionMap[deviceId])
        updateQMLData()
        initCameraInfo()
        _switchViews()
    }
    function _chooseFile(index, byUser) {
        if (index < 0 || index >= fileModel.count) {
            curGcodeUrl = ""
            curGcodeId = ""
            return
        }
        var row = fileModel.get(index)
        curGcodeUrl = row.url
        curGcodeId = row.id
        deviceTypeText.text = "  " + row.key
        if (byUser && gcodeFileChanged)
            fileWarning.show()
    }
    function _selectFileIndex(index) {
        _filling = true
        fileCombo.currentIndex = index
        _filling = false
        _chooseFile(index, false)
    }
    function _findFile(id) {
        for (var i = 0; i < fileModel.count; ++i) {
            if (fileModel.get(i).id === id)
                return i
        }
        return -1
    }
    function _selectWantedFile() {
        var i = _wantedGcodeId === "" ? -1 : _findFile(_wantedGcodeId)
        if (i >= 0) {
            _wantedGcodeId = ""
            _selectFileIndex(i)
        }
    }

    // A language switch: the hints (one leading space; chosen names carry
    // two) and the state in the new language.
    function updateLanguage() {
        if (relatedPrinterText.text.indexOf("  ") !== 0)
            relatedPrinterText.text = " " + (printerModel.count > 0 ? qsTr("Please select a printer") : qsTr("No idle printer"))
        if (deviceTypeText.text.indexOf("  ") !== 0)
            deviceTypeText.text = " " + qsTr("Please select a print file")
        var state = deviceId === "" ? undefined : printStateMap[deviceId]
        if (stateText.text !== "" && isIdle(state))
            stateText.text = qsTr("Idle")
        else if (stateText.text !== "" && Docs.isBusy(state))
            stateText.text = state === 1 ? qsTr("Printing") : qsTr("Printing pause")
    }

    // ---- Refresh ----
    function updateQMLData() {
        if (deviceId === "")
            return
        var d = deviceId
        motion.refreshFan(fanSwitchMap[d])
        motion.refreshPositions(curPositionMap[d])
        targets.refresh({ nozzle: nozzleTempMap[d], nozzleTarget: nozzleTempTargetMap[d], bed: bedTempMap[d],
                          bedTarget: bedTempTargetMap[d], speed: curFeedratePctMap[d] })
        var state = printStateMap[d]
        if (Docs.isBusy(state)) {
            timeText.text = Docs.elapsedText(printedTimesMap[d])
            var p = Docs.number(printProgressMap[d])
            progressBar.value = isNaN(p) ? 0 : p
            progressText.text = Docs.progressText(p)
        } else if (state !== undefined) {
            timeText.text = ""
            progressBar.value = 0
            progressText.text = ""
        }
        if (isIdle(state)) {
            stateText.text = qsTr("Idle")
            printerCombo.enabled = printerModel.count > 0
            fileCombo.enabled = true
            _showButtons(true, false, false, false)
        } else if (Docs.isBusy(state)) {
            stateText.text = state === 1 ? qsTr("Printing") : qsTr("Printing pause")
            printerCombo.enabled = false
            fileCombo.enabled = false
            _showButtons(false, state === 1, state === 5, true)
        }
        if (_endBusyOnRefresh) {
            // the refresh that answers the refresh request ends every busy animation
            _endBusyOnRefresh = false
            var buttons = [startButton, pauseButton, continueButton, stopButton]
            for (var i = 0; i < buttons.length; ++i)
                buttons[i].setAnimatedImageStatus(false)
        }
    }
    function _showButtons(start, pause, cont, stop) {
        var buttons = [[startButton, start], [pauseButton, pause], [continueButton, cont], [stopButton, stop]]
        for (var i = 0; i < buttons.length; ++i) {
            var b = buttons[i][0]
            if (!buttons[i][1] && b.visible)
                b.setAnimatedImageStatus(false)
            b.visible = buttons[i][1]
        }
        adjustmentButton.visible = start
        if (!start && currentPage === 1)
            currentPage = 0
    }

    // ---- Feeds ----
    function setServerDeviceData(strjson) {
        var doc = Docs.parse(strjson, "code", "device list")
        var list = doc ? (Docs.isObject(doc.result) ? doc.result.list : undefined) : undefined
        if (doc && !Array.isArray(list)) {
            Docs.reject("device list", "the list is missing")
            doc = null
        }
        if (doc) {
            var names = []
            for (var i = 0; i < list.length; ++i) {
                var e = list[i]
                if (!Docs.isObject(e) || typeof e.deviceName !== "string" || e.deviceName === "")
                    continue
                var n = e.deviceName
                names.push(n)
                iotIdMap[n] = _str(e.iotId)
                productKeyMap[n] = _str(e.productKey)
                deviceNickNameMap[n] = _str(e.nickName)
                syDidMap[n] = _str(e.syDid)
                syLicenseMap[n] = _str(e.syLicense)
                if (e.tbId !== undefined && !(n in tbIdMap))
                    tbIdMap[n] = _str(e.tbId)
            }
            serDeviceNameArray = names
        }
        for (var j = 0; j < serDeviceNameArray.length; ++j) {
            var name = serDeviceNameArray[j]
            if (!videoItemMap[name] && _viewQueue.indexOf(name) < 0)
                _viewQueue.push(name)
        }
        _incubateNext()
    }
    function setPrinterModelInfo(strjson) {
        var doc = Docs.parse(strjson, "code", "printer model list")
        if (!doc)
            return
        var list = Docs.isObject(doc.result) ? doc.result.list : undefined
        if (!Array.isArray(list))
            return Docs.reject("printer model list", "the list is missing")
        for (var i = 0; i < list.length; ++i) {
            if (Docs.isObject(list[i]) && typeof list[i].name === "string")
                printerIdMap[list[i].name] = _str(list[i].id)
        }
    }
    function insertMyGcodeList(strjson, page) {
        var doc = Docs.parse(strjson, "code", "file list")
        var list = doc ? (Docs.isObject(doc.result) ? doc.result.list : undefined) : []
        if (!Array.isArray(list)) {
            Docs.reject("file list", "the list is missing")
            list = []
        }
        var keep = _wantedGcodeId !== "" ? _wantedGcodeId : curGcodeId
        _filling = true
        fileModel.clear()
        for (var i = 0; i < list.length; ++i) {
            var e = list[i]
            if (!Docs.isObject(e))
                continue
            var slice = Docs.isObject(e.sliceDevice) ? _str(e.sliceDevice.name) : "----"
            var name = _str(e.name)
            if (name === "" && Docs.isObject(e.modelInfo))
                name = _str(e.modelInfo.name)
            fileModel.append({ key: slice, modelData: name, url: _str(e.downloadLink), id: _str(e.id) })
        }
        _filling = false
        var index = keep === "" ? -1 : _findFile(keep)
        if (index >= 0 && keep === _wantedGcodeId)
            _wantedGcodeId = ""
        _selectFileIndex(index)
        updateQMLData()
    }
    function updateDeviceStatus(strjson, productName) {
        var doc = Docs.parse(strjson, "Success", "device status")
        if (!doc)
            return
        if (!Docs.isObject(doc.Data) || typeof doc.Data.Status !== "string")
            return Docs.reject("device status", "the status is missing")
        var d = _str(productName)
        iotDeviceStatusMap[d] = doc.Data.Status === "ONLINE" ? "online" : "offline"
        if (deviceId !== "" && d === deviceId && iotDeviceStatusMap[d] === "offline" && control.visible
                && !offlineNotice.visible)
            offlineNotice.show()
    }
    function updateDeviceInformation(strjson, productName) {
        var doc = Docs.parse(strjson, "Success", "device properties")
        var entries = doc ? Docs.properties(doc, 5, "device properties") : null
        if (entries)
            _applyProperties(entries, 5, _str(productName))
    }
    function updateDeviceInformation_NewIOT(strjson, productName) {
        var doc = Docs.parse(strjson, "code", "device properties")
        var entries = doc ? Docs.properties(doc, 6, "device properties") : null
        if (entries)
            _applyProperties(entries, 6, _str(productName))
    }
    function updateDeviceInformation_NewIOT_RealTime(strjson, productName) {
        var doc = Docs.parse(strjson, "code", "real-time values")
        var v = doc ? Docs.realTime(doc, "real-time values") : null
        if (!v)
            return
        var d = _str(productName)
        nozzleTempMap[d] = v.nozzleTemp
        bedTempMap[d] = v.bedTemp
        printProgressMap[d] = v.printProgress
        curFeedratePctMap[d] = v.curFeedratePct
        printedTimesMap[d] = v.printJobTime
    }
    function updateDeviceInformation_NewIOT_Position(strjson, productName) {
        var doc = Docs.parse(strjson, "code", "position")
        if (!doc)
            return
        var text = Docs.isObject(doc.result) ? doc.result.curPosition : undefined
        if (Docs.position(text) === null)
            return Docs.reject("position", "the position is missing or not of the form X:1 Y:2 Z:3")
        curPositionMap[_str(productName)] = text
        if (_str(productName) === deviceId)
            updateQMLData()
    }
    function _applyProperties(entries, form, d) {
        for (var i = 0; i < entries.length; ++i) {
            var name = entries[i][0]
            var v = entries[i][1]
            switch (name) {
            case "active":
                if (form === 6)
                    iotDeviceStatusMap[d] = v === "1" ? "online" : "offline"
                break
            case "model": printerNameMap[d] = v; break
            case "video": videoStatusMap[d] = v; _startCamera(d); break
            case "nozzleTemp": nozzleTempMap[d] = v; break
            case "bedTemp": bedTempMap[d] = v; break
            case "nozzleTemp2": nozzleTempTargetMap[d] = v; break
            case "bedTemp2": bedTempTargetMap[d] = v; break
            case "state":
                if (!Docs.isKnownState(v)) {
                    console.warn("printer control: device properties: unknown print state " + v + "; the last state stays")
                    break
                }
                printStateMap[d] = v
                _followState(d)
                break
            case "curFeedratePct": curFeedratePctMap[d] = v; break
            case "layer": layerPrintMap[d] = v; break
            case "printJobTime": if (form === 5) printedTimesMap[d] = v; break
            case "printedTimes": if (form === 6) printedTimesMap[d] = ""; break
            case "printProgress": printProgressMap[d] = v; break
            case "printId": printIDMap[d] = v; break
            case "curPosition": curPositionMap[d] = v; break
            case "fan": fanSwitchMap[d] = v; break
            }
        }
        // another printer's report changes nothing on screen
        if (d === deviceId)
            updateQMLData()
    }
    function _startCamera(d) {
        var view = videoItemMap[d]
        if (!view || videoStatusMap[d] !== "1" || iotDeviceStatusMap[d] !== "online" || view.hasVidew)
            return
        serverPort += 1
        initP2P(view.xyStrLicense, view.xyStrDID, "", serverPort, d)
        view.loadVideoUrl("rtsp://127.0.0.1:" + serverPort + "/ch0_0")
        view.hasVidew = true
    }
    function _followState(d) {
        var view = videoItemMap[d]
        if (!view)
            return
        if (Docs.isBusy(printStateMap[d])) {
            if (iotDeviceStatusMap[d] === "online" && !view.isPreviewShow) {
                view.initPreViewShow()
                view.isPreviewShow = true
            }
        } else {
            view.endPreViewShow()
            view.setImage("")
            view.isPreviewShow = false
        }
    }
    function setPreviewImage(imageUrl, allLayers, deviceName) {
        var layers = Docs.number(allLayers)
        if (!(layers > 0))
            return Docs.reject("preview image", "the layer count is not a positive number")
        var d = _str(deviceName)
        var view = videoItemMap[d]
        if (!view)
            return
        if (Docs.isBusy(printStateMap[d])) {
            view.setImage(_str(imageUrl))
            var layer = Docs.number(layerPrintMap[d])
            view.setProgress(isNaN(layer) ? 0 : Math.max(0, Math.min(1, layer / layers)))
        } else {
            view.setImage("")
        }
    }
    function restartVideoPlay(strDeviceID) {
        var view = videoItemMap[_str(strDeviceID)]
        if (view)
            view.restartVideo()
    }
    function stopAllVideo() {
        for (var name in videoItemMap) {
            var view = videoItemMap[name]
            if (view.hasVidew)
                view.stopVideo()
            if (view.isPreviewShow) {
                view.endPreViewShow()
                view.isPreviewShow = false
            }
        }
    }

    // ---- Camera views ----
    function _switchViews() {
        for (var name in videoItemMap) {
            var view = videoItemMap[name]
            view.visible = name === deviceId
            if (view.visible && videoStatusMap[name] === "1")
                view.selectMode = 1
        }
    }
    // Views are made one at a time, in the order of the device list.
    function _incubateNext() {
        if (_incubating || _viewQueue.length === 0)
            return
        if (!_viewComponent)
            _viewComponent = Qt.createComponent("qrc:/PlyvoUI/secondqml/BasicVideoItem.qml", Component.Asynchronous)
        if (_viewComponent.status === Component.Loading) {
            if (!_waitingForComponent) {
                _waitingForComponent = true
                _viewComponent.statusChanged.connect(_incubateNext)
            }
            return
        }
        if (_viewComponent.status !== Component.Ready) {
            console.warn("printer control: camera view not loaded: " + _viewComponent.errorString())
            _viewQueue = []
            return
        }
        var name = _viewQueue.shift()
        if (videoItemMap[name])
            return _incubateNext()
        _incubating = true
        var incubator = _incubator = _viewComponent.incubateObject(cameraArea, {
            visible: false, deviceID: name, xyStrDID: _str(syDidMap[name]), xyStrLicense: _str(syLicenseMap[name]) })
        var done = function (status) {
            if (status === Component.Ready)
                _viewReady(name, incubator.object)
            else if (status === Component.Error)
                console.warn("printer control: camera view not created")
            if (status !== Component.Loading) {
                _incubator = null
                _incubating = false
                _incubateNext()
            }
        }
        if (incubator.status !== Component.Loading)
            done(incubator.status)
        else
            incubator.onStatusChanged = done
    }
    function _viewReady(name, view) {
        view.updatePreview.connect(function (productName) { updatePreviewImage(_str(printIDMap[name]), name) })
        view.maxBtnClicked.connect(function () { isMaximised = true })
        view.minBtnClicked.connect(function () { isMaximised = false })
        videoItemMap[name] = view
        if (name === deviceId && control.visible)
            _switchViews()
    }

    // ---- Closing ----
    function _resetOnClose() {
        _flushPending()
        gcodeFileChanged = false
        deviceId = ""
        deviceName = ""
        deviceTbId = ""
        _wantedGcodeId = ""
        _filling = true
        printerModel.clear()
        fileModel.clear()
        printerCombo.currentIndex = -1
        fileCombo.currentIndex = -1
        _filling = false
        curGcodeUrl = ""
        curGcodeId = ""
        relatedPrinterText.text = " " + qsTr("No idle printer")
        deviceTypeText.text = " " + qsTr("Please select a print file")
        targets.clear()
        stateText.text = ""
        timeText.text = ""
        progressText.text = ""
        progressBar.value = 0
        printerCombo.enabled = true
        fileCombo.enabled = true
        _showButtons(false, false, false, false)
        adjustmentButton.visible = false
        motion.clearEditFlags()
        paramRequest.stop()
        refreshRequest.stop()
        isMaximised = false
    }

    width: 970
    height: 520
    title: qsTr("PlyvoCloud Print")
    titleHeight: 30

    onVisibleChanged: changeIotPollTime(visible ? "8000ms" : "30000ms")
    onDialogClosed: _resetOnClose()
    Component.onDestruction: {
        // nothing may call back into a dialog that is gone
        if (_waitingForComponent)
            _viewComponent.statusChanged.disconnect(_incubateNext)
        if (_incubator)
            _incubator.onStatusChanged = function () {}
    }

    Timer {
        id: refreshRequest
        interval: 2000
        onTriggered: {
            if (control.deviceId === "")
                return
            control._endBusyOnRefresh = true
            control.updateDeviceData(control.deviceId, control._str(control.iotIdMap[control.deviceId]),
                                     control._str(control.productKeyMap[control.deviceId]), control.deviceTbId)
        }
    }
    Timer {
        id: paramRequest
        interval: 10000
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (control.deviceId !== "")
                control.controlPrintTempSpeed(control.deviceId, control._str(control.iotIdMap[control.deviceId]),
                                              control._str(control.productKeyMap[control.deviceId]),
                                              "ReqPrinterPara", 1, control.deviceTbId)
        }
    }

    ListModel { id: printerModel }
    ListModel { id: fileModel }

    PrintControlLayout {
        id: layout
        dialog: control
        x: 25
        y: 55
        width: control.width - 50
        height: control.height - 55 - 20
    }

    UploadMessageDlg {
        id: fileWarning
        objectName: "fileChangeWarning"
        messageType: 0
        cancelBtnVisible: false
        msgText: qsTr("Please make sure that the device type you chose while slicing must match with the printing device, or it may lead you to a printing failure or even cause an irreversible printer damage. Do you want to start printing?")
        onSigOkButtonClicked: close()
    }
    UploadMessageDlg {
        id: startConfirm
        objectName: "startConfirmation"
        messageType: 1
        cancelBtnVisible: false
        msgText: qsTr("Please make sure to clear the HotBed before printing.( Or it wil causes irritrievable damage to the printer if there still has something on the HotBed)")
        onSigOkButtonClicked: {
            close()
            control._start()
        }
    }
    UploadMessageDlg {
        id: stopConfirm
        objectName: "stopConfirmation"
        messageType: 1
        cancelBtnVisible: true
        msgText: qsTr("Are you sure to stop printing?")
        onSigOkButtonClicked: {
            close()
            control._printCommand("stop", control.stopButton)
        }
    }
    UploadMessageDlg {
        id: offlineNotice
        objectName: "offlineNotice"
        messageType: 0
        cancelBtnVisible: false
        msgText: qsTr("The device is offline, please check the device status!!!")
        onSigOkButtonClicked: {
            close()
            control._resetOnClose()
            control.close()
        }
    }

    function _start() {
        if (deviceId === "")
            return
        var model = _str(printerNameMap[deviceId])
        var printerId = printerIdMap[model]
        startPrintGcode(curGcodeUrl, deviceId, _str(iotIdMap[deviceId]), _str(productKeyMap[deviceId]), curGcodeId,
                        model, printerId === undefined ? "" : _str(printerId), deviceTbId)
        startButton.setAnimatedImageStatus(true)
        refreshRequest.restart()
    }
    function _printCommand(word, button) {
        if (deviceId === "")
            return
        controlPrintGcode(deviceId, _str(iotIdMap[deviceId]), _str(productKeyMap[deviceId]), word, deviceTbId)
        button.setAnimatedImageStatus(true)
        refreshRequest.restart()
    }
}
