// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import PlyvoUI 1.0
import "qrc:/host/qml"

// The cloud in the host, from the title bar's click to the answer, on the
// simulated cloud: a user signs in by e-mail after a wrong password, by
// phone code and by QR code, browses, searches, opens a group, collects it
// (signing in on the way and landing back on it), imports a file and
// uploads the scene from the right-hand panel as an original work that the
// library then shows.
TestCase {
    id: testCase
    name: "CloudFlow"
    when: windowShown
    width: 1280
    height: 420
    visible: true

    BasicMenuBar { id: bar; winPos: hostShell }
    TitleBarHost { id: host; bar: bar }
    RightPanelHost {
        id: panel
        y: 60
        width: 280
        height: 360
        advancedBuildDelay: -1
    }

    readonly property var cloud: host.cloud
    property var login: null
    property var library: null
    property var loginMessage: null

    function initTestCase() {
        login = bar.loginDlg.get()
        library = bar.modelLibrary.get()
        loginMessage = bar.notLoggedIn.get()
        hostCloud.latency = 10
        hostCloudAccount.setServerType(1)
    }
    function cleanup() {
        hostCloudAccount.signOut()
        hostCloudAccount.dlgClose()
        hostCloudAccount.clearPhoneMessages()
        hostCloud.failureMode = ""
        login.resetLogindlg()
        login.close()
        library.close()
        loginMessage.close()
        if (cloud.phoneWindow)
            cloud.phoneWindow.close()
        if (bar.userInfo.object)
            bar.userInfo.object.close()
        if (bar.addPrinter.object)
            bar.addPrinter.object.close()
        panel.item.uploadModelDlg.initDialogQMLData()
        panel.item.uploadModelDlg.close()
        hostScene.clear()
    }

    function part(window, name) {
        var found = findChild(window.contentItem, name)
        verify(found, "no " + name)
        return found
    }
    function typeInto(window, field, text) {
        window.requestActivate()
        tryCompare(window, "active", true)
        mouseClick(field)
        tryCompare(field, "activeFocus", true)
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }
    // The title bar's login button, while nobody is signed in.
    function openLogin() {
        verify(!bar.isLogin)
        mouseClick(bar.loginButton)
        tryCompare(login, "visible", true)
        compare(login.objectName, "LoginDlg")
    }
    function signInByMail() {
        openLogin()
        part(login, "mailField").text = "ada@plyvo-demo.invalid"
        part(login, "mailPassword").text = "Layer-By-Layer-7"
        mouseClick(part(login, "loginButton"))
        tryCompare(hostCloudAccount, "signedIn", true)
        tryCompare(bar, "isLogin", true)
    }
    // The "Not logged in" question's OK.
    function acceptLoginQuestion() {
        tryCompare(loginMessage, "visible", true)
        mouseClick(findChild(loginMessage.contentItem, "okButton"))
        tryCompare(login, "visible", true)
    }

    function test_mailAfterWrongPassword() {
        openLogin()
        compare(login.basicWebUrl, hostCloudAccount.webUrl)
        typeInto(login, part(login, "mailField"), "ada@plyvo-demo.invalid")
        typeInto(login, part(login, "mailPassword"), "not-it")
        keyClick(Qt.Key_Return)
        tryVerify(function () { return login.errorText !== "" })
        verify(!hostCloudAccount.signedIn)
        verify(login.visible)
        typeInto(login, part(login, "mailPassword"), "Layer-By-Layer-7")
        compare(login.errorText, "", "an edit clears the error")
        keyClick(Qt.Key_Return)
        tryCompare(hostCloudAccount, "signedIn", true)
        tryCompare(login, "visible", false)
        compare(part(login, "mailPassword").text, "", "the password does not wait for the next user")
        // The title bar shows the account; its user centre signs out.
        tryCompare(bar, "isLogin", true)
        compare(bar.nickName, "Ada Demo")
        compare(bar.userID, hostCloudAccount.userId)
        mouseClick(bar.loginButton)
        var centre = bar.userInfo.object
        tryCompare(centre, "visible", true)
        centre.quitClicked()
        verify(!hostCloudAccount.signedIn)
        compare(bar.isLogin, false)
        compare(bar.imageurl, "qrc:/UI/photo/userImg.png")
    }

    function test_phoneCode() {
        openLogin()
        mouseClick(part(login, "mobileTab"))
        var link = part(login, "mobileModeLink")
        mouseClick(link, link.width - 4, link.height / 2)
        login.setAccont("", "7700900123", "44")
        compare(login.areaCode, "44")
        mouseClick(part(login, "codeButton"))
        compare(part(login, "codeButton").text, "(60s)")
        tryVerify(function () { return cloud.phoneWindow && cloud.phoneWindow.visible })
        var text = hostCloudAccount.phoneMessages[0].text
        var code = /\b(\d{6})\b/.exec(text)[1]
        typeInto(login, part(login, "codeField"), code)
        keyClick(Qt.Key_Return)
        tryCompare(hostCloudAccount, "signedIn", true)
        compare(part(login, "codeField").text, "")
    }

    function test_qrCode() {
        openLogin()
        var serial = hostCloudAccount.qrImageSerial
        mouseClick(part(login, "qrTab"))
        tryCompare(hostCloudAccount, "qrActive", true)
        verify(hostCloudAccount.qrImageSerial !== serial)
        compare(login.imageurl, hostCloudAccount.qrImageSerial)
        // The phone comes to hand with the code.
        tryVerify(function () { return cloud.phoneWindow && cloud.phoneWindow.visible })
        mouseClick(findChild(cloud.phoneWindow.contentItem, "phoneScanButton"))
        tryCompare(hostCloudAccount, "signedIn", true, 3000)
        tryCompare(login, "visible", false)
        verify(!hostCloudAccount.qrActive)
    }

    function test_closingQrStopsPolling() {
        openLogin()
        mouseClick(part(login, "qrTab"))
        tryCompare(hostCloudAccount, "qrActive", true)
        mouseClick(findChild(login.contentItem, "dialogCloseButton"))
        verify(!hostCloudAccount.qrActive)
        compare(login.selectType, 1)
    }

    function test_browseSearchOpenCollectImport() {
        verify(bar.showModelLibraryDialog())
        tryCompare(library, "visible", true)
        compare(library.objectName, "ModelLibraryDlg")
        tryVerify(function () { return library.categoryKeys.length === 9 })
        tryVerify(function () { return library.modelGroupArray.length > 0 && library.pendingCards === 0 })
        // A category, by cursor.
        mouseClick(library.buttonMap["102"])
        tryVerify(function () { return library.modelGroupArray.length >= 16 && library.pendingCards === 0 })
        var first = library.modelGroupArray.length
        var flick = library.categoryFlick
        flick.contentY = flick.contentHeight - flick.height
        tryVerify(function () { return library.modelGroupArray.length > first })
        // Search by number.
        part(library, "searchField").text = "dragon"
        mouseClick(part(library, "searchButton"))
        tryVerify(function () { return library.modelGroupSearchArray.length > 0 && library.pendingCards === 0 })
        var id = library.modelGroupSearchArray[0]
        // Collecting needs a sign-in first, and is done after it.
        mouseClick(findChild(library.modelSearchMap[id], "cardMouse"))
        tryVerify(function () { return library.detailShown && library.thumbnailCount > 0 })
        tryVerify(function () { return library.shareLink !== "" })
        mouseClick(part(library, "collectButton"))
        acceptLoginQuestion()
        compare(bar.loginSRC, "modelLibraryCollect")
        compare(bar.collectId, id)
        part(login, "mailField").text = "ada@plyvo-demo.invalid"
        part(login, "mailPassword").text = "Layer-By-Layer-7"
        mouseClick(part(login, "loginButton"))
        tryCompare(hostCloudAccount, "signedIn", true)
        // Back on the same group, its information asked anew; the follow-up ran once.
        compare(bar.loginSRC, "menu")
        tryVerify(function () { return library.detailShown })
        verify(!library.collected)
        mouseClick(part(library, "collectButton"))
        tryCompare(library, "collected", true)
        // Import one file into the scene.
        var before = hostScene.modelCount
        var row = library.modelMap[Object.keys(library.modelMap)[0]]
        library.fileAction(row.modelid, row.modelname, "import")
        tryCompare(hostScene, "modelCount", before + 1)
        tryVerify(function () { return !library.busy })
    }

    function test_uploadAsOriginalAndFindIt() {
        signInByMail()
        hostScene.addModel("cube")
        panel.startUpload("modelUpload")
        var d = panel.item.uploadModelDlg
        tryCompare(d, "visible", true)
        compare(d.groupTypeModel.count, 8)
        part(d, "groupNameField").text = "Flow_test_bracket"
        part(d, "descriptionArea").text = "Uploaded by the flow test"
        part(d, "originalBox").checked = true
        part(d, "licenseBox").currentIndex = 2
        mouseClick(part(d, "uploadButton"))
        tryVerify(function () { return part(d, "uploadSuccessPanel").visible }, 5000)
        compare(d.progressValue, 100)
        // "View My Model": the user centre's model page of the signed-in user.
        mouseClick(part(d, "viewMyModelButton"))
        tryCompare(bar.userInfo.object, "visible", true)
        bar.userInfo.object.close()
        // The library finds the group under the user's name.
        cloud.showMyModels()
        tryCompare(library, "visible", true)
        tryVerify(function () {
            for (var i = 0; i < library.modelGroupSearchArray.length; ++i)
                if (library.modelSearchMap[library.modelGroupSearchArray[i]].btnNameText === "Flow_test_bracket")
                    return true
            return false
        })
    }

    function test_uploadNeedsSignIn() {
        hostScene.addModel("cube")
        panel.startUpload("modelUpload")
        verify(!panel.item.uploadModelDlg.visible)
        acceptLoginQuestion()
        compare(bar.loginSRC, "modelUpload")
        part(login, "mailField").text = "ada@plyvo-demo.invalid"
        part(login, "mailPassword").text = "Layer-By-Layer-7"
        mouseClick(part(login, "loginButton"))
        tryCompare(panel.item.uploadModelDlg, "visible", true)
        compare(bar.loginSRC, "menu")
    }

    function test_flakyPagesAreAskedAgain() {
        verify(bar.showModelLibraryDialog())
        tryVerify(function () { return library.categoryKeys.length === 9 })
        hostCloud.failureMode = "flaky"
        // Every third request is lost on the way: each category still
        // arrives whole, page by page (40 groups a category).
        var keys = ["105", "106", "107"]
        for (var round = 0; round < keys.length; ++round) {
            mouseClick(library.buttonMap[keys[round]])
            tryVerify(function () { return library.modelGroupArray.length >= 16 && library.pendingCards === 0 }, 8000)
            for (var pages = 0; pages < 5 && library.nextModelLibraryPage !== ""; ++pages) {
                var before = library.modelGroupArray.length
                var flick = library.categoryFlick
                flick.contentY = Math.max(0, flick.contentHeight - flick.height)
                tryVerify(function () {
                    return library.pendingCards === 0
                            && (library.modelGroupArray.length > before || library.nextModelLibraryPage === "")
                }, 8000, "category " + keys[round])
            }
            compare(library.nextModelLibraryPage, "")
            verify(library.modelGroupArray.length >= 40, "category " + keys[round] + " whole")
        }
    }

    function test_regionFollowsTheDialogs() {
        // The first start's region choice.
        var region = bar.serverSelect.get()
        region.show()
        tryCompare(region, "visible", true)
        compare(region.objectName, "ServerSelectDlg")
        findChild(region.contentItem, "serverBox").currentIndex = 0
        mouseClick(findChild(region.contentItem, "nextButton"))
        compare(hostCloudAccount.serverType, 0)
        compare(login.serverTypeSelect, 0)
        verify(!region.visible)
        // The first start goes on to the printers; not needed here.
        if (bar.addPrinter.object)
            bar.addPrinter.object.close()
        // The login dialog's own choice reaches the host, with the region's web address.
        // The first click after a modal choice only gives the main window
        // back its focus (as on the desktop).
        mouseClick(bar, bar.width / 2, 2)
        openLogin()
        findChild(login.contentItem, "serverBox").currentIndex = 1
        compare(hostCloudAccount.serverType, 1)
        compare(login.basicWebUrl, hostCloudAccount.webUrl)
        verify(login.basicWebUrl.indexOf("https://") === 0)
    }

    function test_spoiltAnswersAreExplained_data() {
        return [{ tag: "code" }, { tag: "malformed" }]
    }
    function test_spoiltAnswersAreExplained(data) {
        signInByMail()
        verify(bar.showModelLibraryDialog())
        tryVerify(function () { return library.modelGroupArray.length > 0 && library.pendingCards === 0 })
        var cards = library.modelGroupArray.length
        hostCloud.failureMode = data.tag
        part(library, "searchField").text = "spoilt " + data.tag
        library.search()
        tryVerify(function () { return hostShell.lastNotice.indexOf("could not be used") >= 0 })
        compare(library.modelGroupSearchArray.length, 0)
        hostShell.clearNotices()
        library.cardDownload(library.modelGroupArray[0], 1)
        tryVerify(function () { return hostShell.lastNotice.indexOf("refused") >= 0 })
        verify(!library.busy)
        compare(hostScene.modelCount, 0)
        compare(library.modelGroupArray.length, cards)
    }

    function test_expiredSessionReopensLogin() {
        signInByMail()
        verify(bar.showModelLibraryDialog())
        tryVerify(function () { return library.modelGroupArray.length > 0 && library.pendingCards === 0 })
        hostCloud.failureMode = "expired"
        library.cardDownload(library.modelGroupArray[0], 1)
        tryCompare(hostCloudAccount, "signedIn", false)
        tryCompare(login, "visible", true)
        verify(login.errorText !== "")
        verify(!library.busy)
    }
}
