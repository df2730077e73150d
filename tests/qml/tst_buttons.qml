// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 600
    height: 400

    Component { id: basicButton; BasicButton { width: 100; height: 32; text: "Apply" } }
    Component { id: styledLabel; StyledLabel { width: 120; height: 24; text: "Layer height" } }

    SignalSpy { id: clickSpy }
    SignalSpy { id: keySpy }

    TestCase {
        name: "Buttons"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_basicButtonClick_data() {
            return [
                { tag: "no key", key: "", plain: 1, keyed: 0 },
                { tag: "key", key: "infill", plain: 0, keyed: 1 }
            ]
        }
        function test_basicButtonClick(data) {
            var b = createTemporaryObject(basicButton, root, { keyStr: data.key })
            clickSpy.target = b; clickSpy.signalName = "sigButtonClicked"; clickSpy.clear()
            keySpy.target = b; keySpy.signalName = "sigButtonClickedWithKey"; keySpy.clear()
            mouseClick(b)
            compare(clickSpy.count, data.plain)
            compare(keySpy.count, data.keyed)
            if (data.keyed)
                compare(keySpy.signalArguments[0][0], data.key)
        }

        function test_basicButtonIgnoresRightAndDraggedOffClicks() {
            var b = createTemporaryObject(basicButton, root)
            clickSpy.target = b; clickSpy.signalName = "sigButtonClicked"; clickSpy.clear()
            mouseClick(b, 10, 10, Qt.RightButton)
            mousePress(b, 10, 10)
            mouseMove(b, 300, 300)
            mouseRelease(b, 300, 300)
            compare(clickSpy.count, 0)
            b.enabled = false
            mouseClick(b)
            compare(clickSpy.count, 0)
        }

        function background(b) { return b.children[0].background }

        function test_basicButtonColours_data() {
            return [
                { tag: "normal", selected: false, hover: false, list: false,
                  fill: "buttonColor", border: "rectBorderColor" },
                { tag: "hovered", selected: false, hover: true, list: false,
                  fill: "hoveredColor", border: "hoveredColor" },
                { tag: "selected", selected: true, hover: false, list: false,
                  fill: "selectionColor", border: "rectBorderColor" },
                { tag: "selected and hovered", selected: true, hover: true, list: false,
                  fill: "selectionColor", border: "hoveredColor" },
                { tag: "list button", selected: false, hover: false, list: true,
                  fill: "dialogContentBgColor", border: "rectBorderColor" },
                { tag: "list button hovered", selected: false, hover: true, list: true,
                  fill: "typeBtnHoveredColor", border: "typeBtnHoveredColor" }
            ]
        }
        function test_basicButtonColours(data) {
            var b = createTemporaryObject(basicButton, root, { btnSelected: data.selected, isListBtn: data.list })
            if (data.hover)
                mouseMove(b, 20, 16)
            tryCompare(b, "hovered", data.hover)
            compare(background(b).color, Constants[data.fill])
            compare(background(b).border.color, Constants[data.border])
            compare(background(b).radius, 14)
        }

        function test_basicButtonDisabledLook() {
            var b = createTemporaryObject(basicButton, root)
            compare(background(b).opacity, 1)
            compare(b.btnTextColor, Constants.textColor)
            b.enabled = false
            compare(background(b).opacity, 0.3)
            compare(b.btnTextColor, Constants.textColor_disabled)
            compare(b.btnText.opacity, 1)
        }

        function test_basicButtonCaption() {
            var b = createTemporaryObject(basicButton, root, { textBold: true, pixSize: 16 })
            compare(b.btnText.text, "Apply")
            compare(b.btnText.font.bold, true)
            compare(b.btnText.font.pixelSize, 16)
            compare(b.btnText.elide, Text.ElideRight)
        }

        function test_basicButtonCaptionWidthFromCaller_data() {
            return [
                { tag: "wider button", width: 160 },
                { tag: "narrower button", width: 60 }
            ]
        }
        function test_basicButtonCaptionWidthFromCaller(data) {
            var b = createTemporaryObject(basicButton, root, { text: "A long category name" })
            b.btnText.width = 40
            b.width = data.width
            compare(b.btnText.width, 40)
            // still centred in the button, and elided to the given width
            compare(b.btnText.mapToItem(b, 0, 0).x, (data.width - 40) / 2)
            verify(b.btnText.truncated)
        }

        function test_themeSwitchRestyles() {
            var b = createTemporaryObject(basicButton, root)
            var old = Constants.currentTheme
            Constants.currentTheme = old === 0 ? 1 : 0
            compare(background(b).color, Constants.buttonColor)
            compare(b.btnTextColor, Constants.textColor)
            Constants.currentTheme = old
            compare(background(b).color, Constants.buttonColor)
        }

        function test_styledLabelColours() {
            var l = createTemporaryObject(styledLabel, root)
            compare(l.color, Constants.textColor)
            compare(l.font.family, Constants.labelFontFamily)
            compare(l.font.pixelSize, 12)
            l.enabled = false
            compare(l.color, Constants.disabledTextColor)
        }

        function test_styledLabelToolTip_data() {
            return [
                { tag: "at the top: below the label", y: 0, tip: "Height of one printed layer", shown: true },
                { tag: "lower down: above the label", y: 300, tip: "Height of one printed layer", shown: true },
                { tag: "empty", y: 0, tip: "", shown: false },
                { tag: "undefined", y: 0, tip: undefined, shown: false }
            ]
        }
        function test_styledLabelToolTip(data) {
            var l = createTemporaryObject(styledLabel, root, { y: data.y, strToolTip: data.tip })
            var tip = findToolTip(l)
            verify(tip)
            mouseMove(l, 10, 10)
            tryCompare(l, "hovered", true)
            if (data.shown) {
                tryCompare(tip, "opened", true)
                compare(tip.width, 400)
                compare(tip.contentItem.text, data.tip)
                compare(tip.contentItem.font.pixelSize, 14)
                verify(tip.height > 40)
                // never over the label, or it would steal the hover
                verify(tip.y + tip.height <= 0 || tip.y >= l.height)
                wait(200)
                verify(tip.opened)
                mouseMove(root, root.width - 1, root.height - 1)
                tryCompare(tip, "opened", false)
            } else {
                wait(150) // longer than the tool tip's delay: nothing may open
                compare(tip.opened, false)
            }
        }

        function findToolTip(item) {
            for (var i = 0; i < item.data.length; ++i)
                if (item.data[i].hasOwnProperty("delay") && item.data[i].hasOwnProperty("timeout"))
                    return item.data[i]
            return null
        }
    }
}
