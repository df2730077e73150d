// SPDX-License-Identifier: MIT
// The preview panel's slicer object: slicing through the preview
// controller, the G-code upload through the cloud's upload service
// (hostUploads), whose files join the account's slices, "View my upload"
// in the user centre and "Cloud printing" in the printer control dialog.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: uploads
    objectName: "previewUploads"

    property var panel: null          // the HostSlot of the preview panel
    property var titleBarHost: null
    property var slicer: typeof hostPreview !== "undefined" ? hostPreview : null
    // The upload whose answer the panel's dialog waits for (0: none).
    property int currentUpload: 0
    readonly property alias failureNotice: uploadFailure

    function sliceMainOp(op, value) {
        if (value === undefined)
            slicer.sliceMainOp(op)
        else
            slicer.sliceMainOp(op, value)
    }
    function uploadToAliyun(filename) {
        if (currentUpload !== 0)
            hostUploads.cancel(currentUpload)
        currentUpload = hostUploads.upload(filename, hostSlicer.hasResult ? hostSlicer.gcode().length : 0)
        if (currentUpload === 0)
            failed(qsTr("The upload failed: the file needs a name"))
    }
    // The panel's upload dialog from its first step, with a proposed name.
    function showUpload(name) {
        if (!panel || !panel.item || !panel.item.uploadDialog)
            return false
        panel.item.uploadDialog.initDialogQMLData()
        panel.item.uploadDlgShow(name)
        return true
    }
    function viewMyUploads() {
        var centre = titleBarHost ? titleBarHost.userCentre : null
        if (!centre || !centre.open("gcode"))
            hostShell.notify(qsTr("%1 files in My Uploads").arg(hostUploads.files().length))
    }
    // Once the upload dialog has closed (the panel closes it after this call).
    function cloudPrinting(id) {
        var file = String(id)
        Qt.callLater(function () {
            if (!uploads.titleBarHost || !uploads.titleBarHost.devices.printFile(file))
                hostShell.notify(qsTr("The printer control dialog is not available: the file %1 is in Plyvo Cloud").arg(file), true)
        })
    }
    function failed(message) {
        console.warn("upload: " + message)
        uploadFailure.msgText = message
        uploadFailure.show()
        uploadFailure.raise()
    }

    // A dialog closed during the progress drops its upload.
    Connections {
        target: uploads.panel && uploads.panel.item ? uploads.panel.item.uploadDialog : null
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (!uploads.panel.item.uploadDialog.visible && uploads.currentUpload !== 0) {
                hostUploads.cancel(uploads.currentUpload)
                uploads.currentUpload = 0
            }
        }
    }
    Connections {
        target: typeof hostUploads !== "undefined" ? hostUploads : null
        function onProgress(upload, percent) {
            if (upload === uploads.currentUpload)
                uploads.panel.call("updateUploadProgressValue", percent, 100)
        }
        function onAnswered(upload, document) {
            if (upload !== uploads.currentUpload)
                return
            uploads.currentUpload = 0
            var id = ""
            var reason = ""
            try {
                var doc = JSON.parse(document)
                var list = doc && doc.code === 0 && doc.result && Array.isArray(doc.result.list) ? doc.result.list : []
                id = list.length > 0 && list[0] && list[0].id !== undefined ? String(list[0].id) : ""
                reason = doc && doc.msg ? String(doc.msg) : ""
            } catch (e) {
                reason = qsTr("the answer of Plyvo Cloud could not be read")
            }
            if (id !== "") {
                uploads.panel.call("uploadGCodeSuccess", document)
                return
            }
            uploads.failed(qsTr("The upload failed: %1").arg(reason !== "" ? reason : qsTr("Plyvo Cloud gave no file id")))
        }
        function onFailed(upload, message) {
            if (upload !== uploads.currentUpload)
                return
            uploads.currentUpload = 0
            uploads.failed(qsTr("The upload failed: %1").arg(message))
        }
    }

    UploadMessageDlg {
        id: uploadFailure
        objectName: "uploadFailedDlg"
        messageType: 1
        cancelBtnVisible: false
        onSigOkButtonClicked: close()
    }
}
