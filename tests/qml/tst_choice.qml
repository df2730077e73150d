// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 600
    height: 500

    Component { id: combo; BasicCombobox { x: 50; y: 50; keyStr: "layer_height" } }
    Component { id: areaCombo; BasicAreaCodeCombobox { x: 50; y: 50; width: 200 } }
    Component { id: checkBox; StyleCheckBox { x: 50; y: 50; text: "Enable support"; keyStr: "support_enable" } }

    SignalSpy { id: spy }
    SignalSpy { id: spy2 }

    function rows(n) {
        var r = []
        for (var i = 0; i < n; ++i)
            r.push("row " + i)
        return r
    }

    TestCase {
        name: "Choice"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
            spy2.clear()
        }

        function openList(box) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            return box.popup.contentItem
        }

        function test_listHeightAndScrollBar_data() {
            return [
                { tag: "no model: one row", model: undefined, height: 25, bar: false },
                { tag: "four rows", model: rows(4), height: 100, bar: false },
                { tag: "five rows", model: rows(5), height: 125, bar: false },
                { tag: "six rows", model: rows(6), height: 125, bar: true },
                { tag: "twenty rows", model: rows(20), height: 125, bar: true }
            ]
        }
        function test_listHeightAndScrollBar(data) {
            var box = createTemporaryObject(combo, root, data.model === undefined ? {} : { model: data.model })
            var list = openList(box)
            compare(box.popup.height, data.height)
            compare(box.popup.width, box.width)
            compare(box.popup.y, box.height)
            compare(list.ScrollBar.vertical.visible, data.bar)
            if (data.bar)
                compare(list.ScrollBar.vertical.width, 10)
            box.popup.close()
        }

        function test_wheelAndKeysScrollTheList() {
            var box = createTemporaryObject(combo, root, { model: rows(20) })
            var list = openList(box)
            compare(list.contentY, 0)
            mouseWheel(list, 20, 20, 0, -120)
            tryVerify(function() { return list.contentY > 0 })
            box.popup.close()
            box.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(box.currentIndex, 1)
        }

        function test_findTranslate_data() {
            return [
                { tag: "high", key: "high", shown: "High quality" },
                { tag: "middle", key: "middle", shown: "Middle quality" },
                { tag: "low", key: "low", shown: "Low quality" },
                { tag: "best", key: "best", shown: "Best quality" },
                { tag: "other key", key: "fine", shown: "fine" },
                { tag: "empty", key: "", shown: "" }
            ]
        }
        function test_findTranslate(data) {
            var box = createTemporaryObject(combo, root, { model: [data.key, "other"] })
            compare(box.findTranslate(data.key), data.shown)
            compare(box.contentItem.text, data.shown)
            var list = openList(box)
            compare(list.itemAtIndex(0).contentItem.text, data.shown)
            box.popup.close()
        }

        function test_textRole_data() {
            return [
                { tag: "array of objects", model: [{ name: "PLA" }, { name: "PETG" }] },
                { tag: "list model", model: "listModel" }
            ]
        }
        function test_textRole(data) {
            var model = data.model
            if (model === "listModel") {
                model = Qt.createQmlObject('import QtQml.Models 2.15; ListModel { ListElement { name: "PLA"; t: 1 }'
                                           + ' ListElement { name: "PETG"; t: 2 } }', root)
            }
            var box = createTemporaryObject(combo, root, { textRole: "name", model: model })
            compare(box.contentItem.text, "PLA")
            var list = openList(box)
            compare(list.itemAtIndex(1).contentItem.text, "PETG")
            box.popup.close()
        }

        function test_indexChangeCarriesKey() {
            var box = createTemporaryObject(combo, root, { model: ["high", "middle", "low"] })
            spy.target = box; spy.signalName = "comboBoxIndexChanged"
            box.currentIndex = 2 // the owner's change is reported too
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "layer_height")
            compare(spy.signalArguments[0][1], 2)
            var list = openList(box)
            mouseClick(list.itemAtIndex(1))
            compare(spy.count, 2)
            compare(spy.signalArguments[1][1], 1)
            compare(box.contentItem.text, "Middle quality")
        }

        function test_closedBoxLook() {
            var box = createTemporaryObject(combo, root, { model: rows(2) })
            compare(box.width, 220)
            compare(box.height, 28)
            compare(box.background.border.color, Constants.dialogItemRectBgBorderColor)
            compare(box.background.color, Constants.dialogItemRectBgColor)
            compare(box.indicator.width, 27)
            compare(box.indicator.height, 26)
            compare(box.indicator.color, Constants.cmbIndicatorRectColor_basic)
            compare(box.indicator.children[0].visible, true)
            // the text runs from 10 px in to one indicator width (plus spacing) before the indicator
            var text = box.contentItem
            compare(text.x, 10)
            compare(text.x + text.width - text.rightPadding,
                    box.indicator.x - box.indicator.width - box.spacing)
            mouseMove(box, 20, 10)
            tryCompare(box, "hovered", true)
            compare(String(box.background.border.color), "#1e9be2")
            verify(box.background.color !== Constants.dialogItemRectBgColor)
            mousePress(box, 20, 10)
            compare(String(box.contentItem.color), "#17a81a")
            compare(box.indicator.color, Constants.cmbIndicatorRectColor_pressed_basic)
            mouseRelease(box, 20, 10)
            box.popup.close()
            box.enabled = false
            compare(box.opacity, 0.7)
            compare(box.indicator.children[0].opacity, 0.3)
            box.width = 20
            compare(box.indicator.children[0].visible, false)
        }

        function test_areaCodeRows_data() {
            return [
                { tag: "array", model: [{ key: "1", modelData: "United States" }, { key: "86", modelData: "China" }] },
                { tag: "list model", model: "listModel" }
            ]
        }
        function test_areaCodeRows(data) {
            var model = data.model
            if (model === "listModel")
                model = Qt.createQmlObject('import QtQml.Models 2.15; ListModel {'
                    + ' ListElement { key: "1"; modelData: "United States" }'
                    + ' ListElement { key: "86"; modelData: "China" } }', root)
            var box = createTemporaryObject(areaCombo, root, { model: model })
            spy.target = box; spy.signalName = "comboBoxIndexChanged"
            box.displayText = "+1"
            compare(box.contentItem.children[1].text, "+1")
            var list = openList(box)
            var row = list.itemAtIndex(1).contentItem
            compare(row.children[0].text, "86")
            compare(row.children[0].width, 40)
            compare(row.children[1].text, "China")
            compare(row.children[1].horizontalAlignment, Text.AlignRight)
            compare(row.children[1].width, 200 - 40 - 25)
            mouseClick(list.itemAtIndex(1))
            compare(spy.count, 1)
            compare(spy.signalArguments[0][1], 1)
            verify(!box.hasOwnProperty("itemBorderColor_H"))
            compare(box.findTranslate("best"), "best")
            compare(box.findTranslate("low"), "Low quality")
        }

        function test_checkBoxSignals_data() {
            return [
                { tag: "user click", user: true, clicked: 1, value: "true" },
                { tag: "owner change", user: false, clicked: 0, value: "true" }
            ]
        }
        function test_checkBoxSignals(data) {
            var box = createTemporaryObject(checkBox, root)
            spy.target = box; spy.signalName = "styleCheckClicked"
            spy2.target = box; spy2.signalName = "styleCheckedChanged"
            if (data.user)
                mouseClick(box, 8, box.height / 2)
            else
                box.checked = true
            compare(box.checked, true)
            compare(spy.count, data.clicked)
            compare(spy2.count, 1)
            compare(spy2.signalArguments[0][0], "support_enable")
            compare(spy2.signalArguments[0][1], data.value)
            verify(typeof spy2.signalArguments[0][1] === "string")
            if (data.user) {
                compare(spy.signalArguments[0][0], "support_enable")
                compare(spy.signalArguments[0][1], "true")
                mouseClick(box, 8, box.height / 2)
                compare(spy.signalArguments[1][1], "false")
                compare(spy2.signalArguments[1][1], "false")
            }
        }

        function test_checkBoxToolTip() {
            var box = createTemporaryObject(checkBox, root, { strToolTip: "Print supports under overhangs" })
            var tip = null
            for (var i = 0; i < box.data.length; ++i)
                if (box.data[i].hasOwnProperty("delay"))
                    tip = box.data[i]
            verify(tip)
            mouseMove(box, 8, box.height / 2)
            tryCompare(tip, "opened", true)
            compare(tip.width, 400)
        }
    }
}
