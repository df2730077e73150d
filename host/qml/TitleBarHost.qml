import QtQuick 2.15
import Qt.labs.settings 1.0

// What the host does with the title bar's signals: the simulated cloud for
// sign-in and lists, the printers for the printer control dialog, the
// printer service for the add-printer dialog, and the first-start chain.
Item {
    id: host
    property var bar: null          // the BasicMenuBar
    property var mainWindow: null
    property var rightPanel: null   // the RightPanelHost
    property var machines: typeof hostMachines !== "undefined" ? hostMachines : null
    property bool screenshot: false
    // Only the real host runs the first start (a test loading the window does not).
    property bool realHost: typeof hostScreenshot !== "undefined"
    // Cloud requests whose answers go to a dialog: id -> function(text).
    property var _pending: ({})

    // Kept across starts by the real host only.
    Loader {
        id: marksLoader
        active: realHost && !screenshot
        sourceComponent: Component {
            Settings {
                category: "firstStart"
                property bool done: false
            }
        }
    }
    readonly property var marks: marksLoader.item ? marksLoader.item : ({ done: false })
    readonly property bool firstStartDone: marks.done

    function dialogOf(holder) { return bar && bar[holder] ? bar[holder].get() : null }
    function ask(kind, args, answer) {
        if (typeof hostCloud === "undefined")
            return
        var id = hostCloud.request(kind, args || {})
        var p = _pending
        p[id] = answer
        _pending = p
    }
    Connections {
        target: typeof hostCloud !== "undefined" ? hostCloud : null
        function onAnswered(id, kind, text) {
            var answer = host._pending[id]
            if (!answer)
                return
            delete host._pending[id]
            answer(text)
        }
        function onAnswerFailed(id, kind, message) {
            if (!host._pending[id])
                return
            delete host._pending[id]
            hostShell.notify(qsTr("Plyvo Cloud: %1").arg(message), true)
        }
    }

    // The simulated cloud signs anybody in who gives a password.
    Timer {
        id: signIn
        interval: 300
        property string account: ""
        property bool ok: true
        onTriggered: {
            if (!host.bar)
                return
            if (ok)
                host.bar.loginSuccess("10001", account, "qrc:/UI/photo/userImg.png", 1024, 10240)
            else
                host.bar.loginFailed("The account or password is wrong")
        }
    }
    function startSignIn(account, ok) {
        signIn.account = String(account).substring(0, 60)
        signIn.ok = ok
        signIn.restart()
    }

    // The first start: language, region and printer choice, once.
    function firstStart() {
        if (!realHost || screenshot || marks.done || !bar)
            return false
        return bar.startFirstConfig()
    }

    Connections {
        target: host.bar
        ignoreUnknownSignals: true
        function onCloseWindow() { hostShell.requestClose() }
        function onMachineAdded(name) {
            if (host.machines && host.machines.addPrinter(name) !== "")
                hostShell.notify(qsTr("Printer added: %1").arg(name))
        }
        function onSelectmachineChanged(name) {
            var dlg = host.dialogOf("addPrinter")
            var info = hostShell.printerInfo(name)
            if (!dlg || !info || info.width === undefined)
                return
            dlg.machineWidth = info.width
            dlg.machineDepth = info.depth
            dlg.machineHeight = info.height
            dlg.machineNozzleSize = info.nozzleDiameter
        }
        function onMachineManager() {
            if (!host.rightPanel || !host.rightPanel.showPrinterManager())
                hostShell.notify(qsTr("The printer manager is not available"), true)
        }
        function onShowAddPrinterDlg() {
            if (!marks.done) {
                marks.done = true
                // Later starts go on to the update check.
                if (host.realHost && !host.screenshot && hostPreferences.firstStart)
                    hostApp.setFirstStartDone()
            }
            if (host.machines && host.machines.printers.length === 0)
                host.bar.showAddDlg()
        }
        function onLogin() {
            if (!host.bar.showLoginDialog("menu"))
                hostShell.notify(qsTr("The sign-in dialog is not available yet"), true)
        }
        function onLoginByAccont(accont, password, logintype, autoLogin, phoneAreaCode) { host.startSignIn(accont, password !== "") }
        function onQuickloginByAccont(phoneNumber, phoneAreaCode, verifyCode, autoLogin) { host.startSignIn(phoneNumber, verifyCode !== "") }
        function onQrcodeImgUpdate() { if (typeof hostCloud !== "undefined") hostCloud.refreshQrLogin() }
        function onGetVerificationCode(phoneNum) { hostShell.notify(qsTr("Verification code sent")) }
        function onSigAutoLogin(token, userId) { host.startSignIn(userId, token !== "") }
        function onLogout() { hostShell.notify(qsTr("Signed out")) }
        function onGetPrinterList(page, size) {
            host.ask("deviceList", { page: page, size: size }, function (text) {
                var dlg = host.bar.userInfo.object
                if (dlg && typeof dlg.setSerDeviceData === "function")
                    dlg.setSerDeviceData(text)
                var control = host.bar.printControl.object
                if (control && typeof control.setServerDeviceData === "function")
                    control.setServerDeviceData(text)
            })
        }
        function onGetGCodeListPrintControl(page, size, type) {
            host.ask("gcodeList", { page: page, size: size }, function (text) {
                host.bar.printControl.call("insertMyGcodeList", text, page)
            })
        }
        function onGetCategoryList(type) {
            host.ask("categoryList", { type: type }, function (text) {
                host.bar.modelLibrary.call("setModelTypeListBtn", text)
            })
        }
        function onGetModelLibraryList(id, page, size) {
            host.ask("modelLibraryPage", { id: id, page: page, size: size }, function (text) {
                host.bar.modelLibrary.call("setModelLibraryList", text, page)
            })
        }
        function onSearchModelList(key, page, size) {
            host.ask("modelSearch", { key: key, page: page, size: size }, function (text) {
                host.bar.modelLibrary.call("setModelSearchList", text, page)
            })
        }
        function onGetGCodeList(page, size) {
            host.ask("gcodeList", { page: page, size: size }, function (text) {
                host.bar.userInfo.call("setMyGcodeList", text, page)
            })
        }
        function onGetModelList(page, size) {
            host.ask("modelList", { page: page, size: size }, function (text) {
                host.bar.userInfo.call("setMyModelList", text, page)
            })
        }
        function onImportModel(id, count, modelType) { hostShell.notify(qsTr("Importing model group %1").arg(String(id).substring(0, 40))) }
        function onImportDetailItem(groupId, name, link) { hostShell.notify(qsTr("Importing %1").arg(String(name).substring(0, 60))) }
        function onGetModelGroupInfomation(id) { }
        function onShowGcodeUpload() { mainWindow.updateGCode() }
        function onWizardClicked() { }
        function onChangeLanguage(type) {
            hostShell.notify(qsTr("Language %1 chosen").arg(type))
            host.bar.setCurLanguage(type)
            // The menus and the profile texts in the new language.
            host.bar.myMenubar.initMenuBar()
            if (host.rightPanel && host.rightPanel.item && typeof host.rightPanel.item.updateProfileLanguage === "function")
                host.rightPanel.item.updateProfileLanguage()
        }
        function onChangeServer(type) { hostShell.notify(type === 0 ? qsTr("Region: China") : qsTr("Region: International")) }
    }
    // The printer box of the title bar lists the user's printers.
    Binding {
        target: host.bar ? host.bar.printerBox : null
        when: host.bar !== null && host.machines !== null
        property: "model"
        value: host.machines ? host.machines.printers : []
    }
    Binding {
        target: host.bar ? host.bar.printerBox : null
        when: host.bar !== null && host.machines !== null
        property: "currentIndex"
        value: host.machines ? host.machines.currentIndex : -1
    }
    Connections {
        target: host.bar ? host.bar.printerBox : null
        function onActivated(index) { if (host.machines) host.machines.setCurrentIndex(index) }
    }
    // The add-printer dialog gets the catalogue as soon as it exists.
    Connections {
        target: host.bar ? host.bar.addPrinter : null
        function onCreated(dialog) { dialog.updateListMode(hostShell.printerCatalogueJson()) }
    }
}
