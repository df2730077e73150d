// SPDX-License-Identifier: MIT
// Host strip entry "User Centre": the user centre as the title bar will own
// it, with the title bar's calls and relays, fed by hostUserCentre. Until the
// cloud sign-in exists, the demo accounts are signed in from here.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Row {
    id: entry
    objectName: "userCentreEntry"
    property var mainWindow: null
    property var strip: null
    readonly property var dialog: dialogLoader.item
    readonly property string printerControlEntry: "printersEntry"

    spacing: 6

    function notify(text, warning) {
        hostShell.notify(text, !!warning)
    }

    // The user button of the title bar while signed in: header first, then the page.
    function openUserCentre(type) {
        if (!hostUserCentre.signedIn) {
            notify(qsTr("Sign in to Plyvo Cloud to open the user centre"), true)
            return false
        }
        if (!dialog) {
            notify(qsTr("The user centre is not available"), true)
            return false
        }
        passUserInfo()
        dialog.setUserInfoDlgShow(type === undefined ? "gcode" : type)
        return true
    }
    // "View My Model" of the model upload dialog.
    function viewMyModel() {
        return openUserCentre("mymodel")
    }

    function passUserInfo() {
        if (dialog)
            dialog.setUserInfo(hostUserCentre.nickName, hostUserCentre.userId, hostUserCentre.avatarUrl,
                               hostUserCentre.usedSpace, hostUserCentre.maxSpace)
    }

    // The printer control dialog belongs to the printers entry, which opens
    // it on a device or on a cloud file as the title bar does.
    function openPrinterControl(onDevice, a, b, c) {
        var owner = strip ? strip.entry(printerControlEntry) : null
        if (owner && onDevice && typeof owner.openPrinter === "function") {
            owner.openPrinter({ nickName: a, deviceName: b, tbId: c })
            return true
        }
        if (owner && !onDevice && typeof owner.openOnFile === "function") {
            owner.openOnFile(a)
            return true
        }
        notify(onDevice ? qsTr("The printer control dialog is not available yet: %1 cannot be opened").arg(a)
                        : qsTr("The printer control dialog is not available yet: the slice cannot be printed"), true)
        return false
    }

    Loader {
        id: dialogLoader
        source: hostShell.componentUrl("UserInfoDlg")
    }

    Connections {
        target: entry.dialog
        ignoreUnknownSignals: true
        function onQuitClicked() {
            console.log("quitBotton onSigButtonClicked")
            hostUserCentre.signOut()
            entry.dialog.close()
        }
        // signed out: the device polling stops, also the printer service's
        function onPauseUpdateDeviceTask() {
            hostUserCentre.pauseGetDeviceTask("loginout")
            if (typeof hostDevices !== "undefined")
                hostDevices.pauseGetDeviceTask("loginout")
        }
        function onGetMyGCodeList(page, size) { hostUserCentre.getGCodeList(page, size) }
        function onGetCloudSlicingList(page, size) { hostUserCentre.getCloudSliceList(page, size) }
        function onGetMyModelList(page, size) { hostUserCentre.getModelList(page, size) }
        function onGetMyFavoritedList(page, size) { hostUserCentre.getFavoritedList(page, size) }
        function onGetPurchasedModelList(page, size) {
            hostUserCentre.getPurchasedList(page, size, hostUserCentre.userId)
        }
        function onDeleteCurrentGcodeItem(gcodeId, gcodePage) { hostUserCentre.deleteGCode(gcodeId, gcodePage) }
        function onDeleteCurrentModelItem(modelId, modelPage) { hostUserCentre.deleteModel(modelId, modelPage) }
        // once removed, the service has the library answer getModelGroupInfomation
        function onCancelFavoritedModel(modelId) { hostUserCentre.cancelFavoriteModel(modelId) }
        function onImportGCodeItem(id, name, link) { hostUserCentre.importGCode(id, name, link) }
        function onImportModelItem(id, count) { hostUserCentre.importModel(id, count, 2) }
        function onShareModelGroup(id) { hostUserCentre.shareModel(id) }
        function onPrintGcodeToControl(id, type) { entry.openPrinterControl(false, id, type) }
        function onUserPrinterItemClick(name, id, tbid) { entry.openPrinterControl(true, name, id, tbid) }
        function onGetMyPrinterList() { hostUserCentre.getPrinterList(1, 50) }
        function onPersonalSpaceTutorial(type) {
            entry.notify(type === "mymodels"
                         ? qsTr("Models you upload, collect in the model library or buy show under My Model.")
                         : qsTr("Slices you upload from the preview and cloud slicing jobs show under My Slices."))
        }
    }

    Connections {
        target: hostUserCentre
        function onListDelivered(fn, json, page) {
            if (entry.dialog)
                entry.dialog[fn](json, page)
        }
        function onDeviceFeed(fn, json, deviceName) {
            if (!entry.dialog)
                return
            if (fn === "setSerDeviceData" || fn === "setPrinterImageMap")
                entry.dialog[fn](json)
            else
                entry.dialog[fn](json, deviceName)
        }
        function onItemRemoved(fn, id) {
            if (entry.dialog)
                entry.dialog[fn](id)
        }
        function onImportFinished(ok, message) {
            if (entry.dialog)
                entry.dialog.myModelDownloadSuccess()
            entry.notify(message, !ok)
        }
        function onLinkCopied(id, link) {
            if (entry.dialog)
                entry.dialog.copyModelLinkSuccess()
        }
        function onProblem(message) { entry.notify(message, true) }
        function onSessionExpired(message) { entry.notify(message, true) }
        function onAccountChanged() {
            if (!entry.dialog)
                return
            if (hostUserCentre.signedIn) {
                entry.passUserInfo()
            } else {
                // nothing of the account that left may stay in the user centre
                entry.dialog.clearUserData()
                entry.dialog.close()
            }
        }
    }

    BasicButton {
        objectName: "userCentreButton"
        width: 100
        height: 26
        btnRadius: 3
        text: qsTr("User Centre")
        onSigButtonClicked: entry.openUserCentre("gcode")
    }

    // The account stand-in: while nobody is signed in, a demo account is chosen here.
    BasicButton {
        id: demoButton
        objectName: "demoSignInButton"
        visible: !hostUserCentre.signedIn
        width: 110
        height: 26
        btnRadius: 3
        text: qsTr("Demo sign-in")
        onSigButtonClicked: demoMenu.popup(demoButton, 0, demoButton.height)

        Menu {
            id: demoMenu
            objectName: "demoSignInMenu"
            Repeater {
                model: hostUserCentre.accounts
                MenuItem {
                    objectName: "demoSignIn_" + index
                    text: modelData.nickName
                    onTriggered: hostUserCentre.signIn(modelData.id)
                }
            }
        }
    }
}
