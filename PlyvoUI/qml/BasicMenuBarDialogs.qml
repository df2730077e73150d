// SPDX-License-Identifier: MIT
// The dialogs of the title bar, created hidden after the first frame, one
// after the other, and their requests relayed as the title bar's signals
// (same arguments, same order).
import QtQuick 2.15
import PlyvoUI 1.0
import "../secondqml"

Item {
    id: owned
    property var bar: null
    visible: false

    property OwnedDialog loginDlg: OwnedDialog { name: "LoginDlg"; parentItem: owned; initial: ({ objectName: "LoginDlg" }); next: addPrinter }
    property OwnedDialog addPrinter: OwnedDialog {
        parentItem: owned
        component: Component { AddPrinterDlg { objectName: "AddPrinterDlg" } }
        next: notLoggedIn
    }
    property OwnedDialog notLoggedIn: OwnedDialog {
        parentItem: owned
        component: Component {
            UploadMessageDlg {
                objectName: "notLoggedInDlg"
                messageType: 0
                msgText: qsTr("Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?")
            }
        }
        next: printingList
    }
    property OwnedDialog printingList: OwnedDialog {
        parentItem: owned
        component: Component { PrintingControlInfoDlg { objectName: "PrintingControlInfoDlg" } }
        next: userInfo
    }
    property OwnedDialog userInfo: OwnedDialog { name: "UserInfoDlg"; parentItem: owned; initial: ({ objectName: "UserInfoDlg" }); next: printControl }
    property OwnedDialog printControl: OwnedDialog { name: "PrintControlInfoDlg"; parentItem: owned; initial: ({ objectName: "PrintControlInfoDlg" }); next: modelLibrary }
    property OwnedDialog modelLibrary: OwnedDialog { name: "ModelLibraryInfoDlg"; parentItem: owned; initial: ({ objectName: "ModelLibraryDlg" }); next: languageSelect }
    property OwnedDialog languageSelect: OwnedDialog { name: "LanguageSelectDlg"; parentItem: owned; initial: ({ objectName: "LanguageSelectDlg" }); next: serverSelect }
    property OwnedDialog serverSelect: OwnedDialog { name: "ServerSelectDlg"; parentItem: owned; initial: ({ objectName: "ServerSelectDlg" }) }

    property bool addPrinterHidden: false

    Timer {
        interval: 1
        running: true
        onTriggered: owned.loginDlg.start()
    }

    Connections {
        target: owned.loginDlg.object
        ignoreUnknownSignals: true
        function onLoginClicked(accont, password, logintype, autoLogin, phoneAreaCode) { bar.loginByAccont(accont, password, logintype, autoLogin, phoneAreaCode) }
        function onQuickLoginClicked(phoneNumber, phoneAreaCode, verifyCode, autoLogin) { bar.quickloginByAccont(phoneNumber, phoneAreaCode, verifyCode, autoLogin) }
        function onQrcodeLogin() { bar.qrcodeImgUpdate() }
        function onGetCode(phoneNum) { bar.getVerificationCode(phoneNum) }
        function onStopQrCodeUpdate() { bar.dlgClose() }
    }
    Connections {
        target: owned.addPrinter.object
        ignoreUnknownSignals: true
        function onAddMachine(machineName) {
            console.log("add machine " + machineName)
            bar.machineAdded(machineName)
        }
        function onSelectMachineChange(machineName) { bar.selectmachineChanged(machineName) }
        function onVisibleChanged() {
            if (!owned.addPrinter.object.visible && !owned.addPrinterHidden) {
                owned.addPrinterHidden = true
                bar.sigModelAlwaysPopShow()
            }
        }
    }
    Connections {
        target: owned.notLoggedIn.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked() {
            var dlg = owned.notLoggedIn.object
            dlg.close()
            bar.showLoginDialog(dlg.otherMsg)
        }
    }
    Connections {
        target: owned.printingList.object
        ignoreUnknownSignals: true
        function onSigPrintingStatus(status) { bar.printInfoButton.visible = !!status && !!bar.isLogin }
        function onSigViewPrintingInfomation(deviceName, deviceID, deviceTBId) {
            owned.printingList.object.close()
            bar._openPrintControl("gcode", deviceName, deviceID, deviceTBId)
        }
    }
    Connections {
        target: owned.userInfo.object
        ignoreUnknownSignals: true
        function onQuitClicked() { bar._quit() }
        function onPauseUpdateDeviceTask() { bar.pauseGetDeviceTask("loginout") }
        function onGetMyGCodeList(page, size) { bar.getGCodeList(page, size) }
        function onGetCloudSlicingList(page, size) { bar.getCloudSliceList(page, size) }
        function onGetMyModelList(page, size) { bar.getModelList(page, size) }
        function onGetMyFavoritedList(page, size) { bar.getFavoritedList(page, size) }
        function onGetPurchasedModelList(page, size) { bar.getPurchasedList(page, size, bar.userID) }
        function onDeleteCurrentGcodeItem(gcodeId, gcodePage) { bar.deleteGCode(gcodeId, gcodePage) }
        function onDeleteCurrentModelItem(modelId, modelPage) { bar.deleteModel(modelId, modelPage) }
        function onCancelFavoritedModel(modelId) {
            bar.cancelFavoriteModel(modelId)
            bar.getModelGroupInfomation(modelId)
        }
        function onImportGCodeItem(gcodeid, gcodename, gcodedownlink) { bar.importGCode(gcodeid, gcodename, gcodedownlink) }
        function onImportModelItem(modelId, modelcount) { bar.importModel(modelId, modelcount, 2) }
        function onShareModelGroup(modelsId) { bar.shareModel(modelsId) }
        function onPrintGcodeToControl(id, type) { bar._printToControl(id, type) }
        function onPersonalSpaceTutorial(type) { bar.sigPersonalSpaceTutorial(type) }
        function onGetMyPrinterList() { bar.getPrinterList(1, 50) }
        function onUserPrinterItemClick(name, id, tbid) { bar._openPrintControl("devices", name, id, tbid) }
    }
    Connections {
        target: owned.printControl.object
        ignoreUnknownSignals: true
        function onInitP2P(apilicense, strDid, strinit, portNum, productName) { bar.initP2PPipelie(apilicense, strDid, strinit, portNum, productName) }
        function onStartPrintGcode(url, productName, iotId, productKey, gcodeId, printerName, printerId, tbid) { bar.sigStartPrintGcode(url, productName, iotId, productKey, gcodeId, printerName, printerId, tbid) }
        function onControlPrintGcode(productName, iotId, productKey, controlStr, tbid) { bar.sigControlPrintGcode(productName, iotId, productKey, controlStr, tbid) }
        function onControlPrintTempSpeed(productName, iotId, productKey, targetInfo, targetValue, tbid) { bar.sigControlPrintTempSpeed(productName, iotId, productKey, targetInfo, targetValue, tbid) }
        function onUpdateDeviceData(productName, iotId, productKey, tbid) { bar.sigUpdateDeviceData(productName, iotId, productKey, tbid) }
        function onUpdatePreviewImage(printID, deviceID) { bar.sigUpdatePreviewImage(printID, deviceID) }
        function onGetPrintingPauseGcodeInfo(printID) { bar.sigGetPrintingGcodeInfo(printID) }
        function onInitCameraLicense(productName, iotId, productKey, did, license) { bar.sigInitCameraLicense(productName, iotId, productKey, did, license) }
        function onChangeIotPollTime(time) { bar.pauseGetDeviceTask(time) }
    }
    Connections {
        target: owned.modelLibrary.object
        ignoreUnknownSignals: true
        function onGetPageModelLibraryList(typeId, pageIndex, pageSize) { bar.getModelLibraryList(typeId, pageIndex, pageSize) }
        function onGetSearchModelList(keyword, pageIndex, pageSize) { bar.searchModelList(keyword, pageIndex, pageSize) }
        function onGetModelGroupInfo(id) { bar.getModelGroupInfomation(id) }
        function onGetModelGroupDetailInfo(groupId, modelCount) {
            bar.modelId = groupId
            bar.getModelGroupDetail(groupId, modelCount)
        }
        function onImportModelLibraryItem(modelGroupId, modelCount) {
            bar.modelId = modelGroupId
            bar.modelNum = modelCount
            bar.importModel(modelGroupId, modelCount, 1)
        }
        function onImportModelDetailItem(id, name, link) {
            bar.modelDetailId = id
            bar.modelDetailName = name
            bar.modelDetailLink = link
            bar.importDetailItem(id, name, link)
        }
        function onDownLoadModelGroup(type) { bar.sigDownLoadModelType(type) }
        function onDownModelToLocall(id, count, name, path) { bar.sigDownLoadModelToLocall(id, count, name, path) }
        function onCollectModelStatus(id, status) {
            bar.collectId = id
            bar.favoriteModel(id, status)
        }
        function onShareModelGroup(id) { bar.shareModel(id) }
    }
    Connections {
        target: owned.languageSelect.object
        ignoreUnknownSignals: true
        function onClosing(close) { close.accepted = false }
        function onSigOkButtonClicked(languageIndex) {
            if (languageIndex !== bar.curLagnuage) {
                bar.changeLanguage(languageIndex)
                bar.curLagnuage = languageIndex
            }
            owned.languageSelect.object.visible = false
            var server = owned.serverSelect.get()
            if (server)
                server.show()
        }
    }
    Connections {
        target: owned.serverSelect.object
        ignoreUnknownSignals: true
        function onSigOkButtonClicked(serverIndex) {
            owned.loginDlg.call("setServerType", serverIndex)
            bar.changeServer(serverIndex)
            owned.serverSelect.object.visible = false
            bar.showAddPrinterDlg()
            bar.wizardButton.enabled = true
            bar.controlEnabled(true)
        }
        // The first-start choices stay until answered.
        function onClosing(close) { close.accepted = false }
        function onSigBackButtonClicked() {
            owned.serverSelect.object.visible = false
            var lang = owned.languageSelect.get()
            if (lang)
                lang.show()
        }
    }
}
