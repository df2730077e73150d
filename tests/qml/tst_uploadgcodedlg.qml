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

    Component { id: dialogComponent; UploadGCodeDlg {} }

    TestCase {
        id: tc
        name: "UploadGCodeDlg"
        when: windowShown

        property var calls: []

        function item(window, name) { return walk(window.contentItem, name) }
        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = walk(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        // The dialog shown, with a recorder of its signals in call order.
        function opened(name) {
            var d = createTemporaryObject(dialogComponent, root)
            var calls = []
            tc.calls = calls
            d.sigFileName.connect(function(n) { calls.push("sigFileName:" + n) })
            d.sigViewMyUpload.connect(function() { calls.push("sigViewMyUpload") })
            d.sigCloudPrinting.connect(function(id) { calls.push("sigCloudPrinting:" + id) })
            d.show()
            tryCompare(d, "visible", true)
            waitForRendering(d.contentItem)
            d.setFileName(name === undefined ? "benchy.gcode" : name)
            return d
        }
        function click(d, name) {
            var b = item(d, name)
            verify(b.visible && b.enabled, name + " is not clickable")
            mouseClick(b)
        }
        function answer(id) {
            return JSON.stringify({ code: 0, msg: "ok", result: { list: [{ id: id, name: "benchy" }] } })
        }
        function stepShown(d, step) {
            compare(d.uploadStep, step)
            compare(item(d, "cloudBand").visible, step === 1)
            compare(item(d, "nameForm").visible, step === 1)
            compare(item(d, "progressPanel").visible, step === 2)
            compare(item(d, "successPanel").visible, step === 3)
            compare(d.height, step === 1 ? 263 : 223)
        }

        function test_startValues() {
            var d = createTemporaryObject(dialogComponent, root)
            compare(d.width, 600)
            compare(d.height, 263)
            compare(d.title, "Upload Gcode")
            compare(d.progressValue, 0)
            compare(d.uploadSuccessGcodeId, "")
            compare(item(d, "nameField").width, 408)
            compare(item(d, "nameField").height, 28)
        }

        // Whether a name can be uploaded, and what is sent.
        function test_nameRule_data() {
            return [
                { tag: "empty", name: "", enabled: false },
                { tag: "three spaces", name: "   ", enabled: false },
                { tag: "tab and spaces", name: " \t ", enabled: false },
                { tag: "plain", name: "benchy", enabled: true, sent: "benchy" },
                { tag: "leading and trailing blanks", name: "  benchy v2 ", enabled: true, sent: "benchy v2" },
                { tag: "one character", name: "x", enabled: true, sent: "x" },
                { tag: "exactly 100 characters", name: new Array(101).join("a"), enabled: true,
                  sent: new Array(101).join("a") },
                { tag: "markup is only text", name: "<b>x</b>", enabled: true, sent: "<b>x</b>" }
            ]
        }
        function test_nameRule(data) {
            var d = opened(data.name)
            compare(d.uploadEnabled, data.enabled)
            compare(item(d, "uploadButton").enabled, data.enabled)
            if (!data.enabled) {
                item(d, "nameField").forceActiveFocus()
                keyClick(Qt.Key_Return)
                compare(tc.calls, [])
                stepShown(d, 1)
                return
            }
            click(d, "uploadButton")
            compare(tc.calls, ["sigFileName:" + data.sent])
            stepShown(d, 2)
        }

        function test_typingStopsAt100Characters() {
            var d = opened("")
            var field = item(d, "nameField")
            field.forceActiveFocus()
            for (var i = 0; i < 99; ++i)
                keyClick(Qt.Key_A)
            compare(field.length, 99)
            // Fewer than 100 characters never make the pattern match:
            // the button follows the content all the same.
            verify(!field.acceptableInput)
            verify(item(d, "uploadButton").enabled)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_D)
            compare(field.length, 100)
            compare(field.text, new Array(100).join("a") + "b")
        }

        function test_progressShown_data() {
            return [
                { tag: "0", value: 0, text: "0%", fill: 0 },
                { tag: "37", value: 37, text: "37%", fill: 37 },
                { tag: "100", value: 100, text: "100%", fill: 100 },
                { tag: "below 0", value: -20, text: "0%", fill: 0 },
                { tag: "above 100", value: 250, text: "100%", fill: 100 },
                { tag: "not a number", value: NaN, text: "0%", fill: 0 },
                { tag: "a word", value: "abc", text: "0%", fill: 0 },
                { tag: "a number as text", value: "42", text: "42%", fill: 42 },
                { tag: "undefined", value: undefined, text: "0%", fill: 0 }
            ]
        }
        function test_progressShown(data) {
            var d = opened()
            click(d, "uploadButton")
            d.progressValue = data.value
            compare(item(d, "progressText").text, data.text)
            compare(item(d, "progressFill").width, 408 * data.fill / 100)
        }

        function test_progressLayout() {
            var d = opened()
            click(d, "uploadButton")
            var panel = item(d, "progressPanel")
            compare(panel.x, 96)
            compare(panel.y, 108)
            var bar = item(d, "progressBar")
            compare(bar.width, 408)
            compare(bar.height, 3)
            verify(Qt.colorEqual(bar.color, "#303030"))
            verify(Qt.colorEqual(item(d, "progressFill").color, "#1E9BE2"))
        }

        function test_successButtons_data() {
            return [
                { tag: "View My Uploads", button: "viewUploadsButton", call: "sigViewMyUpload" },
                { tag: "Cloud Printing", button: "cloudPrintingButton", call: "sigCloudPrinting:f-17" }
            ]
        }
        function test_successButtons(data) {
            var d = opened()
            click(d, "uploadButton")
            d.progressValue = 100
            verify(d.uploadGcodeSuccess(answer("f-17")))
            compare(d.uploadSuccessGcodeId, "f-17")
            stepShown(d, 3)
            click(d, data.button)
            compare(tc.calls, ["sigFileName:benchy.gcode", data.call])
            stepShown(d, 1)
            compare(d.progressValue, 0)
        }

        // Only an answer that reports success and names the file leads on.
        function test_answers_data() {
            return [
                { tag: "success", doc: answer("a1"), taken: true },
                { tag: "code as text 0", doc: JSON.stringify({ code: "0", result: { list: [{ id: 9 }] } }),
                  taken: true, id: "9" },
                { tag: "failure code", doc: JSON.stringify({ code: 401, msg: "token expired",
                                                             result: { list: [{ id: "a1" }] } }), taken: false },
                { tag: "code missing", doc: JSON.stringify({ result: { list: [{ id: "a1" }] } }), taken: false },
                { tag: "code false", doc: JSON.stringify({ code: false, result: { list: [{ id: "a1" }] } }),
                  taken: false },
                { tag: "not JSON", doc: "<html>502</html>", taken: false },
                { tag: "empty text", doc: "", taken: false },
                { tag: "empty list", doc: JSON.stringify({ code: 0, result: { list: [] } }), taken: false },
                { tag: "no result", doc: JSON.stringify({ code: 0 }), taken: false },
                { tag: "id empty", doc: JSON.stringify({ code: 0, result: { list: [{ id: "" }] } }), taken: false },
                { tag: "a JSON number", doc: "0", taken: false }
            ]
        }
        function test_answers(data) {
            var d = opened()
            click(d, "uploadButton")
            d.progressValue = 60
            if (!data.taken)
                ignoreWarning(new RegExp("^UploadGCodeDlg: "))
            compare(d.uploadGcodeSuccess(data.doc), data.taken)
            stepShown(d, data.taken ? 3 : 2)
            compare(d.uploadSuccessGcodeId, data.taken ? (data.id || "a1") : "")
            if (!data.taken)
                compare(item(d, "progressText").text, "60%")
        }

        function test_retryAfterFailure() {
            var d = opened()
            click(d, "uploadButton")
            ignoreWarning(new RegExp("^UploadGCodeDlg: the upload failed"))
            verify(!d.uploadGcodeSuccess(JSON.stringify({ code: 500 })))
            d.initDialogQMLData()
            stepShown(d, 1)
            compare(item(d, "nameField").text, "benchy.gcode")
            click(d, "uploadButton")
            compare(tc.calls, ["sigFileName:benchy.gcode", "sigFileName:benchy.gcode"])
        }

        function test_closeDuringProgress() {
            var d = opened()
            click(d, "uploadButton")
            d.progressValue = 45
            mouseClick(walk(d.contentItem, "dialogCloseButton"))
            compare(d.visible, false)
            stepShown(d, 1)
            compare(d.progressValue, 0)
            // The answer of the abandoned upload finds the name step: dropped.
            ignoreWarning(new RegExp("^UploadGCodeDlg: an upload answer arrived outside"))
            verify(!d.uploadGcodeSuccess(answer("old")))
            stepShown(d, 1)
            d.show()
            tryCompare(d, "visible", true)
            stepShown(d, 1)
            compare(d.uploadSuccessGcodeId, "")
        }

        // The late answer of a first upload must not finish a second one:
        // only the answer on the progress step counts, and it names its id.
        function test_lateAnswerDoesNotMarkNextUpload() {
            var d = opened("first")
            click(d, "uploadButton")
            mouseClick(walk(d.contentItem, "dialogCloseButton"))
            d.show()
            tryCompare(d, "visible", true)
            d.setFileName("second")
            ignoreWarning(new RegExp("^UploadGCodeDlg: an upload answer arrived outside"))
            verify(!d.uploadGcodeSuccess(answer("old")))
            stepShown(d, 1)
            click(d, "uploadButton")
            verify(d.uploadGcodeSuccess(answer("new")))
            click(d, "cloudPrintingButton")
            compare(tc.calls, ["sigFileName:first", "sigFileName:second", "sigCloudPrinting:new"])
        }

        function test_cancelClosesOnNameStep() {
            var d = opened()
            click(d, "cancelButton")
            compare(d.visible, false)
            compare(tc.calls, [])
            stepShown(d, 1)
        }

        function test_successWithoutUploadIsDropped() {
            var d = opened()
            ignoreWarning(new RegExp("^UploadGCodeDlg: an upload answer arrived outside"))
            verify(!d.uploadGcodeSuccess(answer("x")))
            stepShown(d, 1)
        }
    }
}
