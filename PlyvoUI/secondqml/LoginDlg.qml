// SPDX-License-Identifier: MIT
// Cloud sign-in: e-mail and password, mobile number with password or a
// one-time code, or a QR code scanned with the phone app; and the service
// region. The dialog only checks and collects the entries: the host signs in
// and reports back (showErrorMsg, imageurl, setAccont). Nothing typed here is
// ever written to the log.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "AreaCodes.js" as AreaCodes

BasicDialog {
    id: control
    objectName: "LoginDlg"

    property int selectType: 1
    property int loginKind: 2
    property bool isPasswordLogin: true
    property bool showPassWord: false
    property int timeCnt: 60
    property int serverTypeSelect: 0
    property string basicWebUrl: ""
    property string imageurl: ""
    // Tick length of the code countdown (tests shorten or stretch it).
    property int countdownInterval: 1000

    readonly property string signupWebsitebyMail: basicWebUrl + "?signup=0"
    readonly property string signupWebsitebyPhone: basicWebUrl + "?signup=1"
    readonly property string resetPassWordWebsitebyMail: basicWebUrl + "?resetpassword=0"
    readonly property string resetPassWordWebsitebyPhone: basicWebUrl + "?resetpassword=1"
    readonly property string downLoadAPPURL: basicWebUrl + "/software-firmware"

    readonly property alias areaCodeModel: areaCodes
    readonly property string areaCode: String(areaBox.displayText).replace(/^\+/, "")
    readonly property string errorText: errorField.text
    readonly property bool countdownRunning: countdown.running
    readonly property bool loginEnabled: selectType === 1 ? mailField.text !== "" && mailPassword.text !== ""
                                       : selectType === 2 ? phoneField.text !== "" && (isPasswordLogin ? phonePassword.text !== ""
                                                                                                        : codeField.text !== "")
                                       : false

    signal loginClicked(var accont, var password, var logintype, var autoLogin, var phoneAreaCode)
    signal quickLoginClicked(var phoneNumber, var phoneAreaCode, var verifyCode, var autoLogin)
    signal getCode(var phoneNum)
    signal qrcodeLogin()
    signal stopQrCodeUpdate()
    signal serverTypeChanged(int type)

    width: 600
    height: 443
    titleHeight: 30
    title: qsTr("Login")

    function setAccont(mailaddr, phoneNum, areacode) {
        mailField.text = mailaddr === undefined || mailaddr === null ? "" : String(mailaddr)
        if (areacode === undefined || areacode === null || String(areacode) === "")
            return
        phoneField.text = phoneNum === undefined || phoneNum === null ? "" : String(phoneNum)
        ensureAreaCodes()
        for (var i = 0; i < areaCodes.count; ++i) {
            if (areaCodes.get(i).key === String(areacode)) {
                areaBox.currentIndex = i
                break
            }
        }
    }
    function setWebUrl(webUrl) { basicWebUrl = webUrl === undefined || webUrl === null ? "" : String(webUrl) }
    function setServerType(idx) { serverBox.currentIndex = idx === 0 ? 0 : 1 }
    function showErrorMsg(errormsg) { errorField.text = qsTr(String(errormsg === undefined ? "" : errormsg)) }
    // Back to the e-mail page with no error; the secrets typed so far go and
    // are masked again, so the next user finds no password waiting.
    function resetLogindlg() {
        errorField.text = ""
        mailPassword.text = ""
        phonePassword.text = ""
        codeField.text = ""
        showPassWord = false
        selectMode(1)
    }

    function selectMode(mode) {
        if (mode === 3) {
            if (selectType === 3)
                return
            selectType = 3
            qrcodeLogin()
            return
        }
        if (selectType === 3)
            stopQrCodeUpdate()
        selectType = mode
        loginKind = mode === 1 ? 2 : 1
        errorField.text = ""
    }
    function toggleMobileMode() {
        isPasswordLogin = !isPasswordLogin
        errorField.text = ""
    }
    function login() {
        if (!loginEnabled)
            return
        if (selectType === 1)
            loginClicked(mailField.text, mailPassword.text, loginKind, autoLoginBox.checked, "")
        else if (isPasswordLogin)
            loginClicked(phoneField.text, phonePassword.text, loginKind, autoLoginBox.checked, areaCode)
        else
            quickLoginClicked(phoneField.text, areaCode, codeField.text, autoLoginBox.checked)
    }
    function requestCode() {
        if (!codeButton.enabled)
            return
        timeCnt = 60
        // The first tick at once, then one a second.
        countdown.start()
        countdownTick()
        getCode(areaCode + phoneField.text)
    }
    function countdownTick() {
        if (timeCnt <= 0) {
            countdown.stop()
            timeCnt = 60
            return
        }
        codeButton.text = "(" + timeCnt + "s)"
        timeCnt -= 1
    }
    // Links open in the system browser, and only web links.
    function openLink(url) {
        if (/^https?:\/\//i.test(url))
            Qt.openUrlExternally(url)
        else
            console.warn("login dialog: a link without a web address is not opened")
    }

    onDialogClosed: resetLogindlg()
    onVisibleChanged: if (visible) serverBox.currentIndex = serverTypeSelect
    onImageurlChanged: {
        qrImage.source = ""
        qrImage.source = "image://qrcodeImgProvider"
    }

    // The calling codes, filled once, before the first use (a host may
    // call setAccont before the dialog has completed).
    function ensureAreaCodes() {
        if (areaCodes.count > 0)
            return
        // One insertion for all rows: the chooser's views update once.
        var rows = []
        for (var i = 0; i < AreaCodes.rows.length; ++i)
            rows.push({ "key": AreaCodes.rows[i].key, "modelData": qsTr(AreaCodes.rows[i].modelData) })
        areaCodes.append(rows)
        areaBox.currentIndex = AreaCodes.defaultIndex
        areaBox.showCode()
    }

    // A language switch: the country names in the new language, the choice kept.
    function updateLanguage() {
        for (var i = 0; i < areaCodes.count && i < AreaCodes.rows.length; ++i)
            areaCodes.setProperty(i, "modelData", qsTr(AreaCodes.rows[i].modelData))
    }

    ListModel { id: areaCodes }
    Component.onCompleted: ensureAreaCodes()

    Timer {
        id: countdown
        interval: control.countdownInterval
        repeat: true
        onTriggered: control.countdownTick()
    }

    component LinkText: Text {
        signal linkClicked()
        property int clickWidth: width
        color: "#1CA4F1"
        font.family: Constants.labelFontFamily
        font.pixelSize: 14
        MouseArea {
            anchors.right: parent.right
            width: parent.clickWidth
            height: parent.height
            cursorShape: Qt.PointingHandCursor
            onClicked: parent.linkClicked()
        }
    }
    component TabButton: BasicButton {
        property int mode: 1
        height: 24
        btnBorderW: 0
        defaultBtnBgColor: "transparent"
        hoveredBtnBgColor: "transparent"
        selectedBtnBgColor: "transparent"
        // The tab face; where the system lacks it, the bundle's face keeps the captions in their tabs.
        fontFamily: Qt.fontFamilies().indexOf("Microsoft YaHei UI") >= 0 ? "Microsoft YaHei UI" : Constants.labelFontFamily
        textBold: true
        pixSize: Constants.languageType === 0 ? 20 : 22
        btnTextColor: control.selectType === mode || hovered ? Constants.menuTextColor : "#777777"
        onSigButtonClicked: control.selectMode(mode)
    }
    component SecretField: BasicLoginTextEdit {
        font.pixelSize: 14
        headImageSrc: "qrc:/UI/photo/passwordImg.png"
        tailImageSrc: control.showPassWord ? "qrc:/UI/photo/showPW.png" : "qrc:/UI/photo/hidePW.png"
        hoveredTailImageSrc: control.showPassWord ? Constants.showPWHoveredImg : Constants.hidePWHoveredImg
        echoMode: control.showPassWord ? TextInput.Normal : TextInput.Password
        tailAccessibleName: control.showPassWord ? qsTr("Hide password") : qsTr("Show password")
        onTailBtnClicked: control.showPassWord = !control.showPassWord
        onTextEdited: errorField.text = ""
        onAccepted: control.login()
    }
    component Separator: Rectangle {
        width: 1
        height: 17
        color: "#666666"
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        id: layout
        x: (control.width - 440) / 2 + 4
        y: 5 + control.titleHeight
        width: 440

        Item {
            id: header
            x: -4
            width: 440
            height: 50
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Image { anchors.verticalCenter: parent.verticalCenter; source: "qrc:/UI/photo/CloudLogo.png" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Plyvo Cloud")
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Server")
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                }
                BasicCombobox {
                    id: serverBox
                    objectName: "serverBox"
                    width: 105
                    height: 20
                    cmbHeight: 20
                    showCount: 2
                    contentFontPixelsize: 14
                    model: [qsTr("China"), qsTr("International")]
                    onCurrentIndexChanged: {
                        if (currentIndex < 0 || currentIndex === control.serverTypeSelect)
                            return
                        control.serverTypeSelect = currentIndex
                        control.serverTypeChanged(currentIndex)
                        if (control.selectType === 3)
                            control.qrcodeLogin()
                    }
                }
            }
        }
        Rectangle {
            x: -4
            width: 440
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }
        Item { width: 1; height: 15 }
        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 0
            TabButton { objectName: "mailTab"; width: 120; mode: 1; text: qsTr("Email Login") }
            Separator {}
            TabButton { objectName: "mobileTab"; width: 125; mode: 2; text: qsTr("Mobile Login") }
            Separator {}
            TabButton { objectName: "qrTab"; width: 150; mode: 3; text: qsTr("Scan QR Code") }
        }
        Item { width: 1; height: 15 }

        Column {
            id: mailPage
            objectName: "mailPage"
            visible: control.selectType === 1
            spacing: 10
            BasicLoginTextEdit {
                id: mailField
                objectName: "mailField"
                width: 430
                height: 36
                font.pixelSize: 14
                placeholderText: qsTr("Please enter your email address")
                headImageSrc: "qrc:/UI/photo/userImg_d.png"
                baseValidator: RegularExpressionValidator { regularExpression: /^\S{100}$/ }
                onTextEdited: errorField.text = ""
            }
            SecretField {
                id: mailPassword
                objectName: "mailPassword"
                width: 430
                height: 36
                placeholderText: qsTr("Please enter password")
            }
        }

        Column {
            id: mobilePage
            objectName: "mobilePage"
            visible: control.selectType === 2
            spacing: 0
            Rectangle {
                width: 430
                height: 36
                color: Constants.dialogItemRectBgColor
                border.width: 1
                border.color: Constants.dialogItemRectBgBorderColor
                Row {
                    x: 1
                    y: 1
                    BasicAreaCodeCombobox {
                        id: areaBox
                        objectName: "areaCodeBox"
                        width: 118
                        height: 34
                        cmbHeight: 34
                        contentFontPixelsize: 14
                        font.pixelSize: 12
                        popRectWidth: 220
                        // The shown code keeps its own gap before the arrow: no second one.
                        rightPadding: 1
                        cmbRadius: 0
                        borderWidth: 0
                        headImageSrc: "qrc:/UI/photo/phoneImg.png"
                        model: areaCodes
                        textRole: "key"
                        function showCode() {
                            displayText = currentIndex >= 0 && currentIndex < areaCodes.count
                                    ? "+" + areaCodes.get(currentIndex).key : ""
                        }
                        onCurrentIndexChanged: showCode()
                    }
                    Rectangle { width: 1; height: 34; color: Constants.dialogItemRectBgBorderColor }
                    BasicDialogTextField {
                        id: phoneField
                        objectName: "phoneField"
                        width: 308
                        height: 34
                        borderW: 0
                        font.pixelSize: 14
                        placeholderText: qsTr("Please enter your phone number")
                        baseValidator: RegularExpressionValidator { regularExpression: /^\d+$/ }
                        onTextEdited: errorField.text = ""
                    }
                }
            }
            LinkText {
                objectName: "mobileModeLink"
                width: 430
                horizontalAlignment: Text.AlignRight
                text: control.isPasswordLogin ? qsTr("Instant Login") : qsTr("Password Login")
                clickWidth: implicitWidth
                onLinkClicked: control.toggleMobileMode()
            }
            Item { width: 1; height: 10 }
            SecretField {
                id: phonePassword
                objectName: "phonePassword"
                visible: control.isPasswordLogin
                width: 430
                height: 36
                placeholderText: qsTr("Please enter password")
            }
            Row {
                visible: !control.isPasswordLogin
                spacing: 10
                SecretField {
                    id: codeField
                    objectName: "codeField"
                    width: 300
                    height: 36
                    placeholderText: qsTr("Please enter verification code")
                }
                BasicButton {
                    id: codeButton
                    objectName: "codeButton"
                    width: 120
                    height: 36
                    btnRadius: 3
                    btnBorderW: 0
                    enabled: phoneField.text !== "" && !countdown.running
                    text: qsTr("Get Code")
                    defaultBtnBgColor: enabled ? "#1E9BE2" : Constants.profileBtnColor
                    hoveredBtnBgColor: "#1EB6E2"
                    onSigButtonClicked: control.requestCode()
                    Connections {
                        target: countdown
                        function onRunningChanged() { if (!countdown.running) codeButton.text = qsTr("Get Code") }
                    }
                }
            }
        }

        Row {
            id: qrPage
            objectName: "qrPage"
            visible: control.selectType === 3
            height: 230
            spacing: 10
            Image {
                id: qrImage
                objectName: "qrImage"
                width: 180
                height: 180
                cache: false
                source: "image://qrcodeImgProvider"
            }
            Column {
                width: 245
                spacing: 8
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("Me section in app > Scan icon on top")
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                }
                Text {
                    id: qrSignUp
                    objectName: "qrSignUp"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.StyledText
                    text: qsTr("Don't have an account? ") + "<font color=\"#1CA4F1\">" + qsTr("Sign Up") + "</font>"
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                    MouseArea {
                        anchors.right: parent.right
                        width: 60
                        height: parent.height
                        cursorShape: Qt.PointingHandCursor
                        onClicked: control.openLink(control.signupWebsitebyPhone)
                    }
                }
                Item { width: 1; height: 125 }
                LinkText {
                    objectName: "downloadAppLink"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("Visit website and download APP")
                    clickWidth: implicitWidth
                    onLinkClicked: control.openLink(control.downLoadAPPURL)
                }
            }
        }

        Column {
            id: loginPart
            visible: control.selectType !== 3
            Row {
                TextEdit {
                    id: errorField
                    objectName: "errorText"
                    width: 300
                    height: 20
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: "red"
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 12
                }
                LinkText {
                    objectName: "forgotLink"
                    width: 120
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("Forgot Password?")
                    visible: control.selectType === 1 || control.isPasswordLogin
                    onLinkClicked: control.openLink(control.selectType === 1 ? control.resetPassWordWebsitebyMail
                                                                             : control.resetPassWordWebsitebyPhone)
                }
            }
            Item { width: 1; height: 10 }
            BasicButton {
                objectName: "loginButton"
                width: 430
                height: 48
                btnRadius: 3
                btnBorderW: 0
                enabled: control.loginEnabled
                text: qsTr("Log In")
                pixSize: 16
                btnTextColor: "white"
                defaultBtnBgColor: enabled ? "#1E9BE2" : "#DBDBDE"
                hoveredBtnBgColor: "#1EB6E2"
                onSigButtonClicked: control.login()
            }
            Item { width: 1; height: 5 }
            Item {
                width: 430
                height: 20
                StyleCheckBox {
                    id: autoLoginBox
                    objectName: "autoLoginBox"
                    width: 120
                    height: 20
                    fontSize: 14
                    checked: true
                    text: qsTr("Auto login")
                }
                Text {
                    objectName: "signUpLink"
                    anchors.right: parent.right
                    width: 215
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.StyledText
                    text: qsTr("Don't have an account? ") + "<font color=\"#1CA4F1\">" + qsTr("Sign Up") + "</font>"
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                    MouseArea {
                        anchors.right: parent.right
                        width: 60
                        height: parent.height
                        cursorShape: Qt.PointingHandCursor
                        onClicked: control.openLink(control.selectType === 1 ? control.signupWebsitebyMail
                                                                             : control.signupWebsitebyPhone)
                    }
                }
            }
        }
    }
}
