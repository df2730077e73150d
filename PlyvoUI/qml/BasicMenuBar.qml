// SPDX-License-Identifier: MIT
// The title bar of the frameless main window: logo, product name, the
// command menus, the printer selector, the wizard, login and print
// information buttons and the window buttons; it drags and maximises the
// window, owns the cloud, library, printer control, add-printer and
// first-start dialogs and relays their requests as its own signals.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "../secondqml"

Rectangle {
    id: control

    property var mainWindow: null
    property var winPos: null
    property bool isMaxed: true
    property alias myMenubar: menuBar
    property string imageurl: "qrc:/UI/photo/userImg.png"
    property var imageUrl: ""
    property var isLogin: false
    property var nickName: ""
    property var userID: ""
    property var usedStorageSpace: 0
    property var maxStorageSpace: 0
    property var loginSRC: "menu"
    property var curLagnuage: 0
    property var isModelLibraryDlgShowed: false
    // The model library's values for the sign-in follow-ups.
    property var collectId: ""
    property var modelId: ""
    property var modelNum: 0
    property var modelDetailId: ""
    property var modelDetailName: ""
    property var modelDetailLink: ""
    // The tour while it shows; its component and pages (the bundle's by default).
    property var wizard: null
    property Component wizardComponent: null
    property var wizardPages: wizardHome.item ? wizardHome.item.wizardModel : null
    readonly property alias dialogs: owned
    readonly property alias maxButton: maxBtn
    readonly property alias loginButton: loginBtn
    readonly property alias wizardButton: wizardBtn
    readonly property alias printInfoButton: printInfoBtn
    readonly property alias printerBox: machineBox
    readonly property alias dragArea: dragArea

    signal closeWindow()
    signal machineAdded(string name)
    signal machineManager()
    signal selectmachineChanged(string name)
    signal showAddPrinterDlg()
    signal login()
    signal logout()
    signal dlgClose()
    signal loginByAccont(string accont, string password, string logintype, bool autoLogin, string phoneAreaCode)
    signal quickloginByAccont(string phoneNumber, string phoneAreaCode, string verifyCode, bool autoLogin)
    signal qrcodeImgUpdate()
    signal getVerificationCode(string phoneNum)
    signal showGcodeUpload()
    signal showModelUpload(string type)
    signal getGCodeList(int pageIndex, int pageSize)
    signal deleteGCode(string id, int page)
    signal getModelList(string pageIndex, int pageSize)
    signal deleteModel(string id, string page)
    signal importModel(string id, int count, int modelType)
    signal importGCode(string id, string name, string loadLink)
    signal getCategoryList(int type)
    signal getModelLibraryList(string id, string page, int size)
    signal getModelGroupDetail(string id, int count)
    signal getModelGroupInfomation(string id)
    signal searchModelList(string key, int page, int size)
    signal importDetailItem(string modelGroupId, string modelName, string modelLink)
    signal shareModel(string id)
    signal getFavoritedList(string pageIndex, int pageSize)
    signal cancelFavoriteModel(string id)
    signal favoriteModel(string id, bool status)
    signal changeLanguage(int type)
    signal changeServer(int type)
    signal getPrinterList(int pageIndex, int pageSize)
    signal getGCodeListPrintControl(int pageIndex, int pageSize, string type)
    signal initP2PPipelie(string apilicense, string strDid, string strinit, int portNum, string productName)
    signal sigStartPrintGcode(string urlStr, string productNameStr, string iotIdStr, string productKeyStr, string gcodeIdStr, string printerNameStr, string printerIdStr, string tbid)
    signal sigControlPrintGcode(string productNameStr, string iotIdStr, string productKeyStr, string controlStr, string tbid)
    signal sigUpdatePreviewImage(string printID, string deviceID)
    signal sigGetPrintingGcodeInfo(string printID)
    signal pauseGetDeviceTask(string pause)
    signal sigControlPrintTempSpeed(string productNameStr, string iotIdStr, string productKeyStr, string targetInfo, int target, string tbid)
    signal sigInitCameraLicense(string productNameStr, string iotIdStr, string productKeyStr, string syDid, string syLicense)
    signal sigDownLoadModelType(string status)
    signal sigDownLoadModelToLocall(string modelId, int modelCount, string modelName, string filePath)
    signal sigUpdateDeviceData(string productNameStr, string iotIdStr, string productKeyStr, string tbid)
    signal sigAutoLogin(string strToken, string strUserId)
    signal getCloudSliceList(int pageIndex, int pageSize)
    signal sigPersonalSpaceTutorial(string tips)
    signal sigModelAlwaysPopShow()
    signal getPurchasedList(string pageIndex, int pageSize, string userid)
    signal sigUserInfoDlgClicked()
    signal wizardClicked()

    width: parent ? parent.width : 1280
    implicitWidth: 1280
    implicitHeight: 48
    height: 48
    color: Constants.headerBackgroundColor

    // ---- the window ---------------------------------------------------------

    function _maximised() {
        return !!mainWindow && mainWindow.visibility === Window.Maximized
    }
    function _fullScreen() {
        return !!mainWindow && mainWindow.visibility === Window.FullScreen
    }
    function toggleMaximised() {
        if (!mainWindow)
            return
        if (isMaxed) {
            isMaxed = false
            mainWindow.showNormal()
        } else {
            isMaxed = true
            mainWindow.showMaximized()
        }
    }
    Connections {
        target: control.mainWindow
        ignoreUnknownSignals: true
        // A window restored from minimised comes back maximised.
        function onVisibilityChanged() {
            if (control.isMaxed && control.mainWindow.visibility === Window.Windowed)
                control.mainWindow.showMaximized()
        }
    }

    // ---- functions for the host ---------------------------------------------

    function getAutoLogin(token, userId) { sigAutoLogin(token, userId) }
    function exitGetDeviceTask() {
        printControl.call("stopAllVideo")
        pauseGetDeviceTask("exit")
    }
    function restartVideo(strDid) {
        console.log("BasicMenuBar restartVideo")
        printControl.call("restartVideoPlay", strDid)
    }
    function controlEnabled(bEnabled) {
        Constants.bIsWizardShowing = !bEnabled
        Constants.bLeftToolBarEnabled = bEnabled
        Constants.bRightPanelEnabled = bEnabled
        Constants.bMenuBarEnabled = bEnabled
        Constants.bGLViewEnabled = bEnabled
    }
    function setPrintPreviewImage(previewImage, allLayers, deviceid) {
        printControl.call("setPreviewImage", previewImage, allLayers, deviceid)
    }
    function startFirstConfig() {
        var dlg = languageSelect.get()
        if (!dlg) {
            console.log("BasicMenuBar startFirstConfig: no language choice")
            return false
        }
        dlg.show()
        return true
    }
    function startWizardComp() {
        // One tour at a time: a second one would give the controls back
        // under the first when it ends.
        if (wizard)
            return false
        var c = wizardComponent ? wizardComponent : Qt.createComponent(_bundleUrl("CusWizard"))
        if (!wizardPages || c.status !== Component.Ready) {
            console.log("BasicMenuBar startWizardComp: the tour is not available")
            return false
        }
        var top = control
        while (top.parent)
            top = top.parent
        wizard = c.createObject(top, { currentIndex: 0, model: wizardPages })
        if (!wizard)
            return false
        wizard.anchors.fill = top
        wizard.wizardFinished.connect(_wizardFinished)
        wizardBtn.enabled = false
        controlEnabled(false)
        return true
    }
    function _wizardFinished() {
        if (wizard)
            wizard.destroy()
        wizard = null
        showAddPrinterDlg()
        wizardBtn.enabled = true
        controlEnabled(true)
    }
    function showAddDlg() {
        var dlg = addPrinter.get()
        if (!dlg)
            return false
        dlg.cmbCount = machineBox.count
        dlg.show()
        dlg.clearShowParam()
        return true
    }
    function letSelectPrinterEnable(value) {
        _selectEnabled = !!value
    }
    property bool _selectEnabled: true
    function showModelLibraryDialog() {
        var dlg = modelLibrary.get()
        if (!dlg)
            return false
        dlg.show()
        if (!isModelLibraryDlgShowed) {
            isModelLibraryDlgShowed = true
            getCategoryList(2)
        }
        return true
    }
    function showLoginDialog(loginsource) {
        var dlg = loginDlg.get()
        if (!dlg)
            return false
        dlg.show()
        loginSRC = loginsource
        return true
    }
    function showUploadMsgDlg(param) {
        var dlg = notLoggedIn.get()
        if (!dlg)
            return false
        dlg.otherMsg = param
        dlg.show()
        return true
    }
    function showLogoutDialog() {
        sigUserInfoDlgClicked()
        var dlg = userInfo.get()
        if (!dlg)
            return false
        if (typeof dlg.setUserInfo === "function")
            dlg.setUserInfo(nickName, userID, imageUrl, usedStorageSpace, maxStorageSpace)
        if (typeof dlg.setUserInfoDlgShow === "function")
            dlg.setUserInfoDlgShow("gcode")
        else
            dlg.show()
        return true
    }
    function loginSuccess(userid, nickname, imageurl, usedSpace, maxSpace) {
        var dlg = loginDlg.get()
        if (dlg) {
            if (typeof dlg.resetLogindlg === "function")
                dlg.resetLogindlg()
            dlg.close()
        }
        if (loginBtn.visible)
            loginBtn.autoShowToolTip(5000)
        nickName = nickname
        userID = userid
        isLogin = true
        imageUrl = imageurl
        usedStorageSpace = usedSpace
        maxStorageSpace = maxSpace
        userInfo.call("setUserInfo", nickName, userID, imageUrl, usedStorageSpace, maxStorageSpace)
        // The follow-up runs once: a later sign-in (an automatic one) must
        // not repeat it.
        var source = loginSRC
        loginSRC = "menu"
        switch (source) {
        case "gcodeUpload": showGcodeUpload(); break
        case "modelUpload": showModelUpload("modelUpload"); break
        case "modelLibraryCollect": getModelGroupInfomation(collectId); break
        case "modelGroupimport":
            importModel(modelId, modelNum, 1)
            getModelGroupInfomation(modelId)
            break
        case "modelDetailDownload":
            importDetailItem(modelDetailId, modelDetailName, modelDetailLink)
            getModelGroupInfomation(modelId)
            break
        case "downloadModelItem": sigDownLoadModelType("downloadModelItem"); break
        case "downloadModelGroup": sigDownLoadModelType("downloadModelGroup"); break
        case "modelLocalFileUpload": showModelUpload("modelLocalFileUpload"); break
        default: break
        }
        getPrinterList(1, 50)
    }
    function loginFailed(errorMsg) {
        console.log("+++menubar loginFailed+++")
        loginDlg.call("showErrorMsg", errorMsg)
    }
    function setCurLanguage(curType) { curLagnuage = curType }

    function _openPrintControl(type, name, id, tbid) {
        getGCodeListPrintControl(1, 50, type)
        var dlg = printControl.get()
        if (!dlg)
            return false
        printControl.call("selectCurPrinterInfo", name, id, tbid)
        printControl.call("startVideoPlay")
        printControl.call("initPrintControlPage")
        dlg.show()
        printControl.call("initCameraInfo")
        return true
    }
    function _printToControl(id, type) {
        getGCodeListPrintControl(1, 50, type)
        var dlg = printControl.get()
        if (!dlg)
            return false
        printControl.call("initGcodeToPrint", id)
        printControl.call("insertPrinterList")
        dlg.show()
        return true
    }
    function _quit() {
        console.log("quitBotton onSigButtonClicked")
        logout()
        if (userInfo.object)
            userInfo.object.close()
        isLogin = false
        imageurl = "qrc:/UI/photo/userImg.png"
        printInfoBtn.visible = false
    }

    // ---- layout ---------------------------------------------------------------

    MouseArea {
        id: dragArea
        objectName: "titleDragArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        property point lastPos: Qt.point(0, 0)
        property bool doubleClicked: false
        onPressed: {
            lastPos = control.winPos ? control.winPos.getWindowPos() : Qt.point(mouse.x, mouse.y)
            doubleClicked = false
        }
        onPositionChanged: {
            if (!pressed || doubleClicked || !control.mainWindow || !control.winPos)
                return
            var now = control.winPos.getWindowPos()
            if (control._maximised()) {
                // Dragging a maximised window restores it.
                control.isMaxed = false
                control.mainWindow.showNormal()
            } else if (!control._fullScreen()) {
                control.mainWindow.x += now.x - lastPos.x
                control.mainWindow.y += now.y - lastPos.y
            }
            lastPos = now
        }
        onDoubleClicked: {
            doubleClicked = true
            control.toggleMaximised()
        }
    }

    Image {
        id: logo
        objectName: "blankItem"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/UI/photo/LOGO.png"
    }
    StyledLabel {
        id: productName
        anchors.left: logo.right
        anchors.leftMargin: 5
        anchors.verticalCenter: parent.verticalCenter
        text: "Plyvo Print"
    }
    Row {
        id: divider
        anchors.left: productName.right
        anchors.leftMargin: 20
        height: parent.height
        Rectangle { width: 1; height: parent.height; color: Constants.menuSplitLineColorleft }
        Rectangle { width: 1; height: parent.height; color: Constants.menuSplitLineColor }
    }
    BasicMenuBarStyle {
        id: menuBar
        objectName: "mybasicmenubar"
        anchors.left: divider.right
        anchors.leftMargin: 10
        height: 48
        width: contentWidth
        enabled: Constants.bMenuBarEnabled && control._selectEnabled
        borderColor: Constants.headerBackgroundColor
        background: Rectangle { color: Constants.headerBackgroundColor }

        property var objList: []
        Component.onDestruction: {
            for (var i = 0; i < objList.length; ++i) {
                if (objList[i])
                    objList[i].destroy()
            }
        }

        function initMenuBar() {
            // A second call (after a language switch) replaces the menus.
            while (count > 0) {
                var old = takeMenu(0)
                if (old)
                    old.destroy()
            }
            objList = []
            if (typeof actionCommands === "undefined" || !actionCommands)
                return
            var map = actionCommands.getCommandsMap()
            for (var key in map)
                createMenus(key, actionCommands.getMenuNameFromKey(key), map[key])
            console.log("menubar has  finished")
        }
        function createMenus(key, name, menuObj) {
            var c = Qt.createComponent("BasicMenu.qml")
            if (c.status !== Component.Ready)
                return null
            // Made without a parent object (a menu given a graphical parent
            // makes the engine warn): objList keeps it, the bar ends it.
            var menu = c.createObject(null, { title: key, listObj: menuObj })
            if (!menu)
                return null
            menu.title = name
            addMenu(menu)
            var list = objList
            list.push(menu)
            objList = list
            return menu
        }
        function hideMenuBar() {
            for (var i = 0; i < count; ++i) {
                var m = menuAt(i)
                if (m)
                    m.visible = false
                var entry = itemAt(i)
                if (entry)
                    entry.visible = false
            }
            var first = menuAt(0)
            if (first && first.itemAt(4))
                first.itemAt(4).enabled = false
            loginBtn.visible = false
            wizardBtn.visible = false
        }
        function showMenuBar() {
            for (var i = 0; i < count; ++i) {
                var entry = itemAt(i)
                if (entry) {
                    console.log("objList[i]" + entry.objectName)
                    entry.visible = true
                }
            }
            var first = menuAt(0)
            if (first && first.itemAt(4))
                first.itemAt(4).enabled = true
            loginBtn.visible = true
            wizardBtn.visible = true
        }
    }

    Row {
        id: windowButtons
        objectName: "controlButtonsRow"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        layoutDirection: Qt.RightToLeft
        TitleBarBtn {
            id: closeBtn
            objectName: "closeButton"
            accessibleName: qsTr("Close")
            width: 30; height: 30
            hoverBgColor: "red"
            borderwidth: 0
            normalIconSource: hovered ? "qrc:/UI/photo/closeBtn_d.png" : "qrc:/UI/photo/closeBtn.png"
            onClicked: {
                console.log("menu bar click close")
                control.closeWindow()
            }
        }
        TitleBarBtn {
            id: maxBtn
            objectName: "maxButton"
            accessibleName: control.isMaxed ? qsTr("Restore") : qsTr("Maximize")
            width: 30; height: 30
            normalIconSource: control.isMaxed ? "qrc:/UI/photo/normalBtn.png" : "qrc:/UI/photo/maxBtn.png"
            onClicked: control.toggleMaximised()
        }
        TitleBarBtn {
            id: minBtn
            objectName: "minButton"
            accessibleName: qsTr("Minimize")
            width: 30; height: 30
            normalIconSource: "qrc:/UI/photo/minBtn.png"
            onClicked: if (typeof doMinimized === "function") doMinimized()
        }
    }

    Row {
        id: selectMachine
        objectName: "selectMachine"
        anchors.right: windowButtons.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        PrinterCommbox {
            id: machineBox
            objectName: "machineCommbox"
            accessibleName: qsTr("Printer")
            enabled: control._selectEnabled
            width: 167
            height: 24
            font.pixelSize: 14
            onSigAddPrinter: {
                popup.close()
                control.showAddDlg()
            }
            onSigManagerPrinter: {
                popup.close()
                control.machineManager()
            }
        }
    }
    ImageButton_ToolTip {
        id: wizardBtn
        objectName: "wizardBtn"
        anchors.right: selectMachine.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 16; height: 18
        btnImgNormal: "qrc:/UI/images/wizard.png"
        btnImgHovered: "qrc:/UI/images/wizard_d.png"
        btnImgPressed: "qrc:/UI/images/wizard_d.png"
        tipText: qsTr("Wizard")
        onClicked: {
            control.wizardClicked()
            control.startWizardComp()
        }
    }
    ImageButton_ToolTip {
        id: loginBtn
        objectName: "logindBtn"
        anchors.right: wizardBtn.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: control.isLogin ? 28 : 16
        height: control.isLogin ? 28 : 18
        isCircularShow: !!control.isLogin
        btnImgNormal: control.imageurl
        btnImgHovered: control.imageurl === "qrc:/UI/photo/userImg.png" ? "qrc:/UI/photo/userImg_d.png" : control.imageurl
        btnImgPressed: btnImgHovered
        tipText: control.isLogin ? qsTr("Login succeeded. Click to view your personal space.") : qsTr("Login")
        onClicked: {
            if (control.isLogin)
                control.showLogoutDialog()
            else
                control.login()
        }
    }
    CusSkinButton_Image {
        id: printInfoBtn
        objectName: "printInfoBtn"
        anchors.right: loginBtn.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 21; height: 21
        visible: false
        btnImgNormal: "qrc:/UI/photo/print_avatar_img.png"
        tipText: qsTr("Print Information")
        onClicked: printingList.call("show")
    }

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 1
        color: Constants.mainViewSplitLineColor
    }

    // The tour's pages, loaded with the title bar when the bundle has them.
    Loader {
        id: wizardHome
        active: false
        visible: false
    }

    // ---- the owned dialogs ------------------------------------------------------

    BasicMenuBarDialogs {
        id: owned
        bar: control
    }
    readonly property alias addPrinter: owned.addPrinter
    readonly property alias loginDlg: owned.loginDlg
    readonly property alias userInfo: owned.userInfo
    readonly property alias printingList: owned.printingList
    readonly property alias printControl: owned.printControl
    readonly property alias modelLibrary: owned.modelLibrary
    readonly property alias notLoggedIn: owned.notLoggedIn
    readonly property alias languageSelect: owned.languageSelect
    readonly property alias serverSelect: owned.serverSelect

    function _bundleUrl(name) {
        return Qt.resolvedUrl("../secondqml/" + name + ".qml")
    }
    Component.onCompleted: {
        var c = Qt.createComponent(_bundleUrl("CusWizardHome"))
        if (c.status === Component.Ready) {
            wizardHome.sourceComponent = c
            wizardHome.active = true
        }
    }
}
