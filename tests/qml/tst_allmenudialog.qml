// SPDX-License-Identifier: MIT
// The dialog hub: every request name opens its dialog with the set-up of
// each opening, and the answers reach the receiver of the latest request,
// in order. Dialogs the bundle does not carry yet are played by stand-ins.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 800
    height: 600

    // A receiver that records every call, in order.
    Component {
        id: receiverComponent
        QtObject {
            property var calls: []
            property string text: "Really?"
            property var table: null
            property var slicer: null
            property var scene: null
            function note(s) { var c = calls; c.push(s); calls = c }
            function getMessageText() { note("getMessageText"); return text }
            function accept() { note("accept") }
            function cancel() { note("cancel") }
            function writeReg(v) { note("writeReg " + v) }
            function saveProject(n) { note("saveProject " + n) }
            function clone(n) { note("clone " + n) }
            function getWebsite() { return "https://plyvo.invalid" }
            function getCurrentVersion() { return "9.9" }
            function getMinutes() { note("getMinutes"); return 15 }
            function currentMoneyIndex() { note("currentMoneyIndex"); return 2 }
            function setCurrentMinutes(m) { note("setCurrentMinutes " + m) }
            function setMoneyCurrentIndex(i) { note("setMoneyCurrentIndex " + i) }
            function saveLanguageConfig() { note("saveLanguageConfig") }
            function saveFile() { note("saveFile") }
            function noSaveFile() { note("noSaveFile") }
            function delDefaultProject() { note("delDefaultProject") }
            function adaptPlatform() { note("adaptPlatform") }
            function delSelectedModel() { note("delSelectedModel") }
            function repairModel() { note("repairModel") }
            function setBaseHeight(v) { note("setBaseHeight " + v) }
            function setMaxHeight(v) { note("setMaxHeight " + v) }
            function setMeshWidth(v) { note("setMeshWidth " + v) }
            function setLighterOrDarker(i) { note("setLighterOrDarker " + i) }
            function setBlur(v) { note("setBlur " + v) }
            function startSearchWifi() { note("startSearchWifi") }
            function sendSliceFile() { note("sendSliceFile") }
            function getTableModel() { note("getTableModel"); return table }
            function getSlicePlugin() { note("getSlicePlugin"); return slicer }
            function getLaserScene() { note("getLaserScene"); return scene }
        }
    }
    Component {
        id: recorderComponent
        QtObject {
            property var calls: []
            function sliceMainOp(op) { var c = calls; c.push("sliceMainOp " + op); calls = c }
            function saveLocalGcodeFile() { var c = calls; c.push("saveLocalGcodeFile"); calls = c }
        }
    }
    Component { id: hubComponent; AllMenuDialog {} }

    // Stand-ins for dialogs other parts of the bundle bring.
    Component {
        id: fakePreferences
        Window {
            property int timeInterval: 0
            property int cmbMoneyCurrentIndex: 0
            signal saveLanguageConfig()
        }
    }
    Component {
        id: fakeProject
        Window { signal sigProject(var name) }
    }
    Component {
        id: fakeAbout
        Window { property string website: "x"; property string version: "x" }
    }
    Component {
        id: fakeImport
        Window {
            property string myBase: "0.35"
            property string myHeight: "2.2"
            property string myWidth: "140.126"
            property int myCmbCurrentIndex: 1
            property string mySmothing: "9"
            property int inits: 0
            signal accept()
            signal cancel()
            function initTextVelue() { ++inits }
        }
    }

    TestCase {
        name: "AllMenuDialog"
        when: windowShown

        function makeHub() {
            var hub = createTemporaryObject(hubComponent, root)
            verify(hub)
            hub.languageDlg.component = fakePreferences
            hub.newProjectDlg.component = fakeProject
            hub.aboutUsDlg.component = fakeAbout
            hub.importImageDlg.component = fakeImport
            return hub
        }
        function makeReceiver() { return createTemporaryObject(receiverComponent, root) }
        function button(dlg, name) {
            var b = findChild(dlg.contentItem, name)
            verify(b, name)
            return b
        }

        function test_unknownNameIsRefused() {
            var hub = makeHub()
            var r = makeReceiver()
            compare(hub.requestMenuDialog(r, "noSuchDialog"), false)
            compare(r.calls, [])
        }

        function test_receiverLackingAFunction() {
            var hub = makeHub()
            var bare = createTemporaryObject(recorderComponent, root)
            compare(hub.requestMenuDialog(bare, "messageDlg"), false)
            // Nothing half shown.
            verify(!hub.confirmBox.get().visible)
        }

        // Each row: request, answer, the receiver's calls in order.
        function test_requests_data() {
            return [
                { tag: "messageDlg ok", name: "messageDlg", answer: "sigOkButtonClicked", calls: ["getMessageText", "accept"] },
                { tag: "messageDlg cancel", name: "messageDlg", answer: "sigCancelButtonClicked", calls: ["getMessageText", "cancel"] },
                { tag: "single button", name: "messageSingleBtnDlg", answer: "sigOkButtonClicked", calls: ["getMessageText", "accept"] },
                { tag: "delete supports", name: "deleteSupportDlg", answer: "sigOkButtonClicked", calls: ["accept"] },
                { tag: "close: save", name: "closeProfile", answer: "sigOkButtonClicked", calls: ["saveFile"] },
                { tag: "close: exit", name: "closeProfile", answer: "sigIgnoreButtonClicked", calls: ["noSaveFile", "delDefaultProject"] },
                { tag: "close: cancel", name: "closeProfile", answer: "sigCancelButtonClicked", calls: [] },
                { tag: "too big: yes", name: "messageTooBigDlg", answer: "sigOkButtonClicked", calls: ["getMessageText", "adaptPlatform"] },
                { tag: "too big: delete", name: "messageTooBigDlg", answer: "sigIgnoreButtonClicked", calls: ["getMessageText", "delSelectedModel"] },
                { tag: "too big: ignore", name: "messageTooBigDlg", answer: "sigCancelButtonClicked", calls: ["getMessageText"] },
                { tag: "repair", name: "modelRepairMessageDlg", answer: "accept", calls: ["repairModel"] },
                { tag: "repair: delete", name: "modelRepairMessageDlg", answer: "cancel", calls: ["delSelectedModel"] },
                { tag: "repair: ignore", name: "modelRepairMessageDlg", answer: "ignore", calls: [] },
                { tag: "delete message: no", name: "deletemessageDlg", answer: "cancel", calls: ["getMessageText", "cancel"] },
                { tag: "delete message: frame close", name: "deletemessageDlg", answer: "closeDlg", calls: ["getMessageText", "cancel"] },
                { tag: "open default", name: "openDefaultOv3d", answer: "sigOkButtonClicked", calls: ["accept"] },
                { tag: "recent file", name: "openRecentlyFileDlg", answer: "sigOkButtonClicked", calls: [] },
                { tag: "clone", name: "cloneNumObj", answer: "sigNumber", arg: 3, calls: ["clone 3"] },
                { tag: "new project", name: "newProjectObj", answer: "sigProject", arg: "box", calls: ["saveProject box"] },
                { tag: "preferences", name: "languageObj", answer: "saveLanguageConfig",
                  calls: ["getMinutes", "currentMoneyIndex", "setCurrentMinutes 15", "setMoneyCurrentIndex 2", "saveLanguageConfig"] },
                { tag: "import image", name: "importimageDlg", answer: "accept",
                  calls: ["setBaseHeight 0.35", "setMaxHeight 2.2", "setMeshWidth 140.13", "setLighterOrDarker 1", "setBlur 9", "accept"] },
                { tag: "import image cancel", name: "importimageDlg", answer: "cancel", calls: ["cancel"] },
                { tag: "slice: search", name: "sliceSuccessDlg", answer: "searchWifi", calls: ["getTableModel", "startSearchWifi"] },
                { tag: "slice: send", name: "sliceSuccessDlg", answer: "sendFileFunction", calls: ["getTableModel", "sendSliceFile"] },
                { tag: "laser: search", name: "laserSaveSuccessDlg", answer: "searchWifi", calls: ["getTableModel", "startSearchWifi"] },
                { tag: "laser: send", name: "laserSaveSuccessDlg", answer: "sendFileFunction", calls: ["getTableModel", "sendSliceFile"] }
            ]
        }
        function test_requests(data) {
            var hub = makeHub()
            var r = makeReceiver()
            compare(hub.requestMenuDialog(r, data.name), true)
            var dlg = hub.dialog(data.name)
            verify(dlg)
            verify(dlg.visible)
            if (data.arg !== undefined)
                dlg[data.answer](data.arg)
            else
                dlg[data.answer]()
            compare(r.calls, data.calls)
            dlg.close()
        }

        function test_deleteMessageCheckBox_data() {
            return [
                { tag: "checked", checked: true, calls: ["getMessageText", "accept", "writeReg false"] },
                { tag: "unchecked", checked: false, calls: ["getMessageText", "accept"] }
            ]
        }
        function test_deleteMessageCheckBox(data) {
            var hub = makeHub()
            var r = makeReceiver()
            verify(hub.requestMenuDialog(r, "deletemessageDlg"))
            var dlg = hub.dialog("deletemessageDlg")
            compare(dlg.objectName, "openMessageDlg")
            compare(dlg.showChecked, true)
            compare(dlg.checkedFlag, false)
            compare(dlg.messageText, "Really?")
            dlg.checkedFlag = data.checked
            dlg.accept()
            compare(r.calls, data.calls)
            // The next opening starts with the box cleared.
            verify(hub.requestMenuDialog(r, "deletemessageDlg"))
            compare(dlg.checkedFlag, false)
            dlg.close()
        }

        function test_receiverTakenAtEachRequest() {
            var hub = makeHub()
            var first = makeReceiver()
            var second = makeReceiver()
            second.text = "Second question"
            verify(hub.requestMenuDialog(first, "messageDlg"))
            verify(hub.requestMenuDialog(second, "messageDlg"))
            var dlg = hub.dialog("messageDlg")
            compare(dlg.msgText, "Second question")
            dlg.sigOkButtonClicked()
            compare(first.calls, ["getMessageText"])
            compare(second.calls, ["getMessageText", "accept"])
        }

        function test_setUpAtEachOpening() {
            var hub = makeHub()
            var r = makeReceiver()
            // The confirm box serves three names: each opening sets its own buttons.
            verify(hub.requestMenuDialog(r, "messageSingleBtnDlg"))
            var box = hub.dialog("messageDlg")
            compare(box.cancelBtnVisible, false)
            verify(hub.requestMenuDialog(r, "deleteSupportDlg"))
            compare(box.cancelBtnVisible, true)
            compare(box.msgText, "Whether to remove  all supports")
            box.close()
            // The import dialog starts from its start values each time.
            verify(hub.requestMenuDialog(r, "importimageDlg"))
            verify(hub.requestMenuDialog(r, "importimageDlg"))
            compare(hub.dialog("importimageDlg").inits, 2)
            hub.dialog("importimageDlg").close()
        }

        function test_closeProfileButtons() {
            var hub = makeHub()
            var r = makeReceiver()
            verify(hub.requestMenuDialog(r, "closeProfile"))
            var dlg = hub.dialog("closeProfile")
            compare(dlg.objectName, "closeProfile")
            compare(dlg.messageType, 1)
            compare(dlg.msgText, "Save Project Before Exiting?")
            compare([dlg.okBtnText, dlg.ignoreBtnText, dlg.cancelBtnText], ["Save", "Exit", "Cancel"])
            dlg.sigOkButtonClicked()
            verify(!dlg.visible)
        }

        function test_aboutFollowsReceiver() {
            var hub = makeHub()
            var r = makeReceiver()
            verify(hub.requestMenuDialog(r, "aboutUsObj"))
            var dlg = hub.dialog("aboutUsObj")
            compare(dlg.website, "https://plyvo.invalid")
            compare(dlg.version, "9.9")
            verify(hub.requestMenuDialog(null, "aboutUsObj"))
            compare(dlg.website, "")
            compare(dlg.version, "")
            dlg.close()
        }

        function test_sliceTargetAccept() {
            var hub = makeHub()
            var r = makeReceiver()
            r.slicer = createTemporaryObject(recorderComponent, root)
            verify(hub.requestMenuDialog(r, "sliceSuccessDlg"))
            var dlg = hub.dialog("sliceSuccessDlg")
            dlg.accept()
            verify(!dlg.visible)
            compare(r.slicer.calls, ["sliceMainOp uploadSliceToPlyvoCloud"])
        }

        function test_laserTargetAccept() {
            var hub = makeHub()
            var r = makeReceiver()
            r.scene = createTemporaryObject(recorderComponent, root)
            verify(hub.requestMenuDialog(r, "laserSaveSuccessDlg"))
            var dlg = hub.dialog("laserSaveSuccessDlg")
            dlg.accept()
            verify(!dlg.visible)
            compare(r.scene.calls, ["saveLocalGcodeFile"])
        }

        function test_noModelMessage() {
            var hub = makeHub()
            verify(hub.requestMenuDialog(null, "messageNoModelDlg"))
            var dlg = hub.dialog("messageNoModelDlg")
            verify(dlg.visible)
            compare(dlg.width, 400)
            dlg.close()
        }

        function test_hostMessageDialog() {
            var hub = makeHub()
            var r = makeReceiver()
            var dlg = hub.messageDlgHolder.get()
            compare(dlg.objectName, "messageDlg")
            dlg.receiver = r
            dlg.accept()
            dlg.cancel()
            compare(r.calls, ["accept", "cancel"])
        }

        function test_dialogsCreatedHiddenInOrder() {
            var hub = makeHub()
            tryVerify(function () { return hub.materialDlg.object !== null || hub.materialDlg.failed }, 8000)
            for (var i = 0; i < hub.holders.length; ++i) {
                var h = hub.holders[i]
                if (h.object)
                    verify(!h.object.visible, h.object.objectName)
            }
            verify(hub.showDiag())
            verify(hub.materialDialog().visible)
            hub.materialDialog().close()
        }
    }
}
