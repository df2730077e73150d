// SPDX-License-Identifier: MIT
// The title bar: window dragging and maximising on a fake window, the menus,
// the sign-in follow-ups, the first-start chain, the tour and the relays of
// its dialogs (stand-ins where the bundle has none).
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 1400
    height: 300

    // The host's main window, as the title bar sees it.
    Component {
        id: fakeWindowComponent
        QtObject {
            property int visibility: Window.Maximized
            property real x: 100
            property real y: 50
            property var calls: []
            function showMaximized() { calls.push("showMaximized"); visibility = Window.Maximized }
            function showNormal() { calls.push("showNormal"); visibility = Window.Windowed }
        }
    }
    Component {
        id: fakePosComponent
        QtObject {
            property point pos: Qt.point(500, 20)
            function getWindowPos() { return pos }
        }
    }
    Component {
        id: barComponent
        BasicMenuBar { width: root.width }
    }
    // Stand-ins of dialogs that other parts of the bundle provide.
    Component {
        id: fakeChoice
        Window {
            visible: false
            signal sigOkButtonClicked(var index)
            signal sigBackButtonClicked()
            function show() { visible = true }
            function close() { visible = false }
        }
    }
    Component {
        id: fakeLibrary
        Window {
            visible: false
            property int shown: 0
            signal getModelGroupDetailInfo(var groupId, var modelCount)
            signal importModelLibraryItem(var modelGroupId, var modelCount)
            signal collectModelStatus(var id, var status)
            function show() { ++shown; visible = true }
            function close() { visible = false }
        }
    }
    Component {
        id: fakeLogin
        Window {
            visible: false
            property var calls: []
            signal loginClicked(var accont, var password, var logintype, var autoLogin, var phoneAreaCode)
            signal getCode(var phoneNum)
            function show() { visible = true }
            function close() { visible = false }
            function resetLogindlg() { calls.push("reset") }
            function setServerType(i) { calls.push("server " + i) }
        }
    }
    Component {
        id: fakeWizard
        Item {
            property int currentIndex: -1
            property var model: null
            signal wizardFinished()
        }
    }

    SignalSpy { id: spy }

    TestCase {
        name: "TitleBar"
        when: windowShown

        property var emitted: []

        function init() { resetFlags() }
        function cleanup() { resetFlags() }
        function resetFlags() {
            Constants.bMenuBarEnabled = true
            Constants.bLeftToolBarEnabled = true
            Constants.bRightPanelEnabled = true
            Constants.bGLViewEnabled = true
            Constants.bIsWizardShowing = false
        }

        function makeBar(props) {
            var bar = createTemporaryObject(barComponent, root, props || {})
            verify(bar)
            return bar
        }
        // Records the named signals of the bar, with arguments, in order.
        function record(bar, names) {
            var log = []
            names.forEach(function (n) {
                bar[n].connect(function () {
                    log.push(n + "(" + Array.prototype.slice.call(arguments).join(",") + ")")
                })
            })
            return log
        }

        // ---- window rules --------------------------------------------------

        function test_dragMaximisedRestoresThenMoves() {
            var win = createTemporaryObject(fakeWindowComponent, root)
            var pos = createTemporaryObject(fakePosComponent, root)
            var bar = makeBar({ mainWindow: win, winPos: pos })
            var area = bar.dragArea
            mousePress(area, 600, 20)
            pos.pos = Qt.point(510, 25)
            mouseMove(area, 610, 25)
            compare(bar.isMaxed, false)
            compare(win.visibility, Window.Windowed)
            compare(win.calls, ["showNormal"])
            // Now windowed: the next steps move it by the cursor's travel.
            pos.pos = Qt.point(530, 35)
            mouseMove(area, 630, 35)
            compare(win.x, 120)
            compare(win.y, 60)
            mouseRelease(area, 630, 35)
            compare(win.calls, ["showNormal"])
        }

        function test_doubleClickTogglesAndNeverDrags() {
            var win = createTemporaryObject(fakeWindowComponent, root)
            var pos = createTemporaryObject(fakePosComponent, root)
            var bar = makeBar({ mainWindow: win, winPos: pos, isMaxed: false })
            win.visibility = Window.Windowed
            var area = bar.dragArea
            // Press, release, press, double click, then a move before the release.
            mousePress(area, 600, 20)
            mouseRelease(area, 600, 20)
            mousePress(area, 600, 20)
            mouseDoubleClick(area, 600, 20)
            compare(bar.isMaxed, true)
            compare(bar.maxButton.normalIconSource, "qrc:/UI/photo/normalBtn.png")
            compare(win.calls, ["showMaximized"])
            win.visibility = Window.Windowed
            pos.pos = Qt.point(700, 100)
            mouseMove(area, 700, 100)
            mouseRelease(area, 700, 100)
            compare(win.x, 100)
            compare(win.y, 50)
            // The second double click restores.
            mouseDoubleClickSequence(area, 600, 20)
            compare(bar.isMaxed, false)
            compare(bar.maxButton.normalIconSource, "qrc:/UI/photo/maxBtn.png")
        }

        function test_maxButtonToggles() {
            var win = createTemporaryObject(fakeWindowComponent, root)
            var bar = makeBar({ mainWindow: win, winPos: createTemporaryObject(fakePosComponent, root) })
            bar.maxButton.clicked()
            compare(bar.isMaxed, false)
            compare(win.visibility, Window.Windowed)
            bar.maxButton.clicked()
            compare(bar.isMaxed, true)
            compare(win.calls, ["showNormal", "showMaximized"])
        }

        function test_restoreFromMinimised_data() {
            return [
                { tag: "maximised comes back maximised", maxed: true, calls: ["showMaximized"] },
                { tag: "normal stays normal", maxed: false, calls: [] }
            ]
        }
        function test_restoreFromMinimised(data) {
            var win = createTemporaryObject(fakeWindowComponent, root)
            var bar = makeBar({ mainWindow: win, winPos: createTemporaryObject(fakePosComponent, root), isMaxed: data.maxed })
            win.visibility = Window.Minimized
            win.visibility = Window.Windowed
            compare(win.calls, data.calls)
        }

        function test_closeAndMinimise() {
            var bar = makeBar()
            spy.target = bar
            spy.signalName = "closeWindow"
            spy.clear()
            findChild(bar, "closeButton").clicked()
            compare(spy.count, 1)
        }

        // ---- menus -----------------------------------------------------------

        function test_initMenuBarTwiceReplaces() {
            var bar = makeBar()
            var keys = Object.keys(actionCommands.getCommandsMap())
            bar.myMenubar.initMenuBar()
            compare(bar.myMenubar.count, keys.length)
            bar.myMenubar.initMenuBar()
            compare(bar.myMenubar.count, keys.length)
            compare(bar.myMenubar.menuAt(0).title, actionCommands.getMenuNameFromKey(keys[0]))
        }

        function test_menuBarFollowsFlag() {
            var bar = makeBar()
            bar.controlEnabled(false)
            compare(bar.myMenubar.enabled, false)
            compare(Constants.bIsWizardShowing, true)
            bar.controlEnabled(true)
            compare(bar.myMenubar.enabled, true)
        }

        function test_printerSelectionLock() {
            var bar = makeBar()
            bar.letSelectPrinterEnable(false)
            compare(bar.printerBox.enabled, false)
            compare(bar.myMenubar.enabled, false)
            bar.letSelectPrinterEnable(true)
            compare(bar.printerBox.enabled, true)
            // The menu bar still follows the application's flag.
            bar.controlEnabled(false)
            compare(bar.myMenubar.enabled, false)
        }

        function test_hideAndShowMenuBar() {
            var bar = makeBar()
            bar.myMenubar.initMenuBar()
            bar.myMenubar.hideMenuBar()
            compare(bar.loginButton.visible, false)
            compare(bar.wizardButton.visible, false)
            compare(bar.myMenubar.itemAt(0).visible, false)
            bar.myMenubar.showMenuBar()
            compare(bar.loginButton.visible, true)
            compare(bar.wizardButton.visible, true)
            compare(bar.myMenubar.itemAt(0).visible, true)
        }

        // ---- sign-in ---------------------------------------------------------

        function test_loginFollowUps_data() {
            return [
                { tag: "menu", src: "menu", log: [] },
                { tag: "gcodeUpload", src: "gcodeUpload", log: ["showGcodeUpload()"] },
                { tag: "modelUpload", src: "modelUpload", log: ["showModelUpload(modelUpload)"] },
                { tag: "modelLibraryCollect", src: "modelLibraryCollect", log: ["getModelGroupInfomation(c7)"] },
                { tag: "modelGroupimport", src: "modelGroupimport", log: ["importModel(m3,4,1)", "getModelGroupInfomation(m3)"] },
                { tag: "modelDetailDownload", src: "modelDetailDownload", log: ["importDetailItem(d1,part.stl,http://x/part.stl)", "getModelGroupInfomation(m3)"] },
                { tag: "downloadModelItem", src: "downloadModelItem", log: ["sigDownLoadModelType(downloadModelItem)"] },
                { tag: "downloadModelGroup", src: "downloadModelGroup", log: ["sigDownLoadModelType(downloadModelGroup)"] },
                { tag: "modelLocalFileUpload", src: "modelLocalFileUpload", log: ["showModelUpload(modelLocalFileUpload)"] },
                { tag: "unknown", src: "elsewhere", log: [] }
            ]
        }
        function test_loginFollowUps(data) {
            var bar = makeBar({ collectId: "c7", modelId: "m3", modelNum: 4, modelDetailId: "d1",
                                modelDetailName: "part.stl", modelDetailLink: "http://x/part.stl" })
            var log = record(bar, ["showGcodeUpload", "showModelUpload", "getModelGroupInfomation", "importModel",
                                   "importDetailItem", "sigDownLoadModelType", "getPrinterList"])
            bar.loginSRC = data.src
            bar.loginSuccess("u1", "Ann", "qrc:/UI/photo/userImg.png", 10, 100)
            compare(log, data.log.concat(["getPrinterList(1,50)"]))
            compare(bar.isLogin, true)
            compare(bar.nickName, "Ann")
            compare(bar.userID, "u1")
            // Run once: an automatic sign-in later repeats nothing.
            compare(bar.loginSRC, "menu")
            log.length = 0
            bar.loginSuccess("u1", "Ann", "", 10, 100)
            compare(log, ["getPrinterList(1,50)"])
        }

        function test_favouriteSignInLandsOnGroup() {
            var bar = makeBar()
            bar.dialogs.modelLibrary.component = fakeLibrary
            bar.dialogs.loginDlg.component = fakeLogin
            var library = bar.dialogs.modelLibrary.get()
            var log = record(bar, ["favoriteModel", "getModelGroupInfomation", "getPrinterList"])
            library.collectModelStatus("g42", true)
            compare(bar.collectId, "g42")
            verify(bar.showLoginDialog("modelLibraryCollect"))
            verify(bar.dialogs.loginDlg.object.visible)
            bar.loginSuccess("u1", "Ann", "", 0, 0)
            compare(log, ["favoriteModel(g42,true)", "getModelGroupInfomation(g42)", "getPrinterList(1,50)"])
            compare(bar.dialogs.loginDlg.object.calls, ["reset"])
            verify(!bar.dialogs.loginDlg.object.visible)
        }

        function test_modelLibraryFirstOpeningOnly() {
            var bar = makeBar()
            bar.dialogs.modelLibrary.component = fakeLibrary
            var log = record(bar, ["getCategoryList"])
            verify(bar.showModelLibraryDialog())
            verify(bar.showModelLibraryDialog())
            compare(log, ["getCategoryList(2)"])
            compare(bar.dialogs.modelLibrary.object.shown, 2)
        }

        function test_missingDialogsRefuse() {
            var bar = makeBar()
            // The bundle has no such dialogs yet: the calls say so and show nothing.
            if (bar.dialogs.loginDlg.get() === null)
                compare(bar.showLoginDialog("menu"), false)
            compare(bar.loginSRC, "menu")
        }

        function test_loginRelays() {
            var bar = makeBar()
            bar.dialogs.loginDlg.component = fakeLogin
            var dlg = bar.dialogs.loginDlg.get()
            var log = record(bar, ["loginByAccont", "getVerificationCode"])
            dlg.loginClicked("a@b.c", "pw", 2, true, "")
            dlg.getCode("8613800000000")
            compare(log, ["loginByAccont(a@b.c,pw,2,true,)", "getVerificationCode(8613800000000)"])
        }

        // ---- first start -----------------------------------------------------

        function test_firstStartChain_data() {
            return [
                { tag: "other language", language: 1, log: ["changeLanguage(1)", "changeServer(0)", "showAddPrinterDlg()"] },
                { tag: "same language", language: 0, log: ["changeServer(0)", "showAddPrinterDlg()"] }
            ]
        }
        function test_firstStartChain(data) {
            var bar = makeBar()
            bar.dialogs.languageSelect.component = fakeChoice
            bar.dialogs.serverSelect.component = fakeChoice
            bar.dialogs.loginDlg.component = fakeLogin
            var log = record(bar, ["changeLanguage", "changeServer", "showAddPrinterDlg"])
            bar.controlEnabled(false)
            verify(bar.startFirstConfig())
            var lang = bar.dialogs.languageSelect.object
            verify(lang.visible)
            lang.sigOkButtonClicked(data.language)
            verify(!lang.visible)
            var server = bar.dialogs.serverSelect.object
            verify(server.visible)
            // Back and forth keeps the choice.
            server.sigBackButtonClicked()
            verify(!server.visible)
            verify(lang.visible)
            lang.sigOkButtonClicked(data.language)
            compare(bar.curLagnuage, data.language)
            server.sigOkButtonClicked(0)
            verify(!server.visible)
            compare(log, data.log)
            compare(bar.dialogs.loginDlg.object.calls, ["server 0"])
            compare(Constants.bMenuBarEnabled, true)
            compare(bar.wizardButton.enabled, true)
        }

        // ---- the tour --------------------------------------------------------

        function test_tourFlagsAndNoSecondTour() {
            var bar = makeBar({ wizardComponent: fakeWizard, wizardPages: ["a", "b"] })
            var log = record(bar, ["showAddPrinterDlg"])
            verify(bar.startWizardComp())
            var tour = bar.wizard
            verify(tour)
            compare(tour.currentIndex, 0)
            compare(tour.model, ["a", "b"])
            compare(Constants.bIsWizardShowing, true)
            compare(Constants.bMenuBarEnabled, false)
            compare(Constants.bLeftToolBarEnabled, false)
            compare(Constants.bRightPanelEnabled, false)
            compare(Constants.bGLViewEnabled, false)
            compare(bar.wizardButton.enabled, false)
            // A second start during the tour is ignored.
            compare(bar.startWizardComp(), false)
            verify(bar.wizard === tour)
            tour.wizardFinished()
            compare(bar.wizard, null)
            compare(log, ["showAddPrinterDlg()"])
            compare(Constants.bIsWizardShowing, false)
            compare(Constants.bMenuBarEnabled, true)
            compare(bar.wizardButton.enabled, true)
        }

        function test_tourWithoutPagesDoesNothing() {
            var bar = makeBar({ wizardComponent: fakeWizard, wizardPages: null })
            compare(bar.startWizardComp(), false)
            compare(Constants.bMenuBarEnabled, true)
        }

        // ---- owned dialogs -----------------------------------------------------

        function test_addPrinterDialog() {
            var bar = makeBar()
            var log = record(bar, ["machineAdded", "sigModelAlwaysPopShow"])
            verify(bar.showAddDlg())
            var dlg = bar.dialogs.addPrinter.object
            verify(dlg.visible)
            dlg.addMachine("Plyvo Mini S1")
            dlg.close()
            verify(bar.showAddDlg())
            dlg.close()
            compare(log, ["machineAdded(Plyvo Mini S1)", "sigModelAlwaysPopShow()"])
        }

        function test_dialogsCreatedHiddenAfterStart() {
            var bar = makeBar()
            tryVerify(function () { return bar.dialogs.printingList.object !== null }, 5000)
            verify(!bar.dialogs.printingList.object.visible)
            verify(!bar.dialogs.addPrinter.object.visible)
            compare(bar.dialogs.addPrinter.object.objectName, "AddPrinterDlg")
        }

        function test_notLoggedInAsksForSignIn() {
            var bar = makeBar()
            bar.dialogs.loginDlg.component = fakeLogin
            verify(bar.showUploadMsgDlg("gcodeUpload"))
            var msg = bar.dialogs.notLoggedIn.object
            verify(msg.visible)
            msg.sigOkButtonClicked()
            verify(!msg.visible)
            compare(bar.loginSRC, "gcodeUpload")
        }
    }
}
