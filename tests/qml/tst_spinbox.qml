// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: root
    width: 600
    height: 400

    Component { id: leftTool; LeftToolSpinBox { x: 20; y: 20 } }
    Component { id: printControl; Folder.PrintControlSpinBox { x: 20; y: 20 } }
    Component { id: styled; StyledSpinBox { x: 20; y: 20; width: 180; height: 28 } }

    RegularExpressionValidator { id: signedFour; regularExpression: /^[\+\-]?\d{1,5}([.,]\d{0,2})?$/ }

    // Somewhere else to put the keyboard focus.
    TextInput { id: elsewhere; x: 400; y: 300; width: 100; height: 20 }

    SignalSpy { id: editedSpy; signalName: "valueEdited" }
    SignalSpy { id: pressedSpy; signalName: "textPressed" }

    TestCase {
        id: tc
        name: "SpinBox"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            elsewhere.forceActiveFocus()
        }

        function make(component, props) {
            var box = createTemporaryObject(component, root, props || {})
            verify(box !== null)
            editedSpy.target = box
            editedSpy.clear()
            pressedSpy.target = box
            pressedSpy.clear()
            return box
        }

        function clickUp(box) { mouseClick(box, box.width - 8, box.height / 4) }
        function clickDown(box) { mouseClick(box, box.width - 8, box.height * 3 / 4) }
        function wheel(box, up) { mouseWheel(box.contentItem, 5, 5, 0, up ? 120 : -120) }

        // Click into the text (which selects it all) and type over it.
        function typeText(box, text) {
            mouseClick(box.contentItem, 5, box.contentItem.height / 2)
            verify(box.contentItem.activeFocus)
            box.contentItem.selectAll()
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // --- display -----------------------------------------------------

        function test_display_data() {
            return [
                { tag: "two decimals", value: 3.14159, decimals: 2, text: "3.14" },
                { tag: "half up", value: 1.005, decimals: 2, text: "1.01" },
                { tag: "half away from zero", value: -2.5, decimals: 0, text: "-3" },
                { tag: "typed precision", value: 200.5, decimals: 0, text: "201" },
                { tag: "three decimals", value: 0.5, decimals: 3, text: "0.500" },
                { tag: "no grouping", value: 1234.5, decimals: 1, text: "1234.5" },
                { tag: "undefined shows realFrom", value: undefined, decimals: 2, from: 5, text: "5.00" },
                { tag: "text shows realFrom", value: "abc", decimals: 1, from: -3, text: "-3.0" },
                { tag: "object shows realFrom", value: ({}), decimals: 2, from: 0, text: "0.00" },
                { tag: "numeric text", value: "7.25", decimals: 1, text: "7.3" }
            ]
        }
        function test_display(data) {
            var box = make(leftTool, { realFrom: data.from === undefined ? -100 : data.from, realTo: 5000,
                                       decimals: data.decimals, realValue: data.value })
            compare(box.contentItem.text, data.text)
            verify(box.value >= box.from && box.value <= box.to)
            compare(editedSpy.count, 0)
        }

        function test_printControlShowsNaN() {
            var box = make(printControl, { realFrom: 5, realValue: undefined })
            compare(box.contentItem.text, "NaN")
        }

        function test_styledShowsIntegerValue() {
            var box = make(styled, { realFrom: 0, realTo: 10, decimals: 1 })
            box.setRealValue(3.14159)
            compare(box.realValue, 3.14159)
            compare(box.value, 31)
            compare(box.contentItem.text, "3.1")
            box.realValue = 8 // no longer followed after setRealValue
            compare(box.value, 31)
            compare(editedSpy.count, 0)
        }

        // --- programmatic changes ----------------------------------------

        function test_setRealValue_data() {
            return [
                { tag: "pi", component: leftTool, v: 3.14159, real: 3.14, text: "3.14" },
                { tag: "half away", component: leftTool, v: -2.345, real: -2.35, text: "-2.35" },
                { tag: "undefined", component: leftTool, v: undefined, real: NaN, text: "0.00" },
                { tag: "print control", component: printControl, v: 21.999, real: 22, text: "22.00" }
            ]
        }
        function test_setRealValue(data) {
            var box = make(data.component, { realFrom: -10, realTo: 100, orgValue: 42 })
            if (data.component === leftTool)
                box.realFrom = 0
            box.setRealValue(data.v)
            if (isNaN(data.real))
                verify(isNaN(Number(box.realValue)))
            else
                compare(Number(box.realValue), data.real)
            compare(box.contentItem.text, data.text)
            compare(box.orgValue, 42)
            compare(editedSpy.count, 0)
        }

        function test_assigningNeverEmits_data() {
            return [
                { tag: "left tool", component: leftTool },
                { tag: "print control", component: printControl },
                { tag: "styled", component: styled }
            ]
        }
        function test_assigningNeverEmits(data) {
            var box = make(data.component, { realFrom: 0, realTo: 100 })
            box.realValue = 12.5
            box.realValue = "x"
            box.realValue = null
            box.realValue = 50
            box.decimals = 0
            box.realTo = 20
            compare(box.value, 20)
            compare(editedSpy.count, 0)
        }

        // --- steps -------------------------------------------------------

        function test_indicatorSteps_data() {
            return [
                { tag: "up to the bound", start: 99.5, up: true, expect: 100, org: 99.5 },
                { tag: "down to the bound", start: 0.5, up: false, expect: 0, org: 0.5 },
                { tag: "inexact product", start: 0.29, up: true, expect: 1.29, org: 0.29 },
                { tag: "plain step", start: 10, up: false, expect: 9, org: 10 }
            ]
        }
        function test_indicatorSteps(data) {
            var box = make(leftTool, { realValue: data.start })
            if (data.up) clickUp(box); else clickDown(box)
            compare(editedSpy.count, 1)
            compare(box.realValue, data.expect)
            compare(box.orgValue, data.org)
            verify(box.activeFocus)
        }

        function test_indicatorAtBoundEmitsNothing_data() {
            return [
                { tag: "up at realTo", value: 100, up: true },
                { tag: "down at realFrom", value: 0, up: false }
            ]
        }
        function test_indicatorAtBoundEmitsNothing(data) {
            var box = make(leftTool, { realValue: data.value })
            if (data.up) clickUp(box); else clickDown(box)
            compare(editedSpy.count, 0)
            compare(box.realValue, data.value)
        }

        function test_keySteps() {
            var box = make(leftTool, { realValue: 5, realStepSize: 0.5 })
            mouseClick(box.contentItem, 5, 5)
            keyClick(Qt.Key_Up)
            compare(box.realValue, 5.5)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(box.realValue, 4.5)
            compare(box.orgValue, 5)
            compare(editedSpy.count, 3)
            compare(box.contentItem.text, "4.50")
        }

        function test_variantStepsTakeNoFocus_data() {
            return [
                { tag: "print control", component: printControl, },
                { tag: "styled", component: styled, }
            ]
        }
        function test_variantStepsTakeNoFocus(data) {
            var box = make(data.component, { realFrom: 0, realTo: 10 })
            box.setRealValue(5)
            clickUp(box)
            compare(box.realValue, 6)
            compare(box.orgValue, 5)
            compare(editedSpy.count, 1)
            verify(!box.activeFocus)
            verify(elsewhere.activeFocus)
        }

        // --- wheel -------------------------------------------------------

        function test_wheel_data() {
            return [
                { tag: "up", component: leftTool, start: 10, up: true, expect: 11, org: 10 },
                { tag: "down", component: leftTool, start: 10, up: false, expect: 9, org: 10 },
                { tag: "up at the bound", component: leftTool, start: 100, up: true, expect: 100, org: 100 },
                { tag: "up to the bound", component: leftTool, start: 99.5, up: true, expect: 100, org: 99.5 },
                { tag: "styled up", component: styled, start: 10, up: true, expect: 11, org: 10 },
                { tag: "styled down at the bound", component: styled, start: 0, up: false, expect: 0, org: 0 },
                { tag: "print up", component: printControl, start: 10, up: true, expect: 11, org: 11 },
                { tag: "print up at realTo", component: printControl, start: 100, up: true, expect: 100, org: 100 },
                { tag: "print up past realTo", component: printControl, start: 99.5, up: true, expect: 99.5, org: 99.5 },
                { tag: "print down at realFrom", component: printControl, start: 0, up: false, expect: 0, org: 0 }
            ]
        }
        function test_wheel(data) {
            var box = make(data.component, { realValue: data.start })
            wheel(box, data.up)
            compare(editedSpy.count, 1)
            compare(box.realValue, data.expect)
            compare(box.orgValue, data.org)
            verify(!box.contentItem.activeFocus) // the wheel works without focus
        }

        function test_wheelDisabled() {
            var box = make(leftTool, { realValue: 10, wheelEnable: false })
            wheel(box, true)
            compare(editedSpy.count, 0)
            compare(box.realValue, 10)
        }

        // --- mouse on the text -------------------------------------------

        function test_clickOnText_data() {
            return [
                { tag: "wheel enabled", component: leftTool, wheelEnable: true, pressed: 1 },
                { tag: "wheel disabled", component: leftTool, wheelEnable: false, pressed: 0 },
                { tag: "styled", component: styled, pressed: 1 }
            ]
        }
        function test_clickOnText(data) {
            var props = { realValue: 12.5 }
            if (data.wheelEnable !== undefined)
                props.wheelEnable = data.wheelEnable
            var box = make(data.component, props)
            mouseClick(box.contentItem, 3, box.contentItem.height / 2)
            verify(box.contentItem.activeFocus)
            compare(pressedSpy.count, data.pressed)
            compare(box.contentItem.selectedText, data.pressed ? box.contentItem.text : "")
            compare(editedSpy.count, 0)
        }

        // --- text commits ------------------------------------------------

        function test_returnCommit_data() {
            return [
                { tag: "within range", typed: "12.5", expect: 12.5, text: "12.50" },
                { tag: "comma", typed: "12,5", expect: 12.5, text: "12.50" },
                { tag: "above realTo", typed: "12345", validator: true, expect: 9999, text: "9999.00" },
                { tag: "below realFrom", typed: "-12345", validator: true, expect: -9999, text: "-9999.00" },
                { tag: "same value", typed: "1", expect: 1, text: "1.00" }
            ]
        }
        function test_returnCommit(data) {
            var box = make(leftTool, { realFrom: -9999, realTo: 9999 })
            if (data.validator)
                box.textValidator = signedFour
            typeText(box, data.typed)
            keyClick(Qt.Key_Return)
            compare(editedSpy.count, 1)
            compare(box.realValue, data.expect)
            compare(box.orgValue, data.expect)
            compare(box.contentItem.text, data.text)
            elsewhere.forceActiveFocus()
            compare(editedSpy.count, 1)
        }

        function test_returnWithoutNumberCommitsNothing() {
            var box = make(leftTool, { realFrom: -9999, realTo: 9999, textValidator: null })
            typeText(box, "1x")
            keyClick(Qt.Key_Enter)
            elsewhere.forceActiveFocus()
            compare(editedSpy.count, 0)
            compare(box.realValue, 1)
            compare(box.contentItem.text, "1.00")
        }

        function test_typedPrecisionKept() {
            var box = make(leftTool, { decimals: 0, realTo: 1000 })
            typeText(box, "200.5")
            keyClick(Qt.Key_Return)
            compare(box.realValue, 200.5)
            compare(box.contentItem.text, "201")
        }

        function test_focusLossCommit_data() {
            return [
                { tag: "new value", typed: "12.5", count: 1, expect: 12.5 },
                { tag: "clamped", typed: "250", count: 1, expect: 100 },
                { tag: "equals orgValue", typed: "1", count: 0, expect: 1 },
                { tag: "unfinished text", typed: "12.", count: 0, expect: 1 }
            ]
        }
        function test_focusLossCommit(data) {
            var box = make(leftTool)
            typeText(box, data.typed)
            elsewhere.forceActiveFocus()
            compare(editedSpy.count, data.count)
            compare(box.realValue, data.expect)
            compare(box.contentItem.text, Number(data.expect).toFixed(2))
        }

        function test_focusLossAfterStepReportsAgain() {
            var box = make(leftTool, { realValue: 3 })
            mouseClick(box.contentItem, 5, 5)
            keyClick(Qt.Key_Up)
            compare(editedSpy.count, 1)
            elsewhere.forceActiveFocus()
            compare(editedSpy.count, 2)
            compare(box.realValue, 4)
            compare(box.orgValue, 4)
        }

        // After a programmatic change orgValue still holds the old value: an
        // entry equal to it differs from what the field showed and must reach
        // the owner.
        function test_focusLossAfterProgrammaticChange() {
            var box = make(leftTool)
            box.setRealValue(5)
            typeText(box, "1")
            elsewhere.forceActiveFocus()
            compare(editedSpy.count, 1)
            compare(box.realValue, 1)
            compare(box.contentItem.text, "1.00")
        }

        function test_validatorRefusesInput_data() {
            return [
                { tag: "letters", typed: "abc", text: "1.00" },
                { tag: "sign", typed: "-5", text: "5" },
                { tag: "fifth digit", typed: "12345", text: "1234" },
                { tag: "third decimal", typed: "1.234", text: "1.23" },
                { tag: "comma", typed: "1,5", text: "1,5" }
            ]
        }
        function test_validatorRefusesInput(data) {
            var box = make(leftTool, { realTo: 10000 })
            typeText(box, data.typed)
            compare(box.contentItem.text, data.text)
        }

        function test_printControlCommits() {
            var box = make(printControl, { realFrom: 0, realTo: 300, decimals: 0 })
            typeText(box, "215")
            keyClick(Qt.Key_Return)
            compare(box.realValue, 215)
            compare(editedSpy.count, 1)
            typeText(box, "400") // above the validator's top: not acceptable
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(box.realValue, 215)
            compare(editedSpy.count, 1)
            compare(box.contentItem.text, "215")
        }

        function test_styledCommit_data() {
            return [
                { tag: "accepted", typed: "7.5", count: 1, expect: 7.5, org: 2 },
                { tag: "below realFrom", typed: "0.5", count: 0, expect: 2, org: 0 },
                { tag: "above realTo", typed: "50", count: 1, expect: 10, org: 2 },
                { tag: "empty", typed: "", count: 0, expect: 2, org: 0 }
            ]
        }
        function test_styledCommit(data) {
            var box = make(styled, { realFrom: 1, realTo: 10 })
            box.textObj.validator = null // the owner's own validator admits anything
            box.setRealValue(2)
            typeText(box, data.typed)
            if (data.typed === "")
                keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Return)
            compare(editedSpy.count, data.count)
            compare(box.realValue, data.expect)
            compare(box.orgValue, data.org)
            compare(box.value, Math.round(data.expect * 100))
        }

        // --- look --------------------------------------------------------

        function test_look_data() {
            return [
                { tag: "left tool", component: leftTool, indicator: 16, unitRight: 20 },
                { tag: "print control", component: printControl, indicator: 16, unitRight: 20 },
                { tag: "styled", component: styled, indicator: 25, unitRight: 34 }
            ]
        }
        function test_look(data) {
            var box = make(data.component, { unitchar: "mm" })
            compare(box.background.color, Constants.dialogItemRectBgColor)
            compare(box.background.border.color, Constants.dialogItemRectBgBorderColor)
            compare(box.up.indicator.width, data.indicator)
            compare(box.up.indicator.color, Constants.cmbIndicatorRectColor_basic)
            compare(box.up.indicator.x + box.up.indicator.width, box.width - 1)
            compare(box.down.indicator.y, box.height / 2)
            compare(box.contentItem.x, 10)
            var unit = findUnit(box)
            compare(unit.text, "mm")
            compare(unit.color, "#999999")
            compare(box.width - (unit.x + unit.width), data.unitRight)
            verify(box.contentItem.x + box.contentItem.width <= unit.x)
            compare(box.up.indicator.children[0].source, Qt.resolvedUrl("qrc:/UI/photo/upBtn.png"))
            mouseMove(box, box.width - 8, box.height / 4)
            tryVerify(function () { return Qt.colorEqual(box.background.border.color, "lightblue") })
            compare(box.up.indicator.children[0].source, Qt.resolvedUrl("qrc:/UI/photo/upBtn_d.png"))
            box.unitchar = ""
            verify(!unit.visible)
            box.enabled = false
            compare(box.opacity, 0.3)
        }

        function findUnit(box) {
            for (var i = 0; i < box.children.length; ++i)
                if (box.children[i].text === box.unitchar && box.children[i] !== box.contentItem)
                    return box.children[i]
            return null
        }

        function test_themeSwitchRestyles() {
            var box = make(leftTool)
            var other = plyvoTheme === 0 ? 1 : 0
            Constants.currentTheme = other
            compare(box.background.color, Constants.dialogItemRectBgColor)
            compare(box.contentItem.color, Constants.textColor)
            Constants.currentTheme = plyvoTheme
            compare(box.background.color, Constants.dialogItemRectBgColor)
            compare(box.up.indicator.color, Constants.cmbIndicatorRectColor_basic)
        }
    }
}
