import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The printing list, as the title bar will hold it: a "Print Information"
// button that shows while a cloud printer prints, and the list itself, fed
// with the cloud's device list and each printer's properties. "View Print"
// opens the printer control dialog, if a strip entry has one.
Row {
    id: entry
    objectName: "printInformationEntry"
    spacing: 6

    property var mainWindow: null
    property var strip: null
    property bool printing: false
    property int listRequest: 0
    readonly property alias printingList: printingDlg

    // ---- the printer control dialog of another entry ----------------------
    function findByName(node, name, depth) {
        if (!node || depth > 6)
            return null
        if (node.objectName === name && typeof node.show === "function")
            return node
        var kids = node.data !== undefined ? node.data : (node.children !== undefined ? node.children : [])
        for (var i = 0; i < kids.length; ++i) {
            var found = findByName(kids[i], name, depth + 1)
            if (found)
                return found
        }
        return null
    }
    function printControlDialog() {
        return strip ? findByName(strip, "PrintControlInfoDlg", 0) : null
    }
    function callIf(target, name) {
        if (typeof target[name] !== "function")
            return false
        target[name].apply(target, Array.prototype.slice.call(arguments, 2))
        return true
    }
    // Opens it on a device, as the title bar does after "View Print".
    function openPrintControl(deviceName, deviceID, deviceTBId) {
        var dlg = printControlDialog()
        if (!dlg) {
            hostShell.notify(qsTr("The printer control dialog is not available yet (%1)").arg(String(deviceName).substring(0, 60)), true)
            return false
        }
        if (typeof hostUploads !== "undefined")
            callIf(dlg, "insertMyGcodeList", hostUploads.fileListDocument(), 1)
        callIf(dlg, "selectCurPrinterInfo", deviceName, deviceID, deviceTBId)
        callIf(dlg, "startVideoPlay")
        callIf(dlg, "initPrintControlPage")
        callIf(dlg, "initCameraInfo")
        dlg.show()
        return true
    }
    // Opens it on a cloud file, as the user centre's "print" does.
    function openPrintControlOnFile(gcodeId) {
        var dlg = printControlDialog()
        if (!dlg) {
            hostShell.notify(qsTr("The printer control dialog is not available yet: the file %1 is in Plyvo Cloud").arg(gcodeId), true)
            return false
        }
        if (typeof hostUploads !== "undefined")
            callIf(dlg, "insertMyGcodeList", hostUploads.fileListDocument(), 1)
        callIf(dlg, "initGcodeToPrint", gcodeId)
        callIf(dlg, "insertPrinterList")
        dlg.show()
        return true
    }

    // ---- feeds ------------------------------------------------------------
    function requestList() {
        listRequest = hostCloud.request("printingList")
    }
    function feed() {
        var names = printingDlg.serDeviceNameArray
        for (var i = 0; i < names.length; ++i) {
            var p = hostPrinters.printer(names[i])
            if (!p || p.id === undefined)
                continue
            printingDlg.updateDeviceStatus(JSON.stringify({ Success: true, Data: { Status: "ONLINE" } }), p.id)
            printingDlg.updateDeviceInformation_NewIOT(JSON.stringify({ code: 0, result: [
                { key: "state", value: p.state },
                { key: "video", value: p.cameraUrl !== "" ? "1" : "0" },
                { key: "printProgress", value: p.progress },
                { key: "active", value: true }] }), p.id)
            printingDlg.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                printProgress: [{ value: String(p.progress) }],
                printJobTime: [{ value: String(p.elapsed) }] } }), p.id)
        }
    }

    Connections {
        target: hostCloud
        function onAnswered(id, kind, text) {
            if (id !== entry.listRequest)
                return
            entry.listRequest = 0
            printingDlg.setServerPrintingDeviceData(text)
            entry.feed()
        }
    }
    Connections {
        target: hostPrinters
        function onUpdated() { entry.feed() }
    }
    Component.onCompleted: requestList()

    BasicButton {
        objectName: "printInformationButton"
        width: 130
        height: 26
        visible: entry.printing
        text: qsTr("Print Information")
        btnRadius: 3
        onSigButtonClicked: {
            entry.requestList()
            printingDlg.show()
            printingDlg.raise()
        }
    }

    PrintingControlInfoDlg {
        id: printingDlg
        objectName: "PrintingControlInfoDlg"
        onSigPrintingStatus: entry.printing = !!status
        onSigViewPrintingInfomation: {
            printingDlg.close()
            entry.openPrintControl(deviceName, deviceID, deviceTBId)
        }
    }
}
