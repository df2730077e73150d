// SPDX-License-Identifier: MIT
// The title bar's printer side: the printer control dialog's requests,
// relayed by the title bar, go to the device service (hostDevices); the
// service's documents feed the printer control dialog and the printing
// list ("Print Information"), so both show the account's printers.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: relays
    objectName: "deviceRelays"

    property var bar: null
    property var mainWindow: null
    property var devices: typeof hostDevices !== "undefined" ? hostDevices : null
    readonly property var controlDialog: bar ? bar.printControl.object : null
    readonly property var printingDialog: bar ? bar.printingList.object : null
    readonly property alias refusedNotice: refusedNotice

    // A document for a dialog that exists (none is made for it).
    function pass(holder, fn) {
        if (holder && holder.object)
            holder.call.apply(holder, Array.prototype.slice.call(arguments, 1))
    }
    // The account's cloud files with the G-code files uploaded in this
    // session first (a document that does not report success stays as it is).
    function withUploads(json) {
        if (typeof hostUploads === "undefined")
            return json
        try {
            var doc = JSON.parse(json)
            var uploaded = JSON.parse(hostUploads.fileListDocument())
            if (!doc || doc.code !== 0 || !doc.result || !Array.isArray(doc.result.list)
                    || !uploaded.result || !Array.isArray(uploaded.result.list) || uploaded.result.list.length === 0)
                return json
            var known = {}
            for (var i = 0; i < doc.result.list.length; ++i)
                known[doc.result.list[i].id] = true
            var fresh = uploaded.result.list.filter(function (f) { return !known[f.id] })
            doc.result.list = fresh.concat(doc.result.list)
            if (doc.result.count !== undefined)
                doc.result.count = doc.result.list.length
            return JSON.stringify(doc)
        } catch (e) {
            return json
        }
    }
    // Both dialogs of the title bar get the same documents.
    function feed(controlFn, printingFn, json, productName) {
        if (!bar)
            return
        if (controlFn !== "" && bar.printControl.object)
            bar.printControl.call(controlFn, json, productName)
        if (printingFn !== "" && bar.printingList.object)
            bar.printingList.call(printingFn, json, productName)
    }
    // The printer control dialog on a cloud file, as the user centre's
    // "print" opens it (the preview's "Cloud printing").
    function printFile(gcodeId) {
        if (!bar || !bar.printControl.get())
            return false
        bar.getGCodeListPrintControl(1, 50, "gcode")
        bar.printControl.call("initGcodeToPrint", gcodeId)
        bar.printControl.call("insertPrinterList")
        bar.printControl.object.show()
        return true
    }
    function centreControl() {
        var dlg = controlDialog
        if (!dlg || !mainWindow)
            return
        dlg.x = mainWindow.x + Math.max(0, (mainWindow.width - dlg.width) / 2)
        dlg.y = mainWindow.y + Math.max(0, (mainWindow.height - dlg.height) / 2)
    }

    Connections {
        target: relays.bar
        ignoreUnknownSignals: true
        function onGetPrinterList(page, size) { relays.devices.requestDeviceList() }
        function onGetGCodeListPrintControl(page, size, type) {
            relays.centreControl()
            relays.devices.requestGcodeList()
        }
        function onInitP2PPipelie(apilicense, strDid, strinit, portNum, productName) {
            relays.devices.initP2PPipelie(apilicense, strDid, strinit, portNum, productName)
        }
        function onSigStartPrintGcode(url, productName, iotId, productKey, gcodeId, printerName, printerId, tbid) {
            relays.devices.sigStartPrintGcode(url, productName, iotId, productKey, gcodeId, printerName, printerId, tbid)
        }
        function onSigControlPrintGcode(productName, iotId, productKey, controlStr, tbid) {
            relays.devices.sigControlPrintGcode(productName, iotId, productKey, controlStr, tbid)
        }
        function onSigControlPrintTempSpeed(productName, iotId, productKey, targetInfo, target, tbid) {
            relays.devices.sigControlPrintTempSpeed(productName, iotId, productKey, targetInfo, target, tbid)
        }
        function onSigUpdateDeviceData(productName, iotId, productKey, tbid) {
            relays.devices.sigUpdateDeviceData(productName, iotId, productKey, tbid)
        }
        function onSigUpdatePreviewImage(printID, deviceID) { relays.devices.sigUpdatePreviewImage(printID, deviceID) }
        function onSigGetPrintingGcodeInfo(printID) { relays.devices.sigGetPrintingGcodeInfo(printID) }
        function onSigInitCameraLicense(productName, iotId, productKey, syDid, syLicense) {
            relays.devices.sigInitCameraLicense(productName, iotId, productKey, syDid, syLicense)
        }
        // "exit", "loginout" or the poll time the printer control dialog wants.
        function onPauseGetDeviceTask(pause) { relays.devices.pauseGetDeviceTask(pause) }
    }

    // The dialog's printer gets the fast reports while it shows.
    Connections {
        target: relays.controlDialog
        ignoreUnknownSignals: true
        function onVisibleChanged() { relays.devices.shownDevice = relays.controlDialog.visible ? relays.controlDialog.deviceId : "" }
        function onDeviceIdChanged() { relays.devices.shownDevice = relays.controlDialog.visible ? relays.controlDialog.deviceId : "" }
    }
    // The printing list asks afresh each time it shows.
    Connections {
        target: relays.printingDialog
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (relays.printingDialog.visible)
                relays.devices.requestDeviceList()
        }
    }

    Connections {
        target: relays.devices
        function onDeviceListReady(json) {
            relays.pass(relays.bar.printControl, "setServerDeviceData", json)
            relays.pass(relays.bar.printingList, "setServerPrintingDeviceData", json)
        }
        function onPrinterModelsReady(json) { relays.pass(relays.bar.printControl, "setPrinterModelInfo", json) }
        function onGcodeListReady(json) { relays.pass(relays.bar.printControl, "insertMyGcodeList", relays.withUploads(json), 1) }
        function onStatusReport(json, productName) { relays.feed("updateDeviceStatus", "updateDeviceStatus", json, productName) }
        function onPropertyListReport(json, productName) { relays.feed("updateDeviceInformation", "updateDeviceInformation", json, productName) }
        function onPropertiesReport(json, productName) { relays.feed("updateDeviceInformation_NewIOT", "updateDeviceInformation_NewIOT", json, productName) }
        function onRealTimeReport(json, productName) { relays.feed("updateDeviceInformation_NewIOT_RealTime", "updateDeviceInformation_NewIOT_RealTime", json, productName) }
        function onPositionReport(json, productName) { relays.feed("updateDeviceInformation_NewIOT_Position", "", json, productName) }
        function onPreviewImageReady(imageUrl, allLayers, productName) {
            if (relays.controlDialog)
                relays.bar.setPrintPreviewImage(imageUrl, allLayers, productName)
        }
        function onPrintingGcodeReady(gcodeId) { relays.pass(relays.bar.printControl, "setCurPrintingGcodeInfo", gcodeId) }
        function onCommandRefused(productName, message) {
            var dlg = relays.controlDialog
            if (!dlg || !dlg.visible || productName !== dlg.deviceId)
                return
            refusedNotice.msgText = message
            refusedNotice.show()
        }
    }

    UploadMessageDlg {
        id: refusedNotice
        objectName: "commandRefusedNotice"
        messageType: 1
        cancelBtnVisible: false
        onSigOkButtonClicked: close()
    }

    // The printers and models of the account, once the dialogs exist.
    function setUp() {
        if (!bar || !devices)
            return
        devices.requestPrinterModels()
        devices.requestDeviceList()
    }
    Connections {
        target: relays.bar ? relays.bar.printControl : null
        function onCreated(dialog) { relays.setUp() }
    }
    onBarChanged: if (bar && bar.printControl.object) setUp()
}
