// SPDX-License-Identifier: MIT
// The title bar's user centre side: the user centre's requests, relayed by
// the title bar, go to hostUserCentre, and its lists, device feeds and
// answers come back to the title bar's user centre ("UserInfoDlg").
import QtQuick 2.15

Item {
    id: relays
    objectName: "userCentreRelays"

    property var bar: null
    property var centre: typeof hostUserCentre !== "undefined" ? hostUserCentre : null
    readonly property var dialog: bar ? bar.userInfo.object : null

    // The user centre on a page ("gcode", "mymodel" ...); false while nobody is signed in.
    function open(type) {
        if (!bar || !centre || !centre.signedIn)
            return false
        if (!bar.showLogoutDialog())
            return false
        if (type !== undefined && type !== "gcode" && dialog && typeof dialog.setUserInfoDlgShow === "function")
            dialog.setUserInfoDlgShow(type)
        return true
    }
    // Whether a share request of the title bar comes from the user centre:
    // the window the user works in, or the one shown above the library.
    function sharesNow() {
        if (!dialog || !dialog.visible)
            return false
        var library = bar.modelLibrary.object
        return !library || !library.visible || dialog.active || !library.active
    }

    Connections {
        target: relays.bar
        ignoreUnknownSignals: true
        // The user centre's "Quit" (the cloud account signs out too).
        function onLogout() {
            if (relays.centre.signedIn)
                relays.centre.signOut()
        }
        function onGetGCodeList(page, size) { relays.centre.getGCodeList(page, size) }
        function onGetCloudSliceList(page, size) { relays.centre.getCloudSliceList(page, size) }
        function onGetModelList(page, size) { relays.centre.getModelList(page, size) }
        function onGetFavoritedList(page, size) { relays.centre.getFavoritedList(page, size) }
        function onGetPurchasedList(page, size, userid) { relays.centre.getPurchasedList(page, size, userid) }
        function onDeleteGCode(id, page) { relays.centre.deleteGCode(id, page) }
        function onDeleteModel(id, page) { relays.centre.deleteModel(id, page) }
        function onCancelFavoriteModel(id) { relays.centre.cancelFavoriteModel(id) }
        function onImportGCode(id, name, loadLink) { relays.centre.importGCode(id, name, loadLink) }
        function onImportModel(id, count, modelType) {
            if (modelType === 2)
                relays.centre.importModel(id, count, 2)
        }
        function onShareModel(id) {
            if (relays.sharesNow())
                relays.centre.shareModel(id)
        }
        function onGetPrinterList(page, size) {
            if (relays.centre.signedIn)
                relays.centre.getPrinterList(page, size)
        }
        function onPauseGetDeviceTask(pause) {
            if (pause === "loginout")
                relays.centre.pauseGetDeviceTask("loginout")
        }
        function onSigPersonalSpaceTutorial(tips) {
            hostShell.notify(tips === "mymodels"
                             ? qsTr("Models you upload, collect in the model library or buy show under My Model.")
                             : qsTr("Slices you upload from the preview and cloud slicing jobs show under My Slices."))
        }
    }

    Connections {
        target: relays.centre
        function onListDelivered(fn, json, page) { relays.bar.userInfo.call(fn, json, page) }
        function onDeviceFeed(fn, json, deviceName) {
            if (!relays.dialog)
                return
            if (fn === "setSerDeviceData" || fn === "setPrinterImageMap")
                relays.bar.userInfo.call(fn, json)
            else
                relays.bar.userInfo.call(fn, json, deviceName)
        }
        function onItemRemoved(fn, id) { relays.bar.userInfo.call(fn, id) }
        function onImportFinished(ok, message) {
            if (relays.dialog)
                relays.dialog.myModelDownloadSuccess()
            hostShell.notify(message, !ok)
        }
        function onLinkCopied(id, link) {
            if (relays.dialog)
                relays.dialog.copyModelLinkSuccess()
        }
        function onProblem(message) { hostShell.notify(message, true) }
        function onSessionExpired(message) { hostShell.notify(message, true) }
        function onAccountChanged() {
            // The title bar passes the account to the user centre at each
            // opening, and its user button opens the user centre while it has one.
            var cloudIn = typeof hostCloudAccount !== "undefined" && hostCloudAccount.signedIn
            if (relays.bar && !relays.centre.signedIn && !cloudIn && relays.bar.isLogin) {
                relays.bar.isLogin = false
                relays.bar.imageurl = "qrc:/UI/photo/userImg.png"
                relays.bar.printInfoButton.visible = false
            }
            if (relays.centre.signedIn && relays.bar) {
                relays.bar.isLogin = true
                relays.bar.nickName = relays.centre.nickName
                relays.bar.userID = relays.centre.userId
                relays.bar.imageUrl = relays.centre.avatarUrl
                relays.bar.usedStorageSpace = relays.centre.usedSpace
                relays.bar.maxStorageSpace = relays.centre.maxSpace
            }
            if (!relays.dialog)
                return
            if (relays.centre.signedIn) {
                relays.dialog.setUserInfo(relays.centre.nickName, relays.centre.userId, relays.centre.avatarUrl,
                                          relays.centre.usedSpace, relays.centre.maxSpace)
            } else {
                // nothing of the account that left may stay in the user centre
                relays.dialog.clearUserData()
                relays.dialog.close()
            }
        }
    }
}
