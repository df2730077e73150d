// SPDX-License-Identifier: MIT
// Slicing, the preview panel's G-code upload, the title bar's printing list
// and the hub's print-target choice on the simulated host's real objects
// (hostSlicer, hostUploads, hostDevices, hostDeviceTable, hostNetwork).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

Item {
    id: root
    width: 1280
    height: 600

    BasicMenuBar { id: bar; winPos: hostShell }
    TitleBarHost { id: host; bar: bar }
    HostSlot {
        id: previewPanel
        component: "FDMPreviewPanel"
        y: 50
        width: 280
        height: 540
        onLoaded: {
            assign("slicemodelcontrol", hostPreview)
            assign("slicercontrol", uploads)
            assign("sliceReport", hostSliceReport)
        }
    }
    PreviewUploads {
        id: uploads
        panel: previewPanel
        titleBarHost: host
    }
    AllMenuDialog { id: hub; visible: false }

    TestCase {
        id: tc
        name: "HostPrintFlow"
        when: windowShown

        readonly property var uploadDialog: previewPanel.item.uploadDialog

        function initTestCase() {
            hostUploads.duration = 300
            hostDevices.camerasEnabled = false
            verify(previewPanel.item)
            hostScene.addModel("cube")
            hostSlicer.sliceMainOp("slice")
            tryCompare(hostSlicer, "hasResult", true, 10000)
            tryCompare(hostSlicer, "busy", false, 10000)
        }
        function cleanup() {
            hostUploads.failureMode = ""
            uploadDialog.close()
            uploads.failureNotice.close()
            if (bar.printControl.object)
                bar.printControl.object.close()
        }
        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = walk(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // The preview panel's upload dialog, as File > Upload G-code opens it.
        function startUpload(name) {
            verify(uploads.showUpload(name))
            var d = uploadDialog
            tryCompare(d, "visible", true)
            // (a modal dialog closed just before may still hold the focus)
            d.requestActivate()
            tryCompare(d, "active", true)
            mouseClick(walk(d.contentItem, "uploadButton"))
            compare(d.uploadStep, 2)
            return d
        }

        function test_uploadStoresTrimmedNameUnderNewId() {
            var before = hostUploads.files().length
            var d = startUpload("  benchy v2  ")
            tryCompare(d, "uploadStep", 3, 5000)
            compare(hostUploads.files().length, before + 1)
            compare(hostUploads.files()[0].name, "benchy v2")
            compare(d.uploadSuccessGcodeId, hostUploads.files()[0].id)
            verify(String(d.uploadSuccessGcodeId).indexOf("gc-") === 0)
        }

        // A failed upload never shows success: a notice, and the name step for a retry.
        function test_failedUpload_data() {
            return [
                { tag: "refused", mode: "code", text: "storage quota exceeded" },
                { tag: "not JSON", mode: "malformed", text: "could not be read" },
                { tag: "cut at 60 %", mode: "cut", text: "60 %" }
            ]
        }
        function test_failedUpload(data) {
            hostUploads.failureMode = data.mode
            var before = hostUploads.files().length
            var d = startUpload("part.gcode")
            var notice = uploads.failureNotice
            tryCompare(notice, "visible", true, 5000)
            verify(String(notice.msgText).indexOf(data.text) >= 0, notice.msgText)
            compare(d.uploadSuccessGcodeId, "")
            compare(hostUploads.files().length, before)
            // The retry works.
            notice.close()
            hostUploads.failureMode = ""
            d.close()
            d = startUpload("part.gcode")
            tryCompare(d, "uploadStep", 3, 5000)
        }

        // Closed during the progress: the upload is dropped and its answer
        // cannot finish the next one.
        function test_closeDuringProgressDropsAnswer() {
            var before = hostUploads.files().length
            var d = startUpload("first.gcode")
            mouseClick(walk(d.contentItem, "dialogCloseButton"))
            compare(d.visible, false)
            compare(uploads.currentUpload, 0)
            wait(500)
            compare(hostUploads.files().length, before)
            d = startUpload("second.gcode")
            tryCompare(d, "uploadStep", 3, 5000)
            compare(hostUploads.files()[0].name, "second.gcode")
            compare(d.uploadSuccessGcodeId, hostUploads.files()[0].id)
        }

        // "Cloud printing" opens the title bar's printer control dialog on the file.
        function test_cloudPrintingOpensPrinterControl() {
            var d = startUpload("cloud.gcode")
            tryCompare(d, "uploadStep", 3, 5000)
            var id = d.uploadSuccessGcodeId
            // the success step's buttons are placed with the next frame
            waitForRendering(d.contentItem)
            mouseClick(walk(d.contentItem, "cloudPrintingButton"))
            tryCompare(d, "visible", false)
            var control = bar.printControl.object
            tryCompare(control, "visible", true)
            tryCompare(control, "curGcodeId", id, 6000)
        }

        // The title bar's printing list follows the account's printers, and its
        // button shows while one prints and someone is signed in.
        function test_printInformationFollowsPrints() {
            var list = bar.printingList.get()
            bar.getPrinterList(1, 50)
            tryVerify(function() { return list.serDeviceNameArray.length === 3 }, 5000)
            bar.isLogin = true
            var name = list.serDeviceNameArray[0]
            verify(hostPrinters.startPrint(name, "x.gcode"))
            hostDevices.pollAll()
            tryCompare(bar.printInfoButton, "visible", true, 8000)
            var shown = list.printingRows().filter(function(r) { return r.visible }).map(function(r) { return r.deviceID })
            verify(shown.indexOf(name) >= 0, JSON.stringify(shown))
            verify(hostPrinters.stopPrint(name))
            hostDevices.pollAll()
            tryCompare(bar.printInfoButton, "visible", false, 8000)
            bar.isLogin = false
        }

        function test_choiceDialogAfterSlice() {
            verify(hub.requestMenuDialog(hostReceiver, "sliceSuccessDlg"))
            var choice = hub.dialog("sliceSuccessDlg")
            tryCompare(choice, "visible", true)
            compare(choice.myTableModel, hostDeviceTable)
            walk(choice.contentItem, "choiceCombo").currentIndex = 1
            verify(choice.wifiDialog.visible)
            tryCompare(hostNetwork, "searching", false, 5000)
            verify(hostDeviceTable.count >= 6)
            choice.wifiDialog.close()
            mouseClick(walk(choice.contentItem, "cancelButton"))
            compare(choice.visible, false)
        }
    }
}
