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

    Component { id: uploadComponent; UploadModelDlg {} }
    Component { id: licenseComponent; LicenseDescriptionDlg {} }

    readonly property string categories: JSON.stringify({ code: 0, result: { list: [
        { id: 7, name: "Toys" }, { id: 9, name: "Tools" }, { id: 12, name: "Art" }] } })

    SignalSpy { id: uploadSpy; signalName: "modelUpload" }
    SignalSpy { id: viewSpy; signalName: "viewMyModel" }

    TestCase {
        id: tc
        name: "UploadModel"
        when: windowShown

        function init() {
            uploadSpy.clear()
            viewSpy.clear()
        }

        function part(dialog, name) {
            var found = findChild(dialog.contentItem, name)
            verify(found, "no " + name)
            return found
        }

        function opened(local) {
            var d = createTemporaryObject(uploadComponent, root)
            uploadSpy.target = d
            viewSpy.target = d
            d.insertListModeData(root.categories, !!local)
            d.show()
            tryCompare(d, "visible", true)
            return d
        }

        function fill(d, name, description) {
            part(d, "groupNameField").text = name
            part(d, "descriptionArea").text = description
        }

        function upload(d) {
            var button = part(d, "uploadButton")
            verify(button.enabled)
            mouseClick(button)
            compare(uploadSpy.count, 1)
            return uploadSpy.signalArguments[0]
        }

        function test_listsFromCategories() {
            var d = opened(false)
            compare(d.groupTypeModel.count, 3)
            compare(d.groupTypeModel.get(0).key, "7")
            compare(d.groupTypeModel.get(2).modelData, "Art")
            compare(part(d, "groupTypeBox").currentIndex, 0)
            compare(part(d, "groupTypeBox").displayText, "Toys")
            compare(d.renderColorModel.count, 5)
            compare(d.renderColorModel.get(4).modelData, "Rendering Pink")
            compare(d.licenseModel.count, 7)
            compare(part(d, "licenseBox").displayText, "CC BY")
            // A second opening rebuilds, choosing the first entries again.
            part(d, "groupTypeBox").currentIndex = 2
            part(d, "renderColorBox").currentIndex = 3
            d.insertListModeData(JSON.stringify({ code: 0, result: { list: [{ id: 4, name: "Home" }] } }), true)
            compare(d.groupTypeModel.count, 1)
            compare(part(d, "groupTypeBox").currentIndex, 0)
            compare(part(d, "renderColorBox").currentIndex, 0)
            verify(d.m_isLocalFile)
        }

        function test_uploadEnabledOnlyWithNameDescriptionAndType_data() {
            return [
                { tag: "both empty", name: "", description: "", list: root.categories, enabled: false },
                { tag: "no description", name: "Gear", description: "", list: root.categories, enabled: false },
                { tag: "no name", name: "", description: "A gear", list: root.categories, enabled: false },
                { tag: "ready", name: "Gear", description: "A gear", list: root.categories, enabled: true },
                { tag: "no group types", name: "Gear", description: "A gear",
                  list: JSON.stringify({ code: 0, result: { list: [] } }), enabled: false },
                { tag: "category list not JSON", name: "Gear", description: "A gear", list: "<html>", enabled: false }
            ]
        }
        function test_uploadEnabledOnlyWithNameDescriptionAndType(data) {
            var d = opened(false)
            if (data.list !== root.categories)
                d.insertListModeData(data.list, false)
            fill(d, data.name, data.description)
            var button = part(d, "uploadButton")
            compare(button.enabled, data.enabled)
            d.startUpload()
            compare(uploadSpy.count, data.enabled ? 1 : 0)
        }

        function test_groupTypesArePlainText() {
            var d = opened(false)
            var html = "<img src=\"http://127.0.0.1:9/leak.png\">Toys"
            d.insertListModeData(JSON.stringify({ code: 0, result: { list: [{ id: 1, name: html }] } }), false)
            var box = part(d, "groupTypeBox")
            compare(box.displayText, html)
            compare(box.contentItem.textFormat, Text.PlainText)
        }

        function test_originalSwitchesHeightAndLicence() {
            var d = opened(false)
            fill(d, "Gear", "A gear")
            compare(d.height, 400)
            verify(!part(d, "licenseRow").visible)
            mouseClick(part(d, "originalBox"))
            compare(d.height, 433)
            verify(part(d, "licenseRow").visible)
            part(d, "licenseBox").currentIndex = 3
            compare(d.licenseValue, "CC BY-NC-SA")
            mouseClick(part(d, "originalBox"))
            compare(d.height, 400)
            verify(!part(d, "licenseRow").visible)
            compare(d.licenseValue, "")
            var args = upload(d)
            compare(args[4], false)
            compare(args[6], "")
        }

        function test_uploadArguments_data() {
            return [
                { tag: "scene, combined", local: false, combine: true, original: true, share: true,
                  colour: 4, license: 6, expectCombine: true, expectLicense: "CC0" },
                { tag: "scene, not combined", local: false, combine: false, original: false, share: false,
                  colour: 0, license: 2, expectCombine: false, expectLicense: "" },
                { tag: "local file, box ticked", local: true, combine: true, original: true, share: false,
                  colour: 1, license: 0, expectCombine: 3, expectLicense: "CC BY" },
                { tag: "local file, box unticked", local: true, combine: false, original: false, share: true,
                  colour: 2, license: 0, expectCombine: 3, expectLicense: "" }
            ]
        }
        function test_uploadArguments(data) {
            var d = opened(data.local)
            compare(part(d, "combineBox").visible, !data.local)
            fill(d, "Gear_box", "Two parts")
            part(d, "groupTypeBox").currentIndex = 1
            part(d, "renderColorBox").currentIndex = data.colour
            part(d, "combineBox").checked = data.combine
            part(d, "shareBox").checked = data.share
            part(d, "originalBox").checked = data.original
            part(d, "licenseBox").currentIndex = data.license
            var args = upload(d)
            compare(args[0], "9")
            compare(args[1], "Gear_box")
            compare(args[2], "Two parts")
            compare(args[3], data.share)
            compare(args[4], data.original)
            compare(args[5], data.colour + 1)
            compare(args[6], data.expectLicense)
            compare(args[7], data.expectCombine)
            // The progress step.
            compare(d.height, 223)
            verify(!part(d, "uploadFormPanel").visible)
            verify(part(d, "uploadProgressPanel").visible)
        }

        function test_pinkSendsFive() {
            var d = opened(false)
            fill(d, "Gear", "A gear")
            var box = part(d, "renderColorBox")
            box.currentIndex = box.count - 1
            compare(box.displayText, "Rendering Pink")
            compare(upload(d)[5], 5)
        }

        function test_progressThenSuccessThenViewMyModel() {
            var d = opened(false)
            fill(d, "Gear", "A gear")
            upload(d)
            d.progressValue = 42
            compare(part(d, "uploadProgressText").text, "42%")
            compare(part(d, "uploadProgressBar").value, 42)
            d.progressValue = 140
            compare(part(d, "uploadProgressBar").value, 100)
            d.uploadModelSuccess()
            verify(!part(d, "uploadProgressPanel").visible)
            verify(part(d, "uploadSuccessPanel").visible)
            mouseClick(part(d, "viewMyModelButton"))
            compare(viewSpy.count, 1)
            // Back to the empty form.
            verify(part(d, "uploadFormPanel").visible)
            verify(!part(d, "uploadSuccessPanel").visible)
            compare(part(d, "groupNameField").text, "")
            compare(d.progressValue, 0)
        }

        function test_closeDuringProgressResets() {
            var d = opened(false)
            fill(d, "Gear", "A gear")
            part(d, "originalBox").checked = true
            part(d, "shareBox").checked = true
            part(d, "combineBox").checked = false
            part(d, "licenseBox").currentIndex = 5
            upload(d)
            d.progressValue = 30
            mouseClick(findChild(d.contentItem, "dialogCloseButton"))
            tryCompare(d, "visible", false)
            d.insertListModeData(root.categories, false)
            d.show()
            tryCompare(d, "visible", true)
            compare(d.height, 400)
            verify(part(d, "uploadFormPanel").visible)
            verify(!part(d, "uploadProgressPanel").visible)
            compare(part(d, "groupNameField").text, "")
            compare(part(d, "descriptionArea").text, "")
            compare(d.progressValue, 0)
            verify(!part(d, "originalBox").checked)
            verify(!part(d, "shareBox").checked)
            verify(part(d, "combineBox").checked)
            compare(part(d, "licenseBox").currentIndex, 0)
            verify(!part(d, "uploadButton").enabled)
        }

        function test_groupNameTakesNoBlanksAndAtMostHundred() {
            var d = opened(false)
            var field = part(d, "groupNameField")
            d.requestActivate()
            tryCompare(d, "active", true)
            mouseClick(field)
            tryCompare(field, "activeFocus", true)
            var typed = "a b c"
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            compare(field.text, "abc")
            // Text shorter than the limit is only intermediate: the dialog
            // must not wait for acceptable input.
            verify(!field.acceptableInput)
            part(d, "descriptionArea").text = "x"
            verify(part(d, "uploadButton").enabled)
            field.text = ""
            field.insert(0, new Array(121).join("n"))
            verify(field.text.length <= 100)
        }

        function test_licenseDialogFromInfoButton() {
            var d = opened(false)
            part(d, "originalBox").checked = true
            var info = part(d, "licenseInfoButton")
            tryCompare(info, "visible", true)
            mouseClick(info)
            var shown = null
            tryVerify(function () {
                for (var i = 0; i < d.data.length; ++i) {
                    var c = d.data[i]
                    if (c && c.objectName === "LicenseDescriptionDlg" && c.visible) {
                        shown = c
                        return true
                    }
                }
                return false
            })
            shown.close()
        }

        function test_licenseDescriptions() {
            var l = createTemporaryObject(licenseComponent, root)
            l.show()
            tryCompare(l, "visible", true)
            compare(l.width, 760)
            compare(l.height, 520)
            compare(l.title, "Plyvo Cloud protect designer's copyrighted works")
            compare(l.licenses.length, 7)
            var names = l.licenses.map(function (e) { return e.name })
            compare(names, ["CC BY", "CC BY-SA", "CC BY-NC", "CC BY-NC-SA", "CC BY-ND", "CC BY-NC-ND", "CC0"])
            compare(l.licenses[6].picture, "qrc:/UI/photo/license_cc0.png")
            verify(findChild(l.contentItem, "licenseRow_CC BY-NC-ND"))
            verify(l.licenses[4].description.indexOf("unadapted form only") > 0)
        }
    }
}
