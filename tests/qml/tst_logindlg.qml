// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: loginComponent; LoginDlg {} }
    Component { id: serverComponent; ServerSelectDlg {} }

    // Every signal of the dialog, in order, with its arguments.
    QtObject {
        id: recorder
        property var calls: []
        function add(name, args) {
            var list = calls.slice()
            list.push({ name: name, args: args })
            calls = list
        }
        function names() { return calls.map(function (c) { return c.name }) }
        function count(name) { return names().filter(function (n) { return n === name }).length }
    }

    TestCase {
        id: tc
        name: "LoginDlg"
        when: windowShown

        function part(dialog, name) {
            var found = findChild(dialog.contentItem, name)
            verify(found, "no " + name)
            return found
        }

        function opened() {
            recorder.calls = []
            var d = createTemporaryObject(loginComponent, root)
            d.loginClicked.connect(function (a, p, t, auto, area) { recorder.add("loginClicked", [a, p, t, auto, area]) })
            d.quickLoginClicked.connect(function (n, area, code, auto) { recorder.add("quickLoginClicked", [n, area, code, auto]) })
            d.getCode.connect(function (n) { recorder.add("getCode", [n]) })
            d.qrcodeLogin.connect(function () { recorder.add("qrcodeLogin", []) })
            d.stopQrCodeUpdate.connect(function () { recorder.add("stopQrCodeUpdate", []) })
            d.serverTypeChanged.connect(function (t) { recorder.add("serverTypeChanged", [t]) })
            d.show()
            tryCompare(d, "visible", true)
            return d
        }

        // Links react at their right end only.
        function clickLink(link) {
            mouseClick(link, link.width - 4, link.height / 2)
        }

        function typeInto(d, field, text) {
            d.requestActivate()
            tryCompare(d, "active", true)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_areaCodes() {
            var d = opened()
            var m = d.areaCodeModel
            compare(m.count, 192)
            compare(m.get(36).modelData, "China")
            compare(m.get(36).key, "86")
            compare(d.areaCode, "86")
            compare(part(d, "areaCodeBox").displayText, "+86")
            var byName = {}
            for (var i = 0; i < m.count; ++i)
                byName[m.get(i).modelData] = m.get(i).key
            var expected = { "Canada": "1", "United States of America": "1", "Saint Lueia": "1758", "St.Lucia": "1758",
                             "Saint Vincent": "1784", "St.Vincent": "1784", "Dominica Rep": "1809",
                             "Samoa Eastern": "1684", "Yugoslavia": "381", "Zaire": "243",
                             "Netheriands Antilles": "599", "Burma": "95", "Kampuchea (Cambodia )": "855",
                             "Swaziland": "268", "Jamaica": "1876", "Russia": "7", "Kazakstan": "7",
                             "United Kingdom": "44", "Zimbabwe": "263", "Afghanistan": "93" }
            for (var name in expected)
                compare(byName[name], expected[name], name)
            for (i = 0; i < m.count; ++i)
                verify(/^[1-9]\d{0,3}$/.test(m.get(i).key), m.get(i).modelData)
        }

        function test_setAccont() {
            var d = opened()
            d.setAccont("ann@example.com", "5550100", "1")
            compare(part(d, "mailField").text, "ann@example.com")
            compare(part(d, "phoneField").text, "5550100")
            compare(part(d, "areaCodeBox").currentIndex, 31)
            compare(d.areaCodeModel.get(31).modelData, "Canada")
            compare(part(d, "areaCodeBox").displayText, "+1")
            d.setAccont("bob@example.com", "999", "")
            compare(part(d, "mailField").text, "bob@example.com")
            compare(part(d, "phoneField").text, "5550100", "the phone stays without an area code")
        }

        function test_loginArgumentsPerMode_data() {
            return [
                { tag: "e-mail", mode: 1, password: true, auto: true,
                  expect: { name: "loginClicked", args: ["ann@example.com", "pw1", 2, true, ""] } },
                { tag: "mobile, password", mode: 2, password: true, auto: false,
                  expect: { name: "loginClicked", args: ["555", "pw1", 1, false, "86"] } },
                { tag: "mobile, code", mode: 2, password: false, auto: true,
                  expect: { name: "quickLoginClicked", args: ["555", "86", "123456", true] } }
            ]
        }
        function test_loginArgumentsPerMode(data) {
            var d = opened()
            part(d, data.mode === 1 ? "mailTab" : "mobileTab")
            mouseClick(part(d, data.mode === 1 ? "mailTab" : "mobileTab"))
            compare(d.selectType, data.mode)
            if (!data.password)
                clickLink(part(d, "mobileModeLink"))
            compare(d.isPasswordLogin, data.password)
            part(d, "autoLoginBox").checked = data.auto
            var login = part(d, "loginButton")
            verify(!login.enabled)
            if (data.mode === 1) {
                part(d, "mailField").text = "ann@example.com"
                verify(!login.enabled)
                part(d, "mailPassword").text = "pw1"
            } else {
                part(d, "phoneField").text = "555"
                verify(!login.enabled)
                part(d, data.password ? "phonePassword" : "codeField").text = data.password ? "pw1" : "123456"
            }
            verify(login.enabled)
            mouseClick(login)
            compare(recorder.calls.length, 1)
            compare(recorder.calls[0].name, data.expect.name)
            compare(recorder.calls[0].args, data.expect.args)
        }

        function test_codeLoginNeedsOneCharacter() {
            var d = opened()
            mouseClick(part(d, "mobileTab"))
            clickLink(part(d, "mobileModeLink"))
            part(d, "phoneField").text = "555"
            verify(!part(d, "loginButton").enabled)
            typeInto(d, part(d, "codeField"), "7")
            verify(part(d, "loginButton").enabled)
        }

        function test_enterInPasswordWithEmptyMailDoesNothing() {
            var d = opened()
            typeInto(d, part(d, "mailPassword"), "secret")
            keyClick(Qt.Key_Return)
            compare(recorder.calls.length, 0)
            part(d, "mailField").text = "ann@example.com"
            keyClick(Qt.Key_Return)
            compare(recorder.names(), ["loginClicked"])
        }

        function test_countdownTickByTick() {
            var d = opened()
            d.countdownInterval = 1000000
            mouseClick(part(d, "mobileTab"))
            clickLink(part(d, "mobileModeLink"))
            var button = part(d, "codeButton")
            verify(!button.enabled, "no phone number yet")
            part(d, "phoneField").text = "555"
            verify(button.enabled)
            mouseClick(button)
            compare(recorder.calls[0].name, "getCode")
            compare(recorder.calls[0].args, ["86555"])
            // The first tick at once.
            compare(button.text, "(60s)")
            verify(!button.enabled)
            for (var s = 59; s >= 1; --s) {
                d.countdownTick()
                compare(button.text, "(" + s + "s)")
                verify(!button.enabled)
            }
            // Emptying the phone keeps the button off after the countdown.
            part(d, "phoneField").text = ""
            d.countdownTick()
            verify(!d.countdownRunning)
            compare(button.text, "Get Code")
            verify(!button.enabled)
            part(d, "phoneField").text = "556"
            verify(button.enabled)
            compare(recorder.count("getCode"), 1)
        }

        function test_countdownRunsOnItsTimer() {
            var d = opened()
            d.countdownInterval = 20
            mouseClick(part(d, "mobileTab"))
            clickLink(part(d, "mobileModeLink"))
            part(d, "phoneField").text = "555"
            mouseClick(part(d, "codeButton"))
            // Hidden or on another page, it keeps running.
            mouseClick(part(d, "mailTab"))
            tryVerify(function () { return !d.countdownRunning }, 5000)
            compare(part(d, "codeButton").text, "Get Code")
            verify(part(d, "codeButton").enabled)
        }

        function test_qrSignals() {
            var d = opened()
            mouseClick(part(d, "qrTab"))
            mouseClick(part(d, "qrTab"))
            compare(recorder.names(), ["qrcodeLogin"])
            verify(!part(d, "mailPage").visible)
            verify(part(d, "qrPage").visible)
            d.setServerType(1)
            compare(recorder.names(), ["qrcodeLogin", "serverTypeChanged", "qrcodeLogin"])
            compare(recorder.calls[1].args, [1])
            compare(d.serverTypeSelect, 1)
            mouseClick(part(d, "mobileTab"))
            mouseClick(part(d, "mailTab"))
            compare(recorder.count("stopQrCodeUpdate"), 1)
        }

        function test_leavingQrStopsOnce_data() {
            return [{ tag: "tab" }, { tag: "reset" }, { tag: "close button" }]
        }
        function test_leavingQrStopsOnce(data) {
            var d = opened()
            mouseClick(part(d, "qrTab"))
            if (data.tag === "tab")
                mouseClick(part(d, "mailTab"))
            else if (data.tag === "reset")
                d.resetLogindlg()
            else
                mouseClick(findChild(d.contentItem, "dialogCloseButton"))
            compare(recorder.count("stopQrCodeUpdate"), 1)
            compare(d.selectType, 1)
            d.resetLogindlg()
            compare(recorder.count("stopQrCodeUpdate"), 1)
        }

        function test_qrImageReloads() {
            var d = opened()
            var image = part(d, "qrImage")
            compare(String(image.source).toLowerCase(), "image://qrcodeimgprovider")
            verify(!image.cache)
            var sources = []
            var record = function () { sources.push(String(image.source)) }
            image.sourceChanged.connect(record)
            d.imageurl = "next"
            image.sourceChanged.disconnect(record)
            compare(sources.map(function (u) { return u.toLowerCase() }), ["", "image://qrcodeimgprovider"])
        }

        function test_resetForgetsSecrets() {
            var d = opened()
            part(d, "mailField").text = "ann@example.com"
            part(d, "mailPassword").text = "pw1"
            part(d, "phonePassword").text = "pw2"
            part(d, "codeField").text = "123456"
            d.showPassWord = true
            compare(part(d, "mailPassword").echoMode, TextInput.Normal)
            d.showErrorMsg("Wrong password")
            compare(d.errorText, "Wrong password")
            mouseClick(findChild(d.contentItem, "dialogCloseButton"))
            compare(d.errorText, "")
            compare(part(d, "mailField").text, "ann@example.com")
            compare(part(d, "mailPassword").text, "")
            compare(part(d, "phonePassword").text, "")
            compare(part(d, "codeField").text, "")
            verify(!d.showPassWord)
            compare(part(d, "mailPassword").echoMode, TextInput.Password)
        }

        function test_errorTextIsPlainAndClearedByEdits() {
            var d = opened()
            d.showErrorMsg("<img src=\"http://127.0.0.1:9/x.png\"><b>bold</b>")
            compare(part(d, "errorText").textFormat, TextEdit.PlainText)
            compare(d.errorText, "<img src=\"http://127.0.0.1:9/x.png\"><b>bold</b>")
            typeInto(d, part(d, "mailField"), "a")
            compare(d.errorText, "")
            d.showErrorMsg("again")
            mouseClick(part(d, "mobileTab"))
            compare(d.errorText, "")
            d.showErrorMsg("again")
            clickLink(part(d, "mobileModeLink"))
            compare(d.errorText, "")
        }

        function test_mailTakesNoBlanks() {
            var d = opened()
            typeInto(d, part(d, "mailField"), "a n@x.io")
            compare(part(d, "mailField").text, "an@x.io")
            mouseClick(part(d, "mobileTab"))
            typeInto(d, part(d, "phoneField"), "5a5-5")
            compare(part(d, "phoneField").text, "555")
        }

        function test_webAddresses() {
            var d = opened()
            d.setWebUrl("https://www.plyvo.invalid/account")
            compare(d.signupWebsitebyMail, "https://www.plyvo.invalid/account?signup=0")
            compare(d.signupWebsitebyPhone, "https://www.plyvo.invalid/account?signup=1")
            compare(d.resetPassWordWebsitebyMail, "https://www.plyvo.invalid/account?resetpassword=0")
            compare(d.resetPassWordWebsitebyPhone, "https://www.plyvo.invalid/account?resetpassword=1")
            compare(d.downLoadAPPURL, "https://www.plyvo.invalid/account/software-firmware")
        }

        function test_forgotLinkFollowsMobileMode() {
            var d = opened()
            verify(part(d, "forgotLink").visible)
            mouseClick(part(d, "mobileTab"))
            verify(part(d, "forgotLink").visible)
            clickLink(part(d, "mobileModeLink"))
            verify(!part(d, "forgotLink").visible)
            mouseClick(part(d, "mailTab"))
            verify(part(d, "forgotLink").visible)
            mouseClick(part(d, "mobileTab"))
            verify(!d.isPasswordLogin, "the mobile mode is kept across tabs")
        }

        function test_serverSelect() {
            var s = createTemporaryObject(serverComponent, root)
            var ok = []
            var back = 0
            s.sigOkButtonClicked.connect(function (i) { ok.push(i) })
            s.sigBackButtonClicked.connect(function () { back++ })
            s.setServerType(1)
            s.show()
            tryCompare(s, "visible", true)
            compare(s.width, 500)
            compare(s.height, 160)
            verify(!findChild(s.contentItem, "dialogCloseButton").visible)
            compare(part(s, "serverBox").displayText, "International")
            mouseClick(part(s, "nextButton"))
            compare(ok, [1])
            part(s, "serverBox").currentIndex = 0
            compare(s.serverTypeSelect, 0)
            mouseClick(part(s, "nextButton"))
            compare(ok, [1, 0])
            mouseClick(part(s, "backButton"))
            compare(back, 1)
        }
    }
}
