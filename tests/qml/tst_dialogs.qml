// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 400
    height: 300

    Component { id: dialogComponent; BasicDialog {} }
    Component { id: messageComponent; BasicMessageDialog {} }
    Component { id: confirmComponent; MessageDiagbasic { text: "Delete the printer?" } }
    Component { id: statusComponent; StyledStatusBar {} }

    // A host job object as the status bar expects it.
    Component {
        id: jobComponent
        QtObject {
            property int stopCount: 0
            signal jobsStart()
            signal jobsEnd()
            signal jobStart(var details)
            signal jobEnd(var details)
            signal jobProgress(real r)
            function stop() { stopCount++ }
        }
    }
    Component {
        id: detailsComponent
        QtObject {
            property string jobName
            function get(key) { return key === "name" ? jobName : undefined }
        }
    }

    SignalSpy { id: spy }
    SignalSpy { id: spy2 }

    TestCase {
        id: tc
        name: "Dialogs"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear(); spy2.clear()
        }

        // Items of a window by object name, through the visual tree.
        function item(parent, name) {
            var start = parent.contentItem !== undefined && parent.contentItem !== null && !parent.parent
                    ? parent.contentItem : parent
            return walk(start, name)
        }
        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            var kids = node.children
            for (var i = 0; i < kids.length; ++i) {
                var found = walk(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function shown(window) {
            window.show()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }

        function test_frameWindowSettings() {
            var d = createTemporaryObject(dialogComponent, root)
            compare(d.width, 300)
            compare(d.height, 200)
            compare(d.title, "baisc dialog")
            compare(d.modality, Qt.ApplicationModal)
            verify(d.flags & Qt.FramelessWindowHint)
            verify(d.flags & Qt.Dialog)
            compare(d.visible, false)
            var content = item(d, "dialogContentArea")
            compare(Qt.rect(content.x, content.y, content.width, content.height), Qt.rect(5, 5, 290, 190))
            compare(content.color, Constants.dialogContentBgColor)
        }

        function test_titleBarAlways30_data() {
            return [ { tag: "20", h: 20 }, { tag: "30", h: 30 }, { tag: "60", h: 60 } ]
        }
        function test_titleBarAlways30(data) {
            var d = createTemporaryObject(dialogComponent, root, { titleHeight: data.h, width: 420 })
            var bar = item(d, "dialogTitleBar")
            compare(bar.height, 30)
            compare(bar.x, 5)
            compare(bar.y, 5)
            compare(bar.width, 410)
            compare(bar.color, Constants.dialogTitleColor)
        }

        function test_closeButtonHidesThenSignals() {
            var d = shown(createTemporaryObject(dialogComponent, root))
            var visibleAtSignal = []
            d.dialogClosed.connect(function() { visibleAtSignal.push(d.visible) })
            var close = item(d, "dialogCloseButton")
            compare(String(d.closeIcon), "qrc:/UI/photo/closeBtn.png")
            mouseMove(close, close.width / 2, close.height / 2)
            tryCompare(close, "hovered", true)
            verify(Qt.colorEqual(close.background.color, "red"))
            compare(String(d.closeIcon), "qrc:/UI/photo/closeBtn_d.png")
            mouseClick(close)
            compare(visibleAtSignal, [false])
            compare(d.visible, false)
        }

        function test_closeButtonHiddenAndDisabled() {
            var d = createTemporaryObject(dialogComponent, root, { btnVisible: false })
            compare(item(d, "dialogCloseButton").visible, false)
            d.btnVisible = true
            d.btnEnabled = false
            compare(item(d, "dialogCloseButton").enabled, false)
        }

        function test_refreshButtonLock() {
            var d = shown(createTemporaryObject(dialogComponent, root, { updateBtnVisible: true }))
            spy.target = d; spy.signalName = "updateBtnClicked"
            var refresh = item(d, "dialogUpdateButton")
            var lock = item(d, "dialogUpdateLock") || refresh.children[0]
            verify(refresh.visible)
            // Directly left of the close button.
            compare(refresh.x + refresh.width, item(d, "dialogCloseButton").x)
            mouseClick(refresh)
            compare(spy.count, 1)
            compare(refresh.enabled, false)
            mouseClick(refresh)
            compare(spy.count, 1)
            var timers = []
            for (var i = 0; i < refresh.resources.length; ++i)
                if (refresh.resources[i].interval !== undefined)
                    timers.push(refresh.resources[i])
            compare(timers.length, 1)
            compare(timers[0].interval, 30000)
            verify(timers[0].running)
            timers[0].triggered()
            compare(refresh.enabled, true)
            mouseClick(refresh)
            compare(spy.count, 2)
        }

        function test_titleBarDragsWindow() {
            var d = shown(createTemporaryObject(dialogComponent, root, { x: 100, y: 100 }))
            var bar = item(d, "dialogTitleBar")
            var x0 = d.x, y0 = d.y
            mousePress(bar, 40, 10)
            mouseMove(bar, 60, 25)
            tryVerify(function() { return d.x !== x0 || d.y !== y0 })
            mouseRelease(bar, d.x === x0 ? 60 : 40, 10)
            verify(Math.abs((d.x - x0) - 20) <= 1, "moved by " + (d.x - x0))
            verify(Math.abs((d.y - y0) - 15) <= 1, "moved by " + (d.y - y0))
        }

        function test_messageBoxLayout_data() {
            return [
                { tag: "single", call: "showSingleBtn", width: 315, count: 1, first: 315 / 2 - 55 },
                { tag: "double", call: "showDoubleBtn", width: 480, count: 2, first: 117.5 },
                { tag: "triple", call: "showTripleBtn", width: 480, count: 3, first: 240 - (330 + 50) / 2 }
            ]
        }
        function test_messageBoxLayout(data) {
            var m = createTemporaryObject(messageComponent, root)
            m[data.call]()
            compare(m.width, data.width)
            compare(m.width_x, data.width)
            compare(m.btnCount, data.count)
            var captions = ["yes", "no", "ignore"]
            for (var i = 0; i < 3; ++i) {
                var b = item(m, "messageButton" + i)
                compare(b.visible, i < data.count, "button " + i)
                if (i >= data.count)
                    continue
                compare(b.text, captions[i])
                compare(b.width, 110)
                compare(b.height, 30)
                compare(b.x, data.first + i * 125)
                compare(b.y + b.height, m.height - 18)
            }
        }

        function test_narrowMessageBoxButtons() {
            var m = createTemporaryObject(messageComponent, root)
            m.width = 230
            compare(item(m, "messageButton0").width, 100)
        }

        function test_messageBoxButtonsCloseThenSignal_data() {
            return [
                { tag: "yes", button: 0, signal: "accept" },
                { tag: "no", button: 1, signal: "cancel" },
                { tag: "ignore", button: 2, signal: "ignore" }
            ]
        }
        function test_messageBoxButtonsCloseThenSignal(data) {
            var m = createTemporaryObject(messageComponent, root)
            m.showTripleBtn()
            shown(m)
            var visibleAtSignal = []
            m[data.signal].connect(function() { visibleAtSignal.push(m.visible) })
            spy.target = m; spy.signalName = "closeDlg"
            mouseClick(item(m, "messageButton" + data.button))
            compare(visibleAtSignal, [false])
            compare(spy.count, 0)
        }

        function test_messageBoxTitleCloseSignalsCloseDlg() {
            var m = shown(createTemporaryObject(messageComponent, root))
            spy.target = m; spy.signalName = "closeDlg"
            mouseClick(item(m, "dialogCloseButton"))
            compare(spy.count, 1)
            compare(m.visible, false)
        }

        function test_messageBoxCheckBoxClearedOnShow() {
            var m = createTemporaryObject(messageComponent, root)
            var box = item(m, "messageCheckBox")
            compare(box.visible, false)
            m.showCheckBox(true)
            box.checked = true
            compare(m.checkedFlag, true)
            m.showCheckBox(true)
            compare(m.checkedFlag, false)
            compare(box.checked, false)
            compare(box.visible, true)
            compare(item(m, "messageCheckLabel").text, "Next time it will not pop up, remember that?")
        }

        function test_messagePicture_data() {
            return [ { tag: "info", info: true, url: "qrc:/UI/images/information.png" },
                     { tag: "warning", info: false, url: "qrc:/UI/images/warning.png" } ]
        }
        function test_messagePicture(data) {
            var m = createTemporaryObject(messageComponent, root, { isInfo: data.info, messageText: "Overwrite?" })
            var pic = item(m, "messagePicture")
            var text = item(m, "messageText")
            compare(String(pic.source), data.url)
            compare(text.x, pic.x + pic.width + 10)
            compare(pic.x + pic.width / 2, m.width / 2 - text.width / 2)
            compare(pic.y + pic.height / 2, m.height / 2 - 30)
        }

        function test_confirmKeepsWindowOpen() {
            var c = shown(createTemporaryObject(confirmComponent, root))
            spy.target = c; spy.signalName = "accepted"
            spy2.target = c; spy2.signalName = "accepted_cancel"
            var confirm = item(c, "confirmButton")
            compare(confirm.x + confirm.width, c.width - 159)
            mouseClick(confirm)
            compare(spy.count, 1)
            compare(c.visible, true)
            mouseClick(item(c, "cancelButton"))
            compare(spy2.count, 1)
            compare(c.visible, false)
        }

        // Status bar ---------------------------------------------------------

        property bool wizardBefore
        function initFlags(value) {
            Constants.bLeftToolBarEnabled = value
            Constants.bRightPanelEnabled = value
            Constants.bMenuBarEnabled = value
            Constants.bGLViewEnabled = value
        }
        function flags() {
            return [Constants.bLeftToolBarEnabled, Constants.bRightPanelEnabled,
                    Constants.bMenuBarEnabled, Constants.bGLViewEnabled]
        }
        function cleanup() {
            Constants.bIsWizardShowing = false
            initFlags(true)
        }

        function test_statusBarAutoSaveSequence() {
            var bar = createTemporaryObject(statusComponent, root)
            var job = createTemporaryObject(jobComponent, root)
            var details = createTemporaryObject(detailsComponent, root, { jobName: "AutoSaveJob" })
            bar.bind(job)
            compare(bar.object, job)
            compare(bar.visible, false)
            job.jobStart(details)
            compare(bar.visible, false)
            compare(bar.showProcess, false)
            compare(flags(), [false, false, false, false])
            job.jobsStart()
            compare(bar.visible, false)
            compare(flags(), [false, false, false, false])
            job.jobsEnd()
            compare(bar.visible, false)
            compare(flags(), [true, true, true, true])
        }

        function test_statusBarOrdinaryJob() {
            var bar = createTemporaryObject(statusComponent, root)
            var job = createTemporaryObject(jobComponent, root)
            bar.bind(job)
            job.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "AutoSaveJob" }))
            job.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "SliceJob" }))
            compare(bar.visible, true)
            compare(bar.showProcess, true)
            job.jobsStart()
            compare(item(bar, "progressView").visible, true)
            compare(item(bar, "cancelJobButton").visible, true)
            compare(item(bar, "SavefinishShow").visible, false)
            job.jobProgress(0.25)
            var groove = item(bar, "progressGroove")
            compare(item(bar, "progressFill").width, groove.width * 0.25)
            compare(groove.width, bar.width - 170)
            job.jobProgress(3)
            compare(item(bar, "progressFill").width, groove.width)
            job.jobsEnd()
            compare(bar.visible, false)
            compare(flags(), [true, true, true, true])
        }

        function test_statusBarWizardGuard() {
            var bar = createTemporaryObject(statusComponent, root)
            var job = createTemporaryObject(jobComponent, root)
            bar.bind(job)
            Constants.bIsWizardShowing = true
            job.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "SliceJob" }))
            job.jobsStart()
            compare(flags(), [true, true, true, true])
            initFlags(false)
            job.jobsEnd()
            compare(flags(), [false, false, false, false])
        }

        function test_statusBarCancelStopsJob() {
            var bar = createTemporaryObject(statusComponent, root)
            var job = createTemporaryObject(jobComponent, root)
            bar.bind(job)
            spy.target = bar; spy.signalName = "cancelJobButton"
            job.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "SliceJob" }))
            waitForRendering(bar.contentItem)
            mouseClick(item(bar, "cancelJobButton"))
            compare(job.stopCount, 1)
            compare(spy.count, 1)
            job.jobsEnd()
        }

        function test_statusBarRebindDisconnectsOldJob() {
            var bar = createTemporaryObject(statusComponent, root)
            var first = createTemporaryObject(jobComponent, root)
            var second = createTemporaryObject(jobComponent, root)
            bar.bind(first)
            bar.bind(second)
            first.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "SliceJob" }))
            compare(bar.visible, false)
            second.jobStart(createTemporaryObject(detailsComponent, root, { jobName: "SliceJob" }))
            compare(bar.visible, true)
            second.jobsEnd()
        }

        function test_statusBarJobWithoutName() {
            var bar = createTemporaryObject(statusComponent, root)
            ignoreWarning("StyledStatusBar: job without a name, shown as an ordinary job")
            bar.jobStart({})
            bar.jobStart(null)
            compare(bar.visible, true)
            compare(bar.showProcess, true)
            bar.jobsEnd()
        }

        function test_statusBarSaveNotices() {
            var bar = shown(createTemporaryObject(statusComponent, root))
            spy.target = bar; spy.signalName = "acceptButton"
            var notice = item(bar, "SavefinishShow")
            notice.visible = true
            waitForRendering(bar.contentItem)
            mouseClick(item(bar, "openFileDirLink"))
            compare(spy.count, 1)
            mouseClick(item(bar, "closeSaveFinish"))
            compare(notice.visible, false)

            var box = findChild(bar, "openFileMessageDlg")
            bar.showMessage("Saved to disk. ", "Open the folder?")
            tryCompare(box, "visible", true)
            compare(box.messageText, "Saved to disk. Open the folder?")
            compare(box.btnCount, 2)
            waitForRendering(box.contentItem)
            mouseClick(item(box, "messageButton0"))
            compare(spy.count, 2)
            compare(box.visible, false)
        }
    }
}
