// SPDX-License-Identifier: MIT
// The title bar's cloud side: its sign-in requests go to the simulated
// cloud account (hostCloudAccount), the account's answers come back to the
// title bar (loginSuccess, loginFailed) and its login dialog; the model
// library's requests go to hostLibrary and its pages back to the library
// dialog. An action that needs a signed-in user asks for the sign-in first
// (the title bar's "Not logged in" question) and is repeated after it by
// the title bar's follow-up.
import QtQuick 2.15
import "qrc:/host/qml"

Item {
    id: relays
    objectName: "cloudRelays"

    property var bar: null
    property var rightPanel: null
    property var account: typeof hostCloudAccount !== "undefined" ? hostCloudAccount : null
    property var library: typeof hostLibrary !== "undefined" ? hostLibrary : null
    property var userCentre: null       // the UserCentreRelays
    // Whether the category list has arrived (asked again at each opening until then).
    property bool categoriesArrived: false
    readonly property var loginDialog: bar ? bar.loginDlg.object : null
    readonly property var libraryDialog: bar ? bar.modelLibrary.object : null
    // Made when first needed (not at start-up).
    readonly property var phoneWindow: phoneLoader.item
    readonly property var webWindow: webLoader.item
    function showPhone() {
        phoneLoader.active = true
        phoneLoader.item.show()
    }

    function signedIn() { return !!account && account.signedIn }
    // The sign-in first; the title bar repeats the action after it.
    function needLogin(followUp) {
        if (!bar || !bar.showUploadMsgDlg(followUp))
            hostShell.notify(qsTr("Sign in to Plyvo Cloud first"), true)
    }
    function showLogin(source) {
        if (!bar)
            return false
        var dlg = bar.loginDlg.get()
        if (dlg && account)
            dlg.setWebUrl(account.webUrl)
        return bar.showLoginDialog(source || "menu")
    }
    function showLibrary() {
        return bar ? bar.showModelLibraryDialog() : false
    }
    // "View My Model": the library's search for the user's own models.
    function showMyModels() {
        if (!showLibrary() || !libraryDialog)
            return
        libraryDialog.searchField.text = account.nickName
        libraryDialog.search()
    }
    // The signed-out look of the title bar, whoever ended the session.
    function signedOut() {
        if (!bar)
            return
        bar.isLogin = false
        bar.imageurl = "qrc:/UI/photo/userImg.png"
        bar.printInfoButton.visible = false
    }

    // The last request of each kind the cloud may lose on the way, asked
    // again a little later (twice at most) when it is lost.
    property var lastRequests: ({})
    property var retries: ({})
    function remember(kind, request) {
        lastRequests[kind] = request
        retries[kind] = 0
        request()
    }
    function retryLost(kind) {
        var request = lastRequests[kind]
        if (!request || retries[kind] >= 2)
            return false
        retries[kind] += 1
        retryTimer.pending.push(request)
        retryTimer.start()
        return true
    }
    Timer {
        id: retryTimer
        property var pending: []
        interval: 1000
        onTriggered: {
            var list = pending
            pending = []
            for (var i = 0; i < list.length; ++i)
                list[i]()
        }
    }
    function transferEnded(ok, message) {
        if (libraryDialog)
            libraryDialog.modelLibraryDownLoadSuccess()
        hostShell.notify(message, !ok)
    }

    // ---- the title bar's requests ---------------------------------------------
    Connections {
        target: relays.bar
        ignoreUnknownSignals: true
        function onLogin() {
            if (!relays.showLogin("menu"))
                hostShell.notify(qsTr("The sign-in dialog is not available"), true)
        }
        function onLoginByAccont(accont, password, logintype, autoLogin, phoneAreaCode) {
            relays.account.loginByAccont(accont, password, String(logintype), autoLogin, phoneAreaCode)
        }
        function onQuickloginByAccont(phoneNumber, phoneAreaCode, verifyCode, autoLogin) {
            relays.account.quickloginByAccont(phoneNumber, phoneAreaCode, verifyCode, autoLogin)
        }
        function onGetVerificationCode(phoneNum) { relays.account.getVerificationCode(phoneNum) }
        function onQrcodeImgUpdate() { relays.account.qrcodeImgUpdate() }
        function onDlgClose() { relays.account.dlgClose() }
        // The session token stays with the account service.
        function onSigAutoLogin(token, userId) { relays.account.restoreSession() }
        function onLogout() { relays.account.signOut() }
        function onChangeServer(type) {
            relays.account.setServerType(type)
            if (relays.loginDialog)
                relays.loginDialog.setWebUrl(relays.account.webUrl)
        }
        // The right-hand panel that asked for the model upload goes on by itself.
        function onShowModelUpload(type) { }

        function onGetCategoryList(type) { relays.library.getCategoryList(type) }
        function onGetModelLibraryList(id, page, size) {
            var i = String(id), p = String(page), s = size
            relays.remember("page", function () { relays.library.getModelLibraryList(i, p, s) })
        }
        function onSearchModelList(key, page, size) {
            var k = key, p = page, s = size
            relays.remember("search", function () { relays.library.searchModelList(k, p, s) })
        }
        function onGetModelGroupInfomation(id) {
            var group = id
            relays.remember("groupInfo", function () { relays.library.getModelGroupInfomation(group) })
        }
        function onGetModelGroupDetail(id, count) {
            var group = id, c = count
            relays.remember("groupDetail", function () { relays.library.getModelGroupDetail(group, c) })
        }
        function onImportModel(id, count, modelType) {
            if (modelType !== 1)
                return // the user centre's own models (UserCentreRelays)
            if (!relays.signedIn()) {
                relays.needLogin("modelGroupimport")
                return
            }
            if (relays.libraryDialog)
                relays.libraryDialog.startDownLoadModel("downimport")
            relays.library.importModel(id, count, 1)
        }
        function onImportDetailItem(modelGroupId, modelName, modelLink) {
            if (!relays.signedIn()) {
                relays.needLogin("modelDetailDownload")
                return
            }
            if (relays.libraryDialog)
                relays.libraryDialog.startDownloadDetailModel()
            relays.library.importDetailItem(modelGroupId, modelName, modelLink)
        }
        function onSigDownLoadModelType(status) {
            if (!relays.signedIn()) {
                relays.needLogin(status)
                return
            }
            if (relays.libraryDialog)
                relays.libraryDialog.openDownFolderDlg(status)
        }
        function onSigDownLoadModelToLocall(modelId, modelCount, modelName, filePath) {
            if (relays.libraryDialog) {
                if (modelCount > 0)
                    relays.libraryDialog.startDownLoadModel("downlocall")
                else
                    relays.libraryDialog.startDownloadDetailModel()
            }
            relays.library.sigDownLoadModelToLocall(String(modelId), modelCount, modelName, filePath)
        }
        function onFavoriteModel(id, status) {
            if (!relays.signedIn()) {
                relays.needLogin("modelLibraryCollect")
                return
            }
            relays.library.favoriteModel(id, status)
        }
        function onShareModel(id) {
            if (!relays.userCentre || !relays.userCentre.sharesNow())
                relays.library.shareModel(id)
        }
    }

    // The login dialog's own region choice, with the region's web address.
    Connections {
        target: relays.loginDialog
        ignoreUnknownSignals: true
        function onServerTypeChanged(type) {
            relays.account.setServerType(type)
            relays.loginDialog.setWebUrl(relays.account.webUrl)
        }
    }
    // The library asks for its categories at each opening until they arrived.
    Connections {
        target: relays.libraryDialog
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (relays.libraryDialog.visible && relays.bar.isModelLibraryDlgShowed && !relays.categoriesArrived)
                relays.library.getCategoryList(2)
        }
    }

    // ---- the account's answers ------------------------------------------------
    Connections {
        target: relays.account
        function onLoginSucceeded(userId, nickName, avatar) {
            hostShell.notify(qsTr("Signed in to Plyvo Cloud as %1").arg(nickName))
            var centre = typeof hostUserCentre !== "undefined" ? hostUserCentre : null
            var used = centre && centre.signedIn ? centre.usedSpace : 0
            var max = centre && centre.signedIn ? centre.maxSpace : 0
            var picture = avatar !== "" ? avatar : "qrc:/UI/photo/userImg.png"
            relays.bar.imageurl = picture
            relays.bar.loginSuccess(userId, nickName, picture, used, max)
        }
        function onLoginFailed(message) { relays.bar.loginFailed(message) }
        function onCodeRefused(message) { relays.bar.loginDlg.call("showErrorMsg", message) }
        function onQrImageChanged() { relays.bar.loginDlg.set("imageurl", relays.account.qrImageSerial) }
        function onSignedInChanged() {
            if (!relays.account.signedIn)
                relays.signedOut()
        }
        function onSessionExpired(message) {
            if (relays.libraryDialog)
                relays.libraryDialog.modelLibraryDownLoadSuccess()
            relays.signedOut()
            hostShell.notify(message, true)
            relays.showLogin("menu")
            relays.bar.loginDlg.call("showErrorMsg", message)
        }
        function onLoginWanted(followUp) { relays.needLogin(followUp) }
        function onPhoneMessagesChanged() {
            if (relays.account.phoneMessages.length > 0)
                relays.showPhone()
        }
        // The phone scans the QR code: it comes to hand with the code.
        function onQrActiveChanged() {
            if (relays.account.qrActive)
                relays.showPhone()
        }
        function onServerTypeChanged() {
            if (relays.loginDialog)
                relays.loginDialog.setWebUrl(relays.account.webUrl)
        }
    }

    // ---- the library's answers ------------------------------------------------
    Connections {
        target: relays.library
        function onCategoriesReady(text) {
            try {
                var doc = JSON.parse(text)
                relays.categoriesArrived = !!doc && doc.code === 0 && !!doc.result && Array.isArray(doc.result.list)
            } catch (e) {
                relays.categoriesArrived = false
            }
            relays.bar.modelLibrary.call("setModelTypeListBtn", text)
        }
        function onLibraryPageReady(text, page, recommend) {
            relays.bar.modelLibrary.call(recommend ? "setModelRecommendLibraryList" : "setModelLibraryList", text, page)
        }
        function onSearchPageReady(text, page) { relays.bar.modelLibrary.call("setModelSearchList", text, page) }
        function onGroupInfoReady(text, baseLink) { relays.bar.modelLibrary.call("setModelGroupInfo", text, baseLink) }
        function onGroupDetailReady(text) { relays.bar.modelLibrary.call("setModelDetailInfo", text) }
        function onTransferFinished(kind, ok, message) { relays.transferEnded(ok, message) }
        function onRequestFailed(kind, message) {
            if (kind === "import" || kind === "download")
                relays.transferEnded(false, message)
            else if (!relays.retryLost(kind))
                hostShell.notify(message, true)
        }
        function onAnswerRefused(kind, message) { hostShell.notify(message, true) }
        function onLinkCopied(link) { hostShell.notify(qsTr("Link copied to the clipboard")) }
        function onMyModelsWanted(type) {
            // "View My Model": the user centre's model page, where it exists
            if (relays.userCentre && relays.userCentre.open(type))
                return
            relays.showMyModels()
        }
    }

    Loader {
        id: phoneLoader
        active: false
        sourceComponent: Component {
            CloudPhone { account: relays.account }
        }
    }

    // Web links open here: the simulated host opens no browser.
    Loader {
        id: webLoader
        active: false
        sourceComponent: Component { CloudWebPage { } }
    }
    Connections {
        target: typeof hostWebLinks !== "undefined" ? hostWebLinks : null
        function onLinkRequested(link) {
            if (webLoader.active)
                return // the page shows itself
            webLoader.active = true
            webLoader.item.show()
            webLoader.item.requestActivate()
        }
    }

    // The login dialog knows the region and its web address from the start.
    Connections {
        target: relays.bar ? relays.bar.loginDlg : null
        function onCreated(dialog) {
            dialog.setServerType(relays.account.serverType)
            dialog.setWebUrl(relays.account.webUrl)
        }
    }
    // A kept session signs in again at start-up (once).
    property bool autoLoginAsked: false
    function setUp() {
        if (!bar || !account)
            return
        if (bar.loginDlg.object) {
            bar.loginDlg.object.setServerType(account.serverType)
            bar.loginDlg.object.setWebUrl(account.webUrl)
        }
        if (!autoLoginAsked) {
            autoLoginAsked = true
            bar.getAutoLogin("", "")
        }
    }
    Component.onCompleted: setUp()
    onBarChanged: setUp()
}
