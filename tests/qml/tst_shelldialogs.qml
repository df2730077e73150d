// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 400
    height: 300

    Component { id: newProjectComponent; Second.AddNewProjectDlg {} }
    Component { id: closeComponent; Second.CloseProFileDlg {} }
    Component { id: aboutComponent; Second.AboutUsDlg {} }
    Component { id: copyRightComponent; Second.CopyRightDlg {} }
    Component { id: releaseComponent; ReleaseNote {} }
    Component { id: preferComponent; Second.LanguagePreferDlg {} }
    Component { id: selectComponent; Second.LanguageSelectDlg {} }
    Component { id: splashComponent; Splash {} }

    // Records the signals of a dialog in the order they come.
    Component {
        id: recorderComponent
        QtObject {
            property var calls: []
            function record(name) { calls = calls.concat([name]) }
        }
    }

    TestCase {
        id: tc
        name: "ShellDialogs"
        when: windowShown

        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            var kids = node.children
            for (var i = 0; i < kids.length; ++i) {
                var found = walk(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function item(window, name) {
            var found = walk(window.contentItem, name)
            verify(found !== null, "no item " + name)
            return found
        }
        // A window owned by another window (not in its visual tree).
        function ownedWindow(window, name) {
            for (var i = 0; i < window.data.length; ++i)
                if (window.data[i].objectName === name)
                    return window.data[i]
            verify(false, "no window " + name)
        }
        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }
        function shown(window) {
            window.show()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }
        function clickItem(window, name) {
            var target = item(window, name)
            mouseClick(target, target.width / 2, target.height / 2)
        }

        function test_newProjectDefaultName() {
            var d = shown(createTemporaryObject(newProjectComponent, root))
            compare(d.width, 400)
            compare(d.height, 150)
            compare(d.title, "New Project")
            var spy = createTemporaryObject(signalSpy, tc, { target: d, signalName: "sigProject" })
            clickItem(d, "projectYesButton")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "Untitled")
            verify(!d.visible)
        }

        function test_newProjectKeepsName() {
            var d = shown(createTemporaryObject(newProjectComponent, root))
            d.projectName = ""
            var spy = createTemporaryObject(signalSpy, tc, { target: d, signalName: "sigProject" })
            clickItem(d, "projectYesButton")
            compare(spy.signalArguments[0][0], "", "an empty name is passed on")
            d.projectName = "bracket"
            shown(d)
            clickItem(d, "projectCancelButton")
            verify(!d.visible)
            compare(spy.count, 1)
            shown(d)
            compare(item(d, "projectNameField").text, "bracket")
        }

        function test_closeDialogOrder_data() {
            return [
                { tag: "save", button: "closeSaveButton", calls: ["save"] },
                { tag: "exit", button: "closeExitButton", calls: ["nosave", "delete"] },
                { tag: "cancel", button: "closeCancelButton", calls: [] }
            ]
        }
        function test_closeDialogOrder(data) {
            var d = shown(createTemporaryObject(closeComponent, root))
            compare(d.width, 483)
            compare(d.height, 247)
            var rec = createTemporaryObject(recorderComponent, tc)
            d.sigSaveFile.connect(function() { rec.record("save") })
            d.sigNoSaveFile.connect(function() { rec.record("nosave") })
            d.delDefaulltProject.connect(function() { rec.record("delete") })
            clickItem(d, data.button)
            compare(rec.calls, data.calls)
            verify(!d.visible)
        }

        function test_aboutHeightFollowsLanguage_data() {
            return [ { tag: "english", type: 0, height: 450 }, { tag: "chinese", type: 1, height: 400 } ]
        }
        function test_aboutHeightFollowsLanguage(data) {
            var old = Constants.languageType
            var d = createTemporaryObject(aboutComponent, root)
            Constants.languageType = data.type
            compare(d.height, data.height)
            Constants.languageType = old
        }

        function test_aboutWebsiteLine() {
            var d = shown(createTemporaryObject(aboutComponent, root, { website: "https://www.plyvo.invalid", version: "1.2.3" }))
            compare(item(d, "aboutVersion").text, "Plyvo Print 1.2.3")
            var area = item(d, "aboutWebsiteArea")
            compare(area.x, 30)
            verify(area.width > 300, "the click area spans the line")
            ignoreWarning(/AboutUsDlg: not opened, only http and https addresses are: file:\/\/\/etc\/passwd/)
            d.website = "file:///etc/passwd"
            mouseClick(area, area.width - 5, area.height / 2)
        }

        function test_copyRightList() {
            var d = shown(createTemporaryObject(aboutComponent, root))
            clickItem(d, "portionsButton")
            var c = ownedWindow(d, "copyRightDlg")
            tryCompare(c, "visible", true)
            compare(c.components.map(function(x) { return x.name }),
                    ["Openssl", "Qhull", "Clipper", "Zlib", "Curl", "Boost", "Nlopt", "Opencv", "Nest2d", "Eigen", "Zip"])
            c.close()
        }

        function test_releaseNoteCheckFollowsHost() {
            var d = createTemporaryObject(releaseComponent, root)
            var on = createTemporaryObject(signalSpy, tc, { target: d, signalName: "autochecked" })
            var off = createTemporaryObject(signalSpy, tc, { target: d, signalName: "unautochecked" })
            d.autocheck = true
            compare(on.count, 1)
            d.autocheck = false
            compare(off.count, 1)
            shown(d)
            var box = item(d, "releaseNoteAutoCheck")
            mouseClick(box, 8, box.height / 2)
            compare(on.count, 2)
            d.autocheck = false
            compare(off.count, 2, "the host still leads after a click")
        }

        function test_releaseNoteButtons() {
            var d = shown(createTemporaryObject(releaseComponent, root, { url: "javascript:alert(1)", version: "V1.10.0", projectName: "Plyvo Print" }))
            compare(item(d, "releaseNoteHeadline").text, "Detected a new verion of Plyvo Print V1.10.0, Is it updated immediately?")
            var skip = createTemporaryObject(signalSpy, tc, { target: d, signalName: "skipVersion" })
            ignoreWarning(/ReleaseNote: not opened, only http and https addresses are: javascript:alert\(1\)/)
            clickItem(d, "releaseNoteYes")
            verify(d.visible, "Yes leaves the dialog open")
            clickItem(d, "releaseNoteSkip")
            compare(skip.count, 1)
            verify(!d.visible)
        }

        function test_releaseNoteTextIsPlain() {
            var d = shown(createTemporaryObject(releaseComponent, root, { releaseNote: "<b>bold</b>" }))
            compare(item(d, "releaseNoteText").textFormat, TextEdit.PlainText)
        }

        function test_preferEmptyInterval() {
            var d = shown(createTemporaryObject(preferComponent, root))
            compare(d.timeInterval, "10.0")
            var spy = createTemporaryObject(signalSpy, tc, { target: d, signalName: "saveLanguageConfig" })
            d.timeInterval = ""
            clickItem(d, "preferSaveButton")
            compare(spy.count, 0)
            verify(d.visible, "the dialog stays open")
            var message = ownedWindow(d, "preferMessageDlg")
            tryCompare(message, "visible", true)
            message.close()
            d.timeInterval = "12,5"
            d.cmbMoneyCurrentIndex = 1
            clickItem(d, "preferSaveButton")
            compare(spy.count, 1)
            verify(!d.visible)
        }

        function test_intervalField_data() {
            return [
                { tag: "letters", typed: "ab", text: "" },
                { tag: "comma", typed: "12,5", text: "12,5" },
                { tag: "seven digits", typed: "1234567", text: "123456" }
            ]
        }
        function test_intervalField(data) {
            var d = shown(createTemporaryObject(preferComponent, root))
            d.timeInterval = ""
            var f = item(d, "intervalField")
            f.forceActiveFocus()
            typeText(data.typed)
            compare(f.text, data.text)
        }

        function test_languageSelectCaption() {
            var d = shown(createTemporaryObject(selectComponent, root))
            compare(d.btnVisible, false)
            var button = item(d, "languageNextButton")
            compare(button.text, "Next")
            d.currentIndex = 1
            compare(button.text, "下一步")
            d.currentIndex = 2
            compare(button.text, "下一步")
            d.currentIndex = 0
            compare(button.text, "Next")
            var spy = createTemporaryObject(signalSpy, tc, { target: d, signalName: "sigOkButtonClicked" })
            mouseClick(button, button.width / 2, button.height / 2)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 0)
        }

        function test_splashSizeAndTitle() {
            var s = createTemporaryObject(splashComponent, root)
            tryCompare(s, "visible", true)
            compare(s.width, 886)
            compare(s.height, 490)
            compare(s.title, "Splash Window")
            compare(s.modality, Qt.ApplicationModal)
            s.close()
        }
    }

    Component { id: signalSpy; SignalSpy {} }
}
