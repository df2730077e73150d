// SPDX-License-Identifier: MIT
// The host strip's slicing, upload and printing-list entries on the
// simulated host's real objects (hostSlicer, hostUploads, hostPrinters,
// hostDeviceTable, hostNetwork).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "HostPrintFlow"
        when: windowShown

        property var sliceEntry: null
        property var infoEntry: null

        function entryComponent(file) {
            var c = Qt.createComponent("qrc:/host/qml/strip/" + file)
            verify(c.status === Component.Ready, c.errorString())
            return c
        }
        function initTestCase() {
            hostUploads.duration = 300
            // The information entry first: the upload entry finds it through the strip.
            infoEntry = entryComponent("PrintInformation.qml").createObject(root)
            var fakeStrip = { entry: function(name) { return name === "printInformationEntry" ? tc.infoEntry : null } }
            sliceEntry = entryComponent("SliceUpload.qml").createObject(root, { strip: fakeStrip })
            hostScene.addModel("cube")
            hostSlicer.sliceMainOp("slice")
            tryCompare(hostSlicer, "hasResult", true, 10000)
            tryCompare(hostSlicer, "busy", false, 10000)
        }
        function cleanupTestCase() {
            sliceEntry.destroy()
            infoEntry.destroy()
        }
        function cleanup() {
            hostUploads.failureMode = ""
            var d = sliceEntry.uploadDialog
            d.close()
            sliceEntry.uploadNotice.close()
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
        function startUpload(name) {
            sliceEntry.showUpload()
            var d = sliceEntry.uploadDialog
            tryCompare(d, "visible", true)
            d.setFileName(name)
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
            var notice = sliceEntry.uploadNotice
            tryCompare(notice, "visible", true, 5000)
            verify(String(notice.msgText).indexOf(data.text) >= 0, notice.msgText)
            compare(d.uploadStep, 1)
            compare(d.uploadSuccessGcodeId, "")
            compare(hostUploads.files().length, before)
            // The retry works.
            notice.close()
            hostUploads.failureMode = ""
            mouseClick(walk(d.contentItem, "uploadButton"))
            tryCompare(d, "uploadStep", 3, 5000)
        }

        // Closed during the progress: the upload is dropped and its answer
        // cannot finish the next one.
        function test_closeDuringProgressDropsAnswer() {
            var before = hostUploads.files().length
            var d = startUpload("first.gcode")
            mouseClick(walk(d.contentItem, "dialogCloseButton"))
            compare(d.visible, false)
            compare(sliceEntry.currentUpload, 0)
            wait(500)
            compare(hostUploads.files().length, before)
            d = startUpload("second.gcode")
            tryCompare(d, "uploadStep", 3, 5000)
            compare(hostUploads.files()[0].name, "second.gcode")
            compare(d.uploadSuccessGcodeId, hostUploads.files()[0].id)
        }

        function test_cloudPrintingWithoutPrinterControlNotifies() {
            var d = startUpload("cloud.gcode")
            tryCompare(d, "uploadStep", 3, 5000)
            var id = d.uploadSuccessGcodeId
            var before = hostShell.notices.length
            mouseClick(walk(d.contentItem, "cloudPrintingButton"))
            compare(d.visible, false)
            verify(hostShell.notices.length > before)
            verify(hostShell.notices[hostShell.notices.length - 1].indexOf(id) >= 0)
        }

        function test_printInformationFollowsPrints() {
            var list = infoEntry.printingList
            tryVerify(function() { return list.serDeviceNameArray.length === 3 }, 5000)
            var id = hostPrinters.printers[0].id
            hostPrinters.startPrint(id, "x.gcode")
            tryCompare(infoEntry, "printing", true, 5000)
            var button = infoEntry.children[0]
            compare(button.visible, true)
            var shown = list.printingRows().filter(function(r) { return r.visible }).map(function(r) { return r.deviceID })
            compare(shown, [id])
            hostPrinters.stopPrint(id)
            tryCompare(infoEntry, "printing", false, 5000)
            compare(button.visible, false)
        }

        function test_choiceDialogAfterSlice() {
            var choice = sliceEntry.printerChoice
            sliceEntry.offerDestinations()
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
