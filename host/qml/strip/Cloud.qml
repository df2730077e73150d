import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"
import ".."

// Cloud sign-in and the model library, as the title bar will own them: the
// login dialog ("LoginDlg"), the region dialog ("ServerSelectDlg") and the
// library ("ModelLibraryDlg"), their requests passed to the simulated cloud
// (hostCloudAccount, hostLibrary) and the cloud's answers passed back. An
// action that needs a signed-in user asks for the sign-in first and is
// repeated after it. The sign-in state lives in hostCloudAccount (signedIn,
// loginSucceeded, signedInChanged).
Row {
    id: entry
    objectName: "cloudEntry"

    property var mainWindow
    property var strip
    property var account: hostCloudAccount
    property var library: hostLibrary
    // What started the current sign-in, and what to repeat after it.
    property string loginSRC: "menu"
    property string collectId: ""
    property string modelId: ""
    property int modelNum: 0
    property string modelDetailId: ""
    property string modelDetailName: ""
    property string modelDetailLink: ""
    property bool categoriesArrived: false

    readonly property alias loginDialog: loginDlg
    readonly property alias serverDialog: serverDlg
    readonly property alias libraryDialog: libraryDlg
    readonly property alias loginMessage: loginMessage
    readonly property alias phoneWindow: phone
    readonly property alias webWindow: webPage

    spacing: 6

    function showLoginDialog(source) {
        loginSRC = source || "menu"
        loginDlg.setWebUrl(account.webUrl)
        loginDlg.show()
        loginDlg.requestActivate()
    }
    function needLogin(followUp) {
        loginMessage.followUp = followUp
        loginMessage.show()
        loginMessage.requestActivate()
    }
    function showModelLibraryDialog() {
        libraryDlg.show()
        libraryDlg.requestActivate()
        // Asked at each opening until a list arrived.
        if (!categoriesArrived)
            library.getCategoryList(2)
    }
    function showMyModels() {
        showModelLibraryDialog()
        libraryDlg.searchField.text = account.nickName
        libraryDlg.search()
    }
    function followUp(source) {
        switch (source) {
        case "modelLibraryCollect":
            library.getModelGroupInfomation(collectId)
            break
        case "modelGroupimport":
            libraryDlg.startDownLoadModel("downimport")
            library.importModel(modelId, modelNum, 1)
            library.getModelGroupInfomation(modelId)
            break
        case "modelDetailDownload":
            libraryDlg.startDownloadDetailModel()
            library.importDetailItem(modelDetailId, modelDetailName, modelDetailLink)
            library.getModelGroupInfomation(modelId)
            break
        case "downloadModelItem":
        case "downloadModelGroup":
            libraryDlg.openDownFolderDlg(source)
            break
        }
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
        libraryDlg.modelLibraryDownLoadSuccess()
        hostShell.notify(message, !ok)
    }

    Connections {
        target: entry.account
        function onLoginSucceeded(userId, nickName, avatar) {
            loginDlg.resetLogindlg()
            loginDlg.close()
            hostShell.notify(qsTr("Signed in to Plyvo Cloud as %1").arg(nickName))
            var source = entry.loginSRC
            entry.loginSRC = "menu"
            entry.followUp(source)
        }
        function onLoginFailed(message) { loginDlg.showErrorMsg(message) }
        function onCodeRefused(message) { loginDlg.showErrorMsg(message) }
        function onQrImageChanged() { loginDlg.imageurl = entry.account.qrImageSerial }
        function onSessionExpired(message) {
            libraryDlg.modelLibraryDownLoadSuccess()
            hostShell.notify(message, true)
            entry.showLoginDialog("menu")
            loginDlg.showErrorMsg(message)
        }
        function onLoginWanted(followUp) { entry.needLogin(followUp) }
        function onPhoneMessagesChanged() {
            if (entry.account.phoneMessages.length > 0)
                phone.show()
        }
    }
    Connections {
        target: entry.library
        function onCategoriesReady(text) {
            try {
                var doc = JSON.parse(text)
                entry.categoriesArrived = doc && doc.code === 0 && doc.result && Array.isArray(doc.result.list)
            } catch (e) {
                entry.categoriesArrived = false
            }
            libraryDlg.setModelTypeListBtn(text)
        }
        function onLibraryPageReady(text, page, recommend) {
            if (recommend)
                libraryDlg.setModelRecommendLibraryList(text, page)
            else
                libraryDlg.setModelLibraryList(text, page)
        }
        function onSearchPageReady(text, page) { libraryDlg.setModelSearchList(text, page) }
        function onGroupInfoReady(text, baseLink) { libraryDlg.setModelGroupInfo(text, baseLink) }
        function onGroupDetailReady(text) { libraryDlg.setModelDetailInfo(text) }
        function onTransferFinished(kind, ok, message) { entry.transferEnded(ok, message) }
        function onRequestFailed(kind, message) {
            if (kind === "import" || kind === "download")
                entry.transferEnded(false, message)
            else if (!entry.retryLost(kind))
                hostShell.notify(message, true)
        }
        function onAnswerRefused(kind, message) { hostShell.notify(message, true) }
        function onLinkCopied(link) { hostShell.notify(qsTr("Link copied to the clipboard")) }
        function onMyModelsWanted(type) {
            // "View My Model": the user centre's model page, where it exists
            var centre = entry.strip ? entry.strip.entry("userCentreEntry") : null
            if (centre && hostUserCentre.signedIn && centre.openUserCentre(type))
                return
            entry.showMyModels()
        }
    }

    BasicButton {
        objectName: "cloudLoginButton"
        width: 150
        height: 24
        btnRadius: 3
        text: entry.account.signedIn ? qsTr("Sign out (%1)").arg(entry.account.nickName) : qsTr("Sign in")
        onSigButtonClicked: entry.account.signedIn ? entry.account.signOut() : entry.showLoginDialog("menu")
        Component.onCompleted: btnText.textFormat = Text.PlainText
    }
    BasicButton {
        objectName: "cloudLibraryButton"
        width: 110
        height: 24
        btnRadius: 3
        text: qsTr("Model Library")
        onSigButtonClicked: entry.showModelLibraryDialog()
    }
    BasicButton {
        objectName: "cloudRegionButton"
        width: 70
        height: 24
        btnRadius: 3
        text: qsTr("Region")
        onSigButtonClicked: {
            serverDlg.setServerType(entry.account.serverType)
            serverDlg.show()
            serverDlg.requestActivate()
        }
    }
    BasicButton {
        objectName: "cloudPhoneButton"
        width: 70
        height: 24
        btnRadius: 3
        text: qsTr("Phone")
        onSigButtonClicked: phone.visible ? phone.hide() : phone.show()
    }

    LoginDlg {
        id: loginDlg
        objectName: "LoginDlg"
        onLoginClicked: entry.account.loginByAccont(accont, password, String(logintype), autoLogin, phoneAreaCode)
        onQuickLoginClicked: entry.account.quickloginByAccont(phoneNumber, phoneAreaCode, verifyCode, autoLogin)
        onGetCode: entry.account.getVerificationCode(phoneNum)
        onQrcodeLogin: entry.account.qrcodeImgUpdate()
        onStopQrCodeUpdate: entry.account.dlgClose()
        onServerTypeChanged: {
            entry.account.setServerType(type)
            setWebUrl(entry.account.webUrl)
        }
    }

    ServerSelectDlg {
        id: serverDlg
        objectName: "ServerSelectDlg"
        onSigOkButtonClicked: {
            loginDlg.setServerType(serverIndex)
            entry.account.setServerType(serverIndex)
            close()
        }
        onSigBackButtonClicked: close()
    }

    ModelLibraryInfoDlg {
        id: libraryDlg
        objectName: "ModelLibraryDlg"
        onGetPageModelLibraryList: {
            var id = String(typeId), page = String(pageIndex), size = pageSize
            entry.remember("page", function () { entry.library.getModelLibraryList(id, page, size) })
        }
        onGetSearchModelList: {
            var key = keyword, page = pageIndex, size = pageSize
            entry.remember("search", function () { entry.library.searchModelList(key, page, size) })
        }
        onGetModelGroupInfo: {
            entry.modelId = id
            var group = id
            entry.remember("groupInfo", function () { entry.library.getModelGroupInfomation(group) })
        }
        onGetModelGroupDetailInfo: {
            entry.modelId = groupId
            var group = groupId, count = modelCount
            entry.remember("groupDetail", function () { entry.library.getModelGroupDetail(group, count) })
        }
        onImportModelLibraryItem: {
            entry.modelId = modelGroupId
            entry.modelNum = modelCount
            if (!entry.account.signedIn) {
                entry.needLogin("modelGroupimport")
                return
            }
            startDownLoadModel("downimport")
            entry.library.importModel(modelGroupId, modelCount, 1)
        }
        onImportModelDetailItem: {
            entry.modelDetailId = id
            entry.modelDetailName = name
            entry.modelDetailLink = link
            if (!entry.account.signedIn) {
                entry.needLogin("modelDetailDownload")
                return
            }
            startDownloadDetailModel()
            entry.library.importDetailItem(id, name, link)
        }
        onDownLoadModelGroup: {
            if (!entry.account.signedIn) {
                entry.needLogin(type)
                return
            }
            openDownFolderDlg(type)
        }
        onDownModelToLocall: {
            if (count > 0)
                startDownLoadModel("downlocall")
            else
                startDownloadDetailModel()
            entry.library.sigDownLoadModelToLocall(String(id), count, name, path)
        }
        onCollectModelStatus: {
            entry.collectId = id
            if (!entry.account.signedIn) {
                entry.needLogin("modelLibraryCollect")
                return
            }
            entry.library.favoriteModel(id, status)
        }
        onShareModelGroup: entry.library.shareModel(id)
    }

    // The title bar's "Not logged in" question.
    BasicDialog {
        id: loginMessage
        objectName: "cloudLoginMessage"
        property string followUp: "menu"
        width: 460
        height: 180
        title: qsTr("Message")
        Text {
            x: 30
            y: 60
            width: parent.width - 60
            wrapMode: Text.Wrap
            text: qsTr("Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?")
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: 14
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: loginMessage.height - 55
            spacing: 20
            BasicButton {
                objectName: "loginMessageOk"
                width: 110
                height: 28
                btnRadius: 3
                text: qsTr("OK")
                onSigButtonClicked: {
                    loginMessage.close()
                    entry.showLoginDialog(loginMessage.followUp)
                }
            }
            BasicButton {
                objectName: "loginMessageCancel"
                width: 110
                height: 28
                btnRadius: 3
                text: qsTr("Cancel")
                onSigButtonClicked: loginMessage.close()
            }
        }
    }

    CloudPhone {
        id: phone
        account: entry.account
    }

    // Web links open here: the simulated host has no browser.
    BasicDialog {
        id: webPage
        objectName: "cloudWebPage"
        width: 520
        height: 180
        title: qsTr("Web page")
        Text {
            x: 30
            y: 55
            width: parent.width - 60
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            text: qsTr("The simulated host opens no browser. The page asked for:") + "\n" + hostWebLinks.lastLink
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: 13
        }
        Connections {
            target: hostWebLinks
            function onLinkRequested(link) {
                webPage.show()
                webPage.requestActivate()
            }
        }
    }

    Component.onCompleted: {
        loginDlg.setServerType(account.serverType)
        loginDlg.setWebUrl(account.webUrl)
        account.restoreSession()
    }
}
