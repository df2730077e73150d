import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// Slicing and where the result goes, until the hub and the preview panel
// hold these dialogs: "Slice" slices and then offers the destinations
// (cloud or network printers; for laser and plotter jobs a local file or
// network printers), "Upload" uploads the G-code to the cloud under a name.
Row {
    id: entry
    objectName: "sliceUploadEntry"
    spacing: 6

    property var mainWindow: null
    property var strip: null
    // The upload whose answer the upload dialog waits for (0: none).
    property int currentUpload: 0
    property bool offerAfterSlice: false
    readonly property bool laserMode: hostShell.mode === "laser" || hostShell.mode === "plotter"
    readonly property alias uploadDialog: uploadDlg
    readonly property alias printerChoice: printerSelect
    readonly property alias laserChoice: laserSelect
    readonly property alias uploadNotice: uploadFailure

    function hubAvailable() {
        return hostShell.componentUrl("AllMenuDialog") !== ""
    }
    // After a slice: the destinations, through the hub once it exists.
    function offerDestinations() {
        var name = laserMode ? "laserSaveSuccessDlg" : "sliceSuccessDlg"
        if (hubAvailable() && mainWindow) {
            mainWindow.requestDialog(name)
            return
        }
        var dlg = laserMode ? laserSelect : printerSelect
        dlg.show()
        dlg.raise()
    }
    function proposedName() {
        var models = hostScene.modelNames
        var base = models && models.length > 0 ? String(models[0]) : "plyvo_slice"
        return base + "_" + Qt.formatDateTime(new Date(), "yyyyMMdd_hhmm") + ".gcode"
    }
    // The preview panel's uploadDlgShow(name).
    function showUpload() {
        if (!hostSlicer.hasResult) {
            hostShell.notify(qsTr("No G-code to upload: slice the models first"), true)
            return
        }
        uploadDlg.initDialogQMLData()
        uploadDlg.setFileName(proposedName())
        uploadDlg.show()
        uploadDlg.raise()
    }
    function dropUpload() {
        if (currentUpload !== 0)
            hostUploads.cancel(currentUpload)
        currentUpload = 0
    }
    function uploadFailed(message) {
        console.warn("upload: " + message)
        uploadFailure.msgText = message
        uploadFailure.show()
        uploadFailure.raise()
        // Back to the name step, for another try.
        uploadDlg.initDialogQMLData()
    }

    Connections {
        target: hostSlicer
        function onResultChanged() {
            if (entry.offerAfterSlice && hostSlicer.hasResult) {
                entry.offerAfterSlice = false
                entry.offerDestinations()
            }
        }
        function onSliceFailed(message) { entry.offerAfterSlice = false }
        function onSliceCancelled() { entry.offerAfterSlice = false }
    }
    Connections {
        target: hostUploads
        function onProgress(upload, percent) {
            if (upload === entry.currentUpload)
                uploadDlg.progressValue = percent
        }
        function onAnswered(upload, document) {
            // Answers of an upload the dialog no longer waits for are dropped.
            if (upload !== entry.currentUpload || !uploadDlg.visible)
                return
            entry.currentUpload = 0
            if (uploadDlg.uploadGcodeSuccess(document))
                return
            var reason = ""
            try {
                var doc = JSON.parse(document)
                reason = doc && doc.msg ? String(doc.msg) : ""
            } catch (e) {
                reason = qsTr("the answer of Plyvo Cloud could not be read")
            }
            entry.uploadFailed(qsTr("The upload failed: %1").arg(reason !== "" ? reason : qsTr("Plyvo Cloud gave no file id")))
        }
        function onFailed(upload, message) {
            if (upload !== entry.currentUpload || !uploadDlg.visible)
                return
            entry.currentUpload = 0
            entry.uploadFailed(qsTr("The upload failed: %1").arg(message))
        }
    }

    BasicButton {
        objectName: "sliceButton"
        width: 80
        height: 26
        text: hostSlicer.busy ? qsTr("Slicing ...") : qsTr("Slice")
        enabled: !hostSlicer.busy
        btnRadius: 3
        onSigButtonClicked: {
            if (hostScene.modelCount === 0 && !entry.laserMode) {
                hostShell.notify(qsTr("The build plate is empty: add a model first"), true)
                return
            }
            entry.offerAfterSlice = true
            hostSlicer.sliceMainOp("slice")
        }
    }
    BasicButton {
        objectName: "uploadButton"
        width: 80
        height: 26
        text: qsTr("Upload")
        enabled: hostSlicer.hasResult && !hostSlicer.busy
        btnRadius: 3
        onSigButtonClicked: entry.showUpload()
    }

    ComPrinterSelectDlg {
        id: printerSelect
        objectName: "sliceSuccessDlg"
        myTableModel: hostReceiver.getTableModel()
        onSearchWifi: hostReceiver.startSearchWifi()
        onSendFileFunction: hostReceiver.sendSliceFile()
        onAccept: {
            close()
            var slicer = hostReceiver.getSlicePlugin()
            if (slicer)
                slicer.sliceMainOp("uploadSliceToPlyvoCloud")
            entry.showUpload()
        }
        onCancel: close()
    }

    ComLaserPrinterSelectDlg {
        id: laserSelect
        objectName: "laserSaveSuccessDlg"
        myTableModel: hostReceiver.getTableModel()
        onSearchWifi: hostReceiver.startSearchWifi()
        onSendFileFunction: hostReceiver.sendSliceFile()
        onAccept: {
            var scene = hostReceiver.getLaserScene()
            if (scene)
                scene.saveLocalGcodeFile()
            close()
        }
        onCancel: close()
    }

    UploadGCodeDlg {
        id: uploadDlg
        objectName: "uploadGcodeDlg"
        onSigFileName: {
            entry.dropUpload()
            entry.currentUpload = hostUploads.upload(filename, hostSlicer.gcode().length)
            if (entry.currentUpload === 0)
                entry.uploadFailed(qsTr("The upload failed: the file needs a name"))
        }
        onSigViewMyUpload: {
            uploadDlg.close()
            hostShell.notify(qsTr("%1 files in My Uploads").arg(hostUploads.files().length))
        }
        onSigCloudPrinting: {
            uploadDlg.close()
            var info = entry.strip ? entry.strip.entry("printInformationEntry") : null
            if (info)
                info.openPrintControlOnFile(id)
            else
                hostShell.notify(qsTr("The printer control dialog is not available yet: the file %1 is in Plyvo Cloud").arg(id), true)
        }
        onDialogClosed: entry.dropUpload()
        onVisibleChanged: if (!visible) entry.dropUpload()
    }

    UploadMessageDlg {
        id: uploadFailure
        objectName: "uploadFailedDlg"
        messageType: 1
        cancelBtnVisible: false
        onSigOkButtonClicked: close()
    }
}
