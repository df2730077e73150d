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

    Component { id: styledSlider; StyledSlider { x: 50; y: 50; width: 200; minimumValue: 1; maximumValue: 255 } }
    Component { id: basicSlider; BasicSlider { x: 50; y: 50; width: 200 } }
    Component { id: tabButton; BasicTabButton { x: 50; y: 50; width: 100; height: 30; text: "Basic" } }
    Component {
        id: tabBar
        BasicTabBar {
            x: 50; y: 50; width: 200
            Repeater { model: 10; BasicTabButton { width: 80; text: "Tab " + index } }
        }
    }
    Component {
        id: scrollView
        BasicScrollView {
            x: 50; y: 50; width: 200; height: 150
            property alias content: content
            Rectangle { id: content; implicitWidth: 100; implicitHeight: 100; color: "gray" }
        }
    }
    Component { id: radio; BasicRadioButton { x: 50; y: 50; text: "Lines" } }
    Component { id: groupBox; BasicGroupBox { x: 50; y: 50; width: 200; height: 120; title: "Walls" } }
    Component {
        id: splitView
        BasicSplitView {
            x: 50; y: 50; width: 300; height: 100; splitHandleSpacing: 4
            Rectangle { implicitWidth: 100; color: "red" }
            Rectangle { implicitWidth: 100; color: "blue" }
        }
    }
    Component { id: progress; CusProgressBar { x: 50; y: 50; width: 200 } }

    SignalSpy { id: spy }

    TestCase {
        name: "Containers"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
        }

        function grooveFill(slider) {
            // the style builds the groove in its own item tree: find the blue fill
            var found = null
            function walk(item) {
                for (var i = 0; i < item.children.length && !found; ++i) {
                    var c = item.children[i]
                    if (c.color !== undefined && String(c.color) === "#1e9be2" && c.radius === 3)
                        found = c
                    else
                        walk(c)
                }
            }
            walk(slider)
            return found
        }

        function test_styledSliderFill_data() {
            return [
                { tag: "at the minimum: nothing filled", value: 1, fraction: 0 },
                { tag: "half way", value: 128, fraction: 0.5 },
                { tag: "at the maximum: all filled", value: 255, fraction: 1 }
            ]
        }
        function test_styledSliderFill(data) {
            var s = createTemporaryObject(styledSlider, root, { value: data.value })
            var fill = null
            tryVerify(function() { fill = grooveFill(s); return fill !== null })
            fuzzyCompare(fill.width, fill.parent.width * data.fraction, 1)
            if (data.fraction === 1)
                compare(fill.width, fill.parent.width)
            if (data.fraction === 0)
                compare(fill.width, 0)
        }

        function test_styledSliderDrag() {
            var s = createTemporaryObject(styledSlider, root, { value: 1 })
            spy.target = s; spy.signalName = "valueChanged"
            mousePress(s, 5, s.height / 2)
            mouseMove(s, 100, s.height / 2)
            mouseRelease(s, 100, s.height / 2)
            verify(spy.count > 0)
            verify(s.value > 100 && s.value < 150)
            compare(s.value, Math.round(s.value))
        }

        function test_basicSliderRangeNamesAndHandle() {
            var s = createTemporaryObject(basicSlider, root, { minimumValue: 0, maximumValue: 100, value: 50 })
            compare(s.from, 0)
            compare(s.to, 100)
            compare(String(s.handle.children[0].source), "qrc:/UI/photo/rangSliderPreview.png")
            compare(s.handle.width, 16)
            compare(s.handle.height, 12)
            mouseMove(s.handle, 8, 6)
            tryCompare(s, "hovered", true)
            compare(String(s.handle.children[0].source), "qrc:/UI/photo/rangSliderPreview_d.png")
            s.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(s.value, 51)
        }

        function test_tabButtonBorders_data() {
            return [
                { tag: "top only", l: 0, r: 0, t: 1, b: 0 },
                { tag: "all sides", all: 2, l: 2, r: 2, t: 2, b: 2 },
                { tag: "none", l: 0, r: 0, t: 0, b: 0 }
            ]
        }
        function test_tabButtonBorders(data) {
            var props = data.all !== undefined ? { borderWidth: data.all }
                                                : { lBorderwidth: data.l, rBorderwidth: data.r,
                                                    tBorderwidth: data.t, bBorderwidth: data.b }
            var b = createTemporaryObject(tabButton, root, props)
            var outer = b.background
            var inner = outer.children[0]
            compare(outer.color, Constants.rightPanelRectBgBorderColor)
            compare(inner.x, data.l)
            compare(inner.y, data.t)
            compare(outer.width - inner.x - inner.width, data.r)
            compare(outer.height - inner.y - inner.height, data.b)
        }

        function test_tabButtonColours() {
            var b = createTemporaryObject(tabButton, root)
            compare(b.buttonColor, Constants.tabButtonNormalColor)
            mouseMove(b, 10, 10)
            tryCompare(b, "hovered", true)
            compare(b.buttonColor, Constants.tabButtonSelectColor)
            mouseMove(root, 1, 1)
            b.checked = true
            compare(b.buttonColor, Constants.tabButtonSelectColor)
            compare(b.contentItem.text, "Basic")
            compare(b.font.family, "SimSun")
        }

        function test_tabBarKeepsCurrentTabInView() {
            var bar = createTemporaryObject(tabBar, root)
            var list = bar.contentItem
            compare(list.contentX, 0)
            bar.currentIndex = 5
            // the current tab stays at least 40 px inside the bar
            tryVerify(function() { return 80 * 5 - list.contentX + 80 <= bar.width - 40 + 1 })
            bar.currentIndex = 9
            tryCompare(list, "contentX", 800 - 200)
        }

        function test_scrollBarsAlwaysOn() {
            var v = createTemporaryObject(scrollView, root)
            var vbar = v.ScrollBar.vertical
            var hbar = v.ScrollBar.horizontal
            compare(vbar.policy, ScrollBar.AlwaysOn)
            compare(hbar.policy, ScrollBar.AlwaysOn)
            compare(vbar.width, 10)
            compare(hbar.height, 10)
            compare(vbar.x, v.width - 10)
            verify(vbar.visible && hbar.visible)
            v.vpolicy = ScrollBar.AlwaysOff
            compare(vbar.policy, ScrollBar.AlwaysOff)
        }

        function test_scrollPositionAndSharedActivity() {
            var v = createTemporaryObject(scrollView, root)
            v.content.implicitHeight = 600
            tryVerify(function() { return v.vSize < 1 })
            v.setVScrollBarPosition(0.5)
            compare(v.vPosition, 0.5)
            v.setVScrollBarPosition(0)
            compare(v.vPosition, 0)
            mouseMove(v.ScrollBar.vertical, 5, 20)
            tryCompare(v.ScrollBar.vertical, "active", true)
            tryCompare(v.ScrollBar.horizontal, "active", true)
        }

        function test_radioButton() {
            var r = createTemporaryObject(radio, root)
            compare(r.padding, 6)
            compare(r.indicator.width, 12)
            compare(r.indicator.x, 6)
            compare(r.indicator.color, Constants.radioInfillBgColor)
            compare(r.indicator.children[0].visible, false)
            mouseClick(r)
            compare(r.checked, true)
            compare(r.indicator.children[0].visible, true)
            compare(r.indicator.children[0].color, Constants.radioCheckRadiusColor)
            r.text = ""
            compare(r.indicator.x, r.leftPadding + (r.availableWidth - 12) / 2)
        }

        function test_groupBoxTitle() {
            var g = createTemporaryObject(groupBox, root)
            verify(g.label.height > 0)
            compare(g.topPadding, 10 + g.label.height)
            compare(g.background.y, 0)
            compare(g.background.radius, 5)
            g.title = ""
            compare(g.topPadding, 10)
        }

        function test_splitHandle() {
            var s = createTemporaryObject(splitView, root)
            var left = s.contentChildren[0]
            var right = s.contentChildren[1]
            tryCompare(right, "x", left.width + 4)
        }

        function test_progressText() {
            var p = createTemporaryObject(progress, root, { value: 40 })
            compare(p.contentItem.children[1].text, "40%")
            fuzzyCompare(p.contentItem.children[0].width, p.contentItem.width * 0.4, 0.5)
        }
    }
}
