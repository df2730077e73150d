// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 700
    height: 500

    Component { id: dialogField; BasicDialogTextField { x: 20; y: 20; width: 200; height: 28 } }
    Component { id: plainField; Second.BasicTextField { x: 20; y: 20; width: 200; height: 28 } }
    Component { id: loginField; BasicLoginTextEdit { x: 20; y: 20; width: 260; height: 36 } }
    Component { id: sizeField; SizeTextField { x: 20; y: 20; width: 120; height: 28 } }
    Component { id: textArea; Second.BasicDialogTextArea { x: 20; y: 20; width: 240; height: 80 } }
    Component { id: textEdit; Second.BasicDialogTextEdit { x: 20; y: 20; width: 240; height: 80 } }
    Component {
        id: spinWithInput
        SpinBox { x: 20; y: 20; from: 0; to: 50; value: 7; contentItem: StyledTextInput {} }
    }

    RegularExpressionValidator { id: lettersOnly; regularExpression: /[a-z]*/ }

    TextInput { id: elsewhere; x: 600; y: 450; width: 80; height: 20 }

    SignalSpy { id: spyA }
    SignalSpy { id: spyB }

    TestCase {
        name: "TextFields"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            elsewhere.forceActiveFocus()
        }

        function make(component, props) {
            var f = createTemporaryObject(component, root, props || {})
            verify(f !== null)
            return f
        }

        function spy(s, target, name) {
            s.target = target
            s.signalName = name
            s.clear()
        }

        function typeInto(field, text) {
            mouseClick(field, field.width / 2, field.height / 2)
            verify(field.activeFocus)
            field.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function childWithText(item, text) {
            for (var i = 0; i < item.children.length; ++i)
                if (item.children[i].text === text && item.children[i].visible !== undefined)
                    return item.children[i]
            return null
        }

        function toolTipOf(item) {
            for (var i = 0; i < item.data.length; ++i)
                if (String(item.data[i]).indexOf("ToolTip") === 0)
                    return item.data[i]
            return null
        }

        // --- validators --------------------------------------------------

        function test_dialogFieldValidators_data() {
            return [
                { tag: "positive: six digits", limit: true, positive: true, typed: "123456", text: "123456", ok: true },
                { tag: "positive: seventh digit refused", limit: true, positive: true, typed: "1234567", text: "123456", ok: true },
                { tag: "positive: minus refused", limit: true, positive: true, typed: "-5", text: "5", ok: true },
                { tag: "positive: point", limit: true, positive: true, typed: "12.34", text: "12.34", ok: true },
                { tag: "positive: comma", limit: true, positive: true, typed: "12,5", text: "12,5", ok: true },
                { tag: "positive: third decimal refused", limit: true, positive: true, typed: "0.125", text: "0.12", ok: true },
                { tag: "positive: letters refused", limit: true, positive: true, typed: "a1b", text: "1", ok: true },
                { tag: "positive: unfinished", limit: true, positive: true, typed: "12.", text: "12.", ok: false },
                { tag: "signed: minus", limit: true, positive: false, typed: "-12.5", text: "-12.5", ok: true },
                { tag: "signed: plus", limit: true, positive: false, typed: "+3", text: "+3", ok: true },
                { tag: "signed: leading zero refused", limit: true, positive: false, typed: "012", text: "0", ok: true },
                { tag: "signed: comma refused", limit: true, positive: false, typed: "1,5", text: "15", ok: true },
                { tag: "signed: long integer", limit: true, positive: false, typed: "12345678", text: "12345678", ok: true },
                { tag: "signed: third decimal refused", limit: true, positive: false, typed: "1.234", text: "1.23", ok: true },
                { tag: "unlimited: anything", limit: false, positive: true, typed: "a-1,,x ", text: "a-1,,x ", ok: true },
                { tag: "unlimited signed: anything", limit: false, positive: false, typed: "--", text: "--", ok: true }
            ]
        }
        function test_dialogFieldValidators(data) {
            var f = make(dialogField, { limitEnable: data.limit, onlyPositiveNum: data.positive })
            typeInto(f, data.typed)
            compare(f.text, data.text)
            compare(f.acceptableInput, data.ok)
        }

        function test_ownerValidatorReplacesDefault() {
            var f = make(dialogField, { baseValidator: lettersOnly })
            typeInto(f, "ab1c")
            compare(f.text, "abc")
        }

        function test_plainFieldTakesAnyText_data() {
            return [
                { tag: "plain", component: plainField },
                { tag: "login", component: loginField }
            ]
        }
        function test_plainFieldTakesAnyText(data) {
            var f = make(data.component)
            typeInto(f, "-a,1.2345")
            compare(f.text, "-a,1.2345")
        }

        // --- key-carrying signals ----------------------------------------

        function test_dialogFieldReportsKeyAndText() {
            var f = make(dialogField, { keyStr: "layer_height" })
            spy(spyA, f, "textFieldChanged")
            spy(spyB, f, "editingFieldFinished")
            typeInto(f, "0.2")
            compare(spyA.count, 3)
            compare(spyA.signalArguments[2][0], "layer_height")
            compare(spyA.signalArguments[2][1], "0.2")
            compare(spyB.count, 0)
            keyClick(Qt.Key_Return)
            compare(spyB.count, 1)
            compare(spyB.signalArguments[0][0], "layer_height")
            compare(spyB.signalArguments[0][1], "0.2")
            keyClick("5")
            elsewhere.forceActiveFocus() // focus loss finishes editing too
            compare(spyB.count, 2)
            compare(spyB.signalArguments[1][1], "0.25")
        }

        function test_refusedTextNeverFinishes() {
            var f = make(dialogField, { keyStr: "k" })
            spy(spyB, f, "editingFieldFinished")
            typeInto(f, "12.")
            keyClick(Qt.Key_Enter)
            elsewhere.forceActiveFocus()
            compare(spyB.count, 0)
        }

        function test_textSetByOwnerIsReported() {
            var f = make(dialogField, { keyStr: "wall" })
            spy(spyA, f, "textFieldChanged")
            f.text = "3"
            compare(spyA.count, 1)
            compare(spyA.signalArguments[0][0], "wall")
            compare(spyA.signalArguments[0][1], "3")
        }

        // --- SizeTextField -----------------------------------------------

        function test_sizeFieldReportsEveryChange() {
            var f = make(sizeField)
            compare(f.text, "0.0")
            spy(spyA, f, "valueEdited")
            f.text = "12.5"
            compare(spyA.count, 1)
            compare(f.value, "12.5")
            typeInto(f, "3x.5")
            compare(f.text, "3.5")
            compare(f.value, "3.5")
            compare(spyA.count, 4)
        }

        function test_sizeFieldLook() {
            var f = make(sizeField)
            compare(f.background.color, Constants.textBackgroundColor)
            compare(f.background.border.color, Constants.rectBorderColor)
            mouseClick(f, 5, 5)
            compare(f.background.border.color, Constants.hoveredColor)
            var unit = f.background.children[0]
            compare(unit.text, "mm")
            compare(unit.color, Constants.unitColor)
            compare(f.background.width - (unit.x + unit.width), 2)
            verify(f.leftPadding + f.contentWidth <= unit.x || f.text === "")
        }

        // --- looks -------------------------------------------------------

        function test_dialogFieldLook() {
            var f = make(dialogField, { unitChar: "mm" })
            compare(f.background.color, Constants.dialogItemRectBgColor)
            compare(f.background.border.color, Constants.dialogItemRectBgBorderColor)
            compare(f.background.border.width, 1)
            compare(f.color, Constants.textColor)
            compare(f.leftPadding, 10)
            compare(f.topPadding, 6)
            var unit = childWithText(f, "mm")
            verify(unit !== null)
            compare(unit.color, "#999999")
            compare(unit.y + unit.height, f.height - f.bottomPadding)
            verify(f.width - f.rightPadding <= unit.x)
            mouseMove(f, 30, 10)
            tryVerify(function () { return Qt.colorEqual(f.background.border.color, "lightblue") })
            f.enabled = false
            compare(f.opacity, 0.3)
            compare(f.background.opacity, 0.7)
            verify(!Qt.colorEqual(unit.color, "#999999"))
            compare(unit.opacity, 0.3)
        }

        function test_dialogFieldOwnerColours() {
            var f = make(dialogField, { defaultBackgroundColor: "#112233", itemBorderColor: "#445566",
                                        radius: 4, borderW: 2 })
            compare(f.background.color, "#112233")
            compare(f.background.border.color, "#445566")
            compare(f.background.radius, 4)
            compare(f.background.border.width, 2)
        }

        function test_toolTip_data() {
            return [
                { tag: "with text", component: dialogField, tip: "Height of each layer", shown: true },
                { tag: "without text", component: dialogField, tip: "", shown: false },
                { tag: "login with text", component: loginField, tip: "Your e-mail address", shown: true }
            ]
        }
        function test_toolTip(data) {
            var f = make(data.component, { strToolTip: data.tip })
            var tip = toolTipOf(f)
            verify(tip !== null)
            mouseMove(f, 30, 10)
            if (data.shown) {
                tryCompare(tip, "visible", true)
                compare(tip.width, 400)
                compare(tip.delay, 100)
                compare(tip.contentItem.text, data.tip)
                compare(tip.contentItem.font.pixelSize, 14)
                compare(tip.contentItem.background.color, Constants.tooltipBgColor)
                if (data.component === dialogField)
                    compare(tip.height, tip.contentItem.contentHeight + 40)
            } else {
                wait(150) // past the tool tip's delay
                compare(tip.visible, false)
            }
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(tip, "visible", false)
        }

        function test_placeholder() {
            var f = make(dialogField, { placeholderText: "0.00" })
            var p = childWithText(f, "0.00")
            verify(p !== null && p.visible)
            fuzzyCompare(p.color.a, 0.5, 0.01)
            f.text = "1"
            verify(!p.visible)
        }

        // --- BasicLoginTextEdit ------------------------------------------

        function test_loginPaddings_data() {
            return [
                { tag: "bare", head: "", tail: "", left: 16, right: 16 },
                { tag: "head and tail", head: "qrc:/UI/photo/userImg.png", tail: "qrc:/UI/photo/clearBtn.png" }
            ]
        }
        function test_loginPaddings(data) {
            var f = make(loginField, { headImageSrc: data.head, tailImageSrc: data.tail,
                                       hoveredTailImageSrc: data.tail ? "qrc:/UI/photo/clearBtn_d.png" : "" })
            compare(f.topPadding, 8)
            var tail = tailButton(f)
            var head = headImage(f)
            compare(tail.visible, data.tail !== "")
            compare(head.visible, data.head !== "")
            if (data.left !== undefined) {
                compare(f.leftPadding, data.left)
                compare(f.rightPadding, data.right)
                return
            }
            tryCompare(head, "status", Image.Ready)
            verify(head.width > 0)
            compare(f.leftPadding, 16 + head.width)
            compare(head.x, 8)
            compare(f.rightPadding, 16 + tail.width)
            compare(f.width - (tail.x + tail.width), 8)
        }

        function tailButton(f) {
            for (var i = 0; i < f.children.length; ++i)
                if (f.children[i].clicked !== undefined)
                    return f.children[i]
            return null
        }
        function headImage(f) {
            for (var i = 0; i < f.children.length; ++i)
                if (f.children[i].source !== undefined && f.children[i].clicked === undefined)
                    return f.children[i]
            return null
        }

        function test_loginTailButton() {
            var f = make(loginField, { tailImageSrc: "qrc:/UI/photo/showPW.png",
                                       hoveredTailImageSrc: "qrc:/UI/photo/showPW_d.png" })
            spy(spyA, f, "tailBtnClicked")
            var tail = tailButton(f)
            tryVerify(function () { return tail.width > 0 })
            compare(String(tail.contentItem.source), "qrc:/UI/photo/showPW.png")
            mouseMove(tail, tail.width / 2, tail.height / 2)
            tryCompare(tail, "hovered", true)
            compare(String(tail.contentItem.source), "qrc:/UI/photo/showPW_d.png")
            mouseClick(tail, tail.width / 2, tail.height / 2)
            compare(spyA.count, 1)
            verify(!f.activeFocus) // the button does not take the focus from elsewhere
        }

        // --- multi-line and spin-box content ------------------------------

        function test_textAreaLook() {
            var a = make(textArea)
            compare(a.background.color, Constants.itemBackgroundColor)
            compare(a.background.border.color, Constants.dialogItemRectBgBorderColor)
            compare(a.leftPadding, 10)
            compare(a.topPadding, 6)
            compare(a.color, Constants.textColor)
            mouseMove(a, 30, 30)
            tryVerify(function () { return Qt.colorEqual(a.background.border.color, "lightblue") })
            mouseClick(a, 30, 30)
            keyClick("a")
            keyClick(Qt.Key_Return)
            keyClick("b")
            compare(a.text, "a\nb")
        }

        function test_textEditLook() {
            var e = make(textEdit, { text: "Line" })
            compare(e.padding, 10)
            compare(e.color, "#ffffff")
            var plate = e.children[0]
            compare(plate.color, Constants.aboutDiaItemRectBgColor)
            compare(plate.radius, 5)
            compare(plate.width, e.width)
        }

        function test_styledTextInputShowsSpinBoxText() {
            var s = make(spinWithInput)
            compare(s.contentItem.text, "7")
            s.value = 12
            compare(s.contentItem.text, "12")
            var plate = s.contentItem.children[0]
            compare(plate.x, -10)
            compare(plate.width, s.contentItem.width + 10)
            compare(plate.color, Constants.textBackgroundColor)
        }

        function test_themeSwitchRestyles() {
            var f = make(dialogField)
            var other = plyvoTheme === 0 ? 1 : 0
            Constants.currentTheme = other
            compare(f.background.color, Constants.dialogItemRectBgColor)
            compare(f.color, Constants.textColor)
            Constants.currentTheme = plyvoTheme
            compare(f.background.color, Constants.dialogItemRectBgColor)
            compare(f.color, Constants.textColor)
        }
    }
}
