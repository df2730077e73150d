// SPDX-License-Identifier: MIT
// The dialog hub: an invisible item that owns the dialogs the host asks for
// by name (requestMenuDialog). Each dialog is created hidden with the hub,
// keeps its state between openings and answers the receiver that was given
// with the latest request. Dialogs the bundle does not carry stay absent and
// their requests are refused.
import QtQuick 2.15
import PlyvoUI 1.0
import "../secondqml"

Item {
    id: control
    visible: false

    // The hub's dialogs by request name: holder, functions the receiver
    // must have, and whether a receiver is needed at all.
    readonly property var table: ({
        "languageObj": { dlg: languageDlg, needs: ["getMinutes", "currentMoneyIndex", "setCurrentMinutes", "setMoneyCurrentIndex", "saveLanguageConfig"] },
        "newProjectObj": { dlg: newProjectDlg, needs: ["saveProject"] },
        "cloneNumObj": { dlg: cloneNumDlg, needs: ["clone"] },
        "aboutUsObj": { dlg: aboutUsDlg, needs: [], optional: true },
        "updateObj": { dlg: null, needs: [], optional: true },
        "closeProfile": { dlg: closeProfileDlg, needs: ["saveFile", "noSaveFile", "delDefaultProject"] },
        "messageDlg": { dlg: confirmBox, needs: ["getMessageText", "accept", "cancel"] },
        "deletemessageDlg": { dlg: openMessageDlg, needs: ["getMessageText", "accept", "cancel", "writeReg"] },
        "messageSingleBtnDlg": { dlg: confirmBox, needs: ["getMessageText", "accept"] },
        "importimageDlg": { dlg: importImageDlg, needs: ["setBaseHeight", "setMaxHeight", "setMeshWidth", "setLighterOrDarker", "setBlur", "accept", "cancel"] },
        "messageTooBigDlg": { dlg: tooBigDlg, needs: ["getMessageText", "adaptPlatform", "delSelectedModel"] },
        "modelRepairMessageDlg": { dlg: repairDlg, needs: ["repairModel", "delSelectedModel"] },
        "sliceSuccessDlg": { dlg: printerSelectDlg, needs: ["getTableModel", "getSlicePlugin", "startSearchWifi", "sendSliceFile"] },
        "laserSaveSuccessDlg": { dlg: laserSelectDlg, needs: ["getTableModel", "getLaserScene", "startSearchWifi", "sendSliceFile"] },
        "deleteSupportDlg": { dlg: confirmBox, needs: ["accept", "cancel"] },
        "openDefaultOv3d": { dlg: openDefaultDlg, needs: ["accept"] },
        "openRecentlyFileDlg": { dlg: recentFileDlg, needs: [], optional: true },
        "messageNoModelDlg": { dlg: noModelDlg, needs: [], optional: true }
    })

    // Every holder, in creation order.
    readonly property var holders: [closeProfileDlg, confirmBox, openMessageDlg, messageDlgHolder, cloneNumDlg,
        tooBigDlg, repairDlg, openDefaultDlg, recentFileDlg, noModelDlg, printerSelectDlg, laserSelectDlg,
        materialDlg, languageDlg, newProjectDlg, aboutUsDlg, importImageDlg]

    // The dialog of a request name, or null (created now when needed).
    function dialog(menuObjName) {
        var row = table[menuObjName]
        return row && row.dlg ? row.dlg.get() : null
    }
    function materialDialog() { return materialDlg.get() }

    function _missing(receiver, needs) {
        for (var i = 0; i < needs.length; ++i)
            if (!receiver || typeof receiver[needs[i]] !== "function")
                return needs[i]
        return ""
    }
    function _answer(holder, fn) {
        var r = holder.receiver
        if (r && typeof r[fn] === "function")
            return r[fn].apply(r, Array.prototype.slice.call(arguments, 2))
        return undefined
    }
    function _text(receiver) {
        var t = receiver.getMessageText()
        return t === undefined || t === null ? "" : String(t)
    }

    // Opens the dialog the host names, bound to the receiver; false when the
    // name is unknown, the dialog is missing or the receiver cannot answer.
    function requestMenuDialog(receiver, menuObjName) {
        var row = table[menuObjName]
        if (!row) {
            console.log("requestMenuDialog unknown dialog: " + menuObjName)
            return false
        }
        var lacking = row.optional && !receiver ? "" : _missing(receiver, row.needs)
        if (lacking !== "") {
            console.log("requestMenuDialog " + menuObjName + ": the receiver has no function " + lacking)
            return false
        }
        if (menuObjName === "updateObj") {
            if (typeof showReleaseNote !== "function") {
                console.log("requestMenuDialog updateObj: no release notes")
                return false
            }
            console.log("requestMenuDialog success")
            showReleaseNote()
            return true
        }
        var dlg = row.dlg.get()
        if (!dlg) {
            console.log("requestMenuDialog " + menuObjName + ": the dialog is not available")
            return false
        }
        console.log("requestMenuDialog success")
        row.dlg.receiver = receiver
        if ("receiver" in dlg)
            dlg.receiver = receiver
        _setUp(menuObjName, dlg, receiver)
        return true
    }

    function _setUp(name, dlg, receiver) {
        switch (name) {
        case "languageObj":
            dlg.show()
            dlg.timeInterval = receiver.getMinutes()
            dlg.cmbMoneyCurrentIndex = receiver.currentMoneyIndex()
            break
        case "aboutUsObj":
            dlg.show()
            if ("website" in dlg)
                dlg.website = receiver && typeof receiver.getWebsite === "function" ? receiver.getWebsite() : ""
            if ("version" in dlg)
                dlg.version = receiver && typeof receiver.getCurrentVersion === "function" ? receiver.getCurrentVersion() : ""
            break
        case "closeProfile":
            dlg.okBtnText = qsTr("Save")
            dlg.ignoreBtnText = qsTr("Exit")
            dlg.cancelBtnText = qsTr("Cancel")
            dlg.ignoreBtnVisible = true
            dlg.cancelBtnVisible = true
            dlg.show()
            break
        case "messageDlg":
        case "messageSingleBtnDlg":
        case "deleteSupportDlg":
            dlg.cancelBtnVisible = name !== "messageSingleBtnDlg"
            dlg.isInfo = true
            dlg.msgText = name === "deleteSupportDlg" ? qsTr("Whether to remove  all supports") : _text(receiver)
            dlg.show()
            break
        case "deletemessageDlg":
            dlg.showDoubleBtn()
            dlg.showCheckBox(true)
            dlg.messageText = _text(receiver)
            dlg.show()
            break
        case "importimageDlg":
            if (typeof dlg.initTextVelue === "function")
                dlg.initTextVelue()
            dlg.show()
            break
        case "messageTooBigDlg":
            dlg.msgText = _text(receiver)
            dlg.show()
            break
        case "modelRepairMessageDlg":
            dlg.showTripleBtn()
            dlg.messageText = qsTr("There are exceptions or errors in the model. What should be done?")
            dlg.show()
            break
        case "sliceSuccessDlg":
            dlg.show()
            dlg.myTableModel = receiver.getTableModel()
            break
        case "laserSaveSuccessDlg":
            dlg.show()
            dlg.myTableModel = receiver.getTableModel()
            break
        default:
            dlg.show()
        }
        if (typeof dlg.raise === "function")
            dlg.raise()
    }

    // Shows the material manager.
    function showDiag() {
        var dlg = materialDlg.get()
        if (!dlg)
            return false
        dlg.show()
        return true
    }

    // Creation starts after the first frame, one dialog after the other.
    Timer {
        interval: 1
        running: true
        onTriggered: control.holders[0].start()
    }
    Component.onCompleted: {
        for (var i = 0; i + 1 < holders.length; ++i)
            holders[i].next = holders[i + 1]
    }

    // ---- the dialogs ------------------------------------------------------

    property OwnedDialog languageDlg: OwnedDialog { name: "LanguagePreferDlg"; parentItem: control; initial: ({ objectName: "languageObj" }) }
    Connections {
        target: languageDlg.object
        ignoreUnknownSignals: true
        function onSaveLanguageConfig() {
            var dlg = languageDlg.object
            control._answer(languageDlg, "setCurrentMinutes", dlg.timeInterval)
            control._answer(languageDlg, "setMoneyCurrentIndex", dlg.cmbMoneyCurrentIndex)
            control._answer(languageDlg, "saveLanguageConfig")
        }
    }

    property OwnedDialog newProjectDlg: OwnedDialog { name: "AddNewProjectDlg"; parentItem: control; initial: ({ objectName: "newProjectObj" }) }
    Connections {
        target: newProjectDlg.object
        ignoreUnknownSignals: true
        function onSigProject(name) { control._answer(newProjectDlg, "saveProject", name) }
    }

    property OwnedDialog cloneNumDlg: OwnedDialog { component: Component { CloneNumDlg { objectName: "cloneNumObj" } } parentItem: control }
    Connections {
        target: cloneNumDlg.object
        ignoreUnknownSignals: true
        function onSigNumber(clonenum) { control._answer(cloneNumDlg, "clone", clonenum) }
    }

    property OwnedDialog aboutUsDlg: OwnedDialog { name: "AboutUsDlg"; parentItem: control; initial: ({ objectName: "aboutUsObj" }) }

    property OwnedDialog closeProfileDlg: OwnedDialog {
        parentItem: control
        component: Component {
            UploadMessageDlg {
                objectName: "closeProfile"
                messageType: 1
                msgText: qsTr("Save Project Before Exiting?")
                okBtnText: qsTr("Save")
                ignoreBtnText: qsTr("Exit")
                cancelBtnText: qsTr("Cancel")
                ignoreBtnVisible: true
            }
        }
    }
    Connections {
        target: closeProfileDlg.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() {
            closeProfileDlg.object.close()
            control._answer(closeProfileDlg, "saveFile")
        }
        function onSigIgnoreButtonClicked() {
            closeProfileDlg.object.close()
            control._answer(closeProfileDlg, "noSaveFile")
            control._answer(closeProfileDlg, "delDefaultProject")
        }
    }

    // The confirm box of "messageDlg", "messageSingleBtnDlg" and "deleteSupportDlg".
    property OwnedDialog confirmBox: OwnedDialog {
        parentItem: control
        component: Component { UploadMessageDlg { objectName: "confirmMessageDlg"; isInfo: true } }
    }
    Connections {
        target: confirmBox.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() {
            confirmBox.object.close()
            control._answer(confirmBox, "accept")
        }
        function onSigCancelButtonClicked() {
            // The box closes itself on cancel.
            control._answer(confirmBox, "cancel")
        }
    }

    property OwnedDialog openMessageDlg: OwnedDialog {
        parentItem: control
        component: Component { BasicMessageDialog { objectName: "openMessageDlg"; width: 480; isInfo: false } }
    }
    Connections {
        target: openMessageDlg.object
        ignoreUnknownSignals: true
        function onAccept() {
            var checked = openMessageDlg.object.checkedFlag
            control._answer(openMessageDlg, "accept")
            if (checked)
                control._answer(openMessageDlg, "writeReg", false)
        }
        function onCancel() { control._answer(openMessageDlg, "cancel") }
        function onCloseDlg() { control._answer(openMessageDlg, "cancel") }
    }

    // The host sets its own receiver on this one.
    property OwnedDialog messageDlgHolder: OwnedDialog {
        parentItem: control
        component: Component {
            BasicMessageDialog {
                property var receiver: null
                objectName: "messageDlg"
                width: 315
                onAccept: if (receiver && typeof receiver.accept === "function") receiver.accept()
                onCancel: if (receiver && typeof receiver.cancel === "function") receiver.cancel()
            }
        }
    }

    property OwnedDialog importImageDlg: OwnedDialog { name: "ImportImageDlg"; parentItem: control; initial: ({ objectName: "importimageDlg" }) }
    Connections {
        target: importImageDlg.object
        ignoreUnknownSignals: true
        function onAccept() {
            var dlg = importImageDlg.object
            var two = function (v) { return Number(Number(v).toFixed(2)) }
            console.log("import image base " + dlg.myBase + " height " + dlg.myHeight + " width " + dlg.myWidth)
            control._answer(importImageDlg, "setBaseHeight", two(dlg.myBase))
            control._answer(importImageDlg, "setMaxHeight", two(dlg.myHeight))
            control._answer(importImageDlg, "setMeshWidth", two(dlg.myWidth))
            control._answer(importImageDlg, "setLighterOrDarker", dlg.myCmbCurrentIndex)
            control._answer(importImageDlg, "setBlur", dlg.mySmothing)
            control._answer(importImageDlg, "accept")
        }
        function onCancel() { control._answer(importImageDlg, "cancel") }
    }

    property OwnedDialog tooBigDlg: OwnedDialog {
        parentItem: control
        component: Component {
            UploadMessageDlg {
                objectName: "tooBigMessageDlg"
                messageType: 0
                okBtnText: qsTr("Yes")
                ignoreBtnText: qsTr("Delete model")
                cancelBtnText: qsTr("Ignore")
                ignoreBtnVisible: true
            }
        }
    }
    Connections {
        target: tooBigDlg.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() {
            control._answer(tooBigDlg, "adaptPlatform")
            tooBigDlg.object.close()
        }
        function onSigIgnoreButtonClicked() {
            control._answer(tooBigDlg, "delSelectedModel")
            tooBigDlg.object.close()
        }
    }

    property OwnedDialog repairDlg: OwnedDialog {
        parentItem: control
        component: Component {
            BasicMessageDialog {
                objectName: "modelRepairMessageDlg"
                width: 480
                isInfo: false
                yesBtnText: qsTr("Repair model")
                noBtnText: qsTr("Delete model")
                ignoreBtnText: qsTr("Ignore")
            }
        }
    }
    Connections {
        target: repairDlg.object
        ignoreUnknownSignals: true
        function onAccept() { control._answer(repairDlg, "repairModel") }
        function onCancel() { control._answer(repairDlg, "delSelectedModel") }
    }

    property OwnedDialog printerSelectDlg: OwnedDialog {
        parentItem: control
        component: Component { ComPrinterSelectDlg { objectName: "sliceSuccessDlg" } }
    }
    Connections {
        target: printerSelectDlg.object
        ignoreUnknownSignals: true
        function onSearchWifi() { control._answer(printerSelectDlg, "startSearchWifi") }
        function onSendFileFunction() { control._answer(printerSelectDlg, "sendSliceFile") }
        function onAccept() {
            printerSelectDlg.object.close()
            var slicer = control._answer(printerSelectDlg, "getSlicePlugin")
            if (slicer && typeof slicer.sliceMainOp === "function")
                slicer.sliceMainOp("uploadSliceToPlyvoCloud")
        }
        function onCancel() { printerSelectDlg.object.close() }
    }

    property OwnedDialog laserSelectDlg: OwnedDialog {
        parentItem: control
        component: Component { ComLaserPrinterSelectDlg { objectName: "laserSaveSuccessDlg" } }
    }
    Connections {
        target: laserSelectDlg.object
        ignoreUnknownSignals: true
        function onSearchWifi() { control._answer(laserSelectDlg, "startSearchWifi") }
        function onSendFileFunction() { control._answer(laserSelectDlg, "sendSliceFile") }
        function onAccept() {
            var scene = control._answer(laserSelectDlg, "getLaserScene")
            if (scene && typeof scene.saveLocalGcodeFile === "function")
                scene.saveLocalGcodeFile()
            laserSelectDlg.object.close()
        }
        function onCancel() { laserSelectDlg.object.close() }
    }

    property OwnedDialog openDefaultDlg: OwnedDialog {
        parentItem: control
        component: Component {
            UploadMessageDlg {
                objectName: "openDefaultProjectDlg"
                messageType: 0
                msgText: qsTr("The software closes abnormally, whether to open the saved temporary file?")
            }
        }
    }
    Connections {
        target: openDefaultDlg.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() {
            control._answer(openDefaultDlg, "accept")
            openDefaultDlg.object.close()
        }
    }

    property OwnedDialog recentFileDlg: OwnedDialog {
        parentItem: control
        component: Component {
            UploadMessageDlg {
                objectName: "openRecentlyFileDlg"
                messageType: 1
                cancelBtnVisible: false
                msgText: qsTr("The file does not exist or the path has changed, the file cannot be accessed!")
            }
        }
    }
    Connections {
        target: recentFileDlg.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() { recentFileDlg.object.close() }
    }

    property OwnedDialog noModelDlg: OwnedDialog {
        parentItem: control
        component: Component {
            BasicDialog {
                id: noModel
                objectName: "messageNoModelDlg"
                width: 400
                height: 200
                title: qsTr("Message")
                Rectangle {
                    width: noModel.width / 2
                    height: noModel.height / 2
                    anchors.centerIn: parent
                    color: "#535353"
                    Text {
                        anchors.centerIn: parent
                        text: qsTr("No model selected to save")
                        color: "white"
                        font.family: Constants.labelFontFamily
                        font.weight: Constants.labelFontWeight
                        font.pixelSize: Constants.labelFontPixelSize
                    }
                }
            }
        }
    }

    property OwnedDialog materialDlg: OwnedDialog {
        parentItem: control
        component: Component { ManageMaterialDlg { objectName: "managematerialObj" } }
    }
}
