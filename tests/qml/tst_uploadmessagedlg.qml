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

    Component { id: boxComponent; UploadMessageDlg {} }

    TestCase {
        name: "UploadMessageDlg"
        when: windowShown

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
        function shown(window) {
            window.show()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }

        function test_startValues() {
            var box = createTemporaryObject(boxComponent, root)
            compare(box.width, 500)
            compare(box.height, 160)
            compare(box.title, "Message")
            compare(box.titleHeight, 30)
            compare(box.msgText, "message contect")
            compare(box.otherMsg, "")
            compare(box.cancelBtnVisible, true)
            compare(box.ignoreBtnVisible, false)
            compare(box.okBtnText, "Ok")
            compare(box.ignoreBtnText, "Ignore")
            compare(box.cancelBtnText, "Cancel")
            compare(box.messageType, 0)
            compare(box.isInfo, false)
            compare(box.visible, false)
        }

        function test_icon_data() {
            return [
                { tag: "type 0", type: 0, info: false, icon: "qrc:/UI/photo/UploadSuccess.png" },
                { tag: "type 1", type: 1, info: false, icon: "qrc:/UI/photo/upload_msg.png" },
                { tag: "type 2", type: 2, info: false, icon: "qrc:/UI/photo/upload_success_image.png" },
                { tag: "type 7", type: 7, info: false, icon: "qrc:/UI/photo/upload_success_image.png" },
                { tag: "type 1, information", type: 1, info: true, icon: "qrc:/UI/photo/UploadSuccess.png" },
                { tag: "type 2, information", type: 2, info: true, icon: "qrc:/UI/photo/UploadSuccess.png" }
            ]
        }
        function test_icon(data) {
            var box = createTemporaryObject(boxComponent, root, { messageType: data.type, isInfo: data.info })
            var icon = item(box, "messageIcon")
            compare(String(icon.source), data.icon)
            tryCompare(icon, "status", Image.Ready)
        }

        function test_messageRow() {
            var box = createTemporaryObject(boxComponent, root, { msgText: "Save Project Before Exiting?" })
            var row = item(box, "messageRow")
            var icon = item(box, "messageIcon")
            var text = item(box, "messageText")
            tryCompare(icon, "status", Image.Ready)
            compare(row.y, 50)
            compare(text.x - (icon.x + icon.width), 10)
            compare(text.width, box.width - 130 - icon.width)
            compare(text.height, icon.height)
            compare(text.wrapMode, Text.WordWrap)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(row.x, (box.width - (icon.width + 10 + text.width)) / 2)
            compare(item(box, "buttonRow").y, 50 + icon.height + 25)
        }

        function test_messageIsPlainText() {
            var box = createTemporaryObject(boxComponent, root, { msgText: "<b>printer</b> <img src=\"x\">" })
            var text = item(box, "messageText")
            compare(text.textFormat, Text.PlainText)
            compare(text.text, "<b>printer</b> <img src=\"x\">")
        }

        // Which buttons show, where the row starts and whether a button closes the box.
        function test_buttons_data() {
            return [
                { tag: "OK only", cancel: false, ignore: false, shown: ["okButton"], startX: (500 - 135) / 2 },
                { tag: "OK and Cancel", cancel: true, ignore: false, shown: ["okButton", "cancelButton"],
                  startX: (500 - 260) / 2 },
                { tag: "OK, Ignore and Cancel", cancel: true, ignore: true,
                  shown: ["okButton", "ignoreButton", "cancelButton"], startX: (500 - 395) / 2 },
                { tag: "OK and Ignore", cancel: false, ignore: true, shown: ["okButton", "ignoreButton"],
                  startX: (500 - 395) / 2 }
            ]
        }
        function test_buttons(data) {
            var box = createTemporaryObject(boxComponent, root, { cancelBtnVisible: data.cancel,
                                                                  ignoreBtnVisible: data.ignore })
            var names = ["okButton", "ignoreButton", "cancelButton"]
            var row = item(box, "buttonRow")
            compare(row.x, data.startX)
            var expectedX = 0
            for (var i = 0; i < names.length; ++i) {
                var b = item(box, names[i])
                var isShown = data.shown.indexOf(names[i]) >= 0
                compare(b.visible, isShown, names[i])
                if (!isShown)
                    continue
                compare(b.width, 125)
                compare(b.height, 28)
                compare(b.btnRadius, 3)
                compare(b.btnBorderW, 0)
                compare(b.defaultBtnBgColor, Constants.profileBtnColor)
                compare(b.hoveredBtnBgColor, Constants.profileBtnHoverColor)
                compare(b.x, expectedX, names[i])
                expectedX += 135
            }
        }

        function test_closing_data() {
            return [
                { tag: "OK reports and stays", button: "okButton", signal: "sigOkButtonClicked", closes: false },
                { tag: "Ignore reports and stays", button: "ignoreButton", signal: "sigIgnoreButtonClicked",
                  closes: false },
                { tag: "Cancel reports, then closes", button: "cancelButton", signal: "sigCancelButtonClicked",
                  closes: true }
            ]
        }
        function test_closing(data) {
            var box = shown(createTemporaryObject(boxComponent, root, { ignoreBtnVisible: true }))
            var seen = []
            var signals = ["sigOkButtonClicked", "sigIgnoreButtonClicked", "sigCancelButtonClicked"]
            signals.forEach(function(name) {
                box[name].connect(function() { seen.push(name + (box.visible ? ":open" : ":closed")) })
            })
            mouseClick(item(box, data.button))
            compare(seen, [data.signal + ":open"])
            compare(box.visible, !data.closes)
        }

        function test_buttonTextsFollow() {
            var box = createTemporaryObject(boxComponent, root, { ignoreBtnVisible: true })
            box.okBtnText = "Save"
            box.ignoreBtnText = "Exit"
            box.cancelBtnText = "Later"
            compare(item(box, "okButton").text, "Save")
            compare(item(box, "ignoreButton").text, "Exit")
            compare(item(box, "cancelButton").text, "Later")
        }
    }
}
