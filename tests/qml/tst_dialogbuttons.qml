// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 600
    height: 400

    Component { id: dialogButton; BasicDialogButton { x: 100; y: 100; width: 120; height: 32 } }
    Component { id: comButton; BasicComButton { x: 100; y: 100; width: 120; height: 32 } }

    SignalSpy { id: spy; signalName: "sigButtonClicked" }

    TestCase {
        name: "DialogButtons"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
        }

        function test_busyAnimation_data() {
            return [
                { tag: "animated: disabled until the owner ends it", animated: true, keepEnabled: false,
                  enabledAfterClick: false, busy: true },
                { tag: "animated, kept enabled", animated: true, keepEnabled: true,
                  enabledAfterClick: true, busy: true },
                { tag: "not animated", animated: false, keepEnabled: false,
                  enabledAfterClick: true, busy: false }
            ]
        }
        function test_busyAnimation(data) {
            var b = createTemporaryObject(dialogButton, root, {
                text: "Upload", isAnimatedImage: data.animated, idAnimatedEnbale: data.keepEnabled,
                enabledIconSource: "qrc:/UI/photo/closeBtn.png" })
            spy.target = b
            mouseClick(b)
            compare(spy.count, 1)
            compare(b.enabled, data.enabledAfterClick)
            compare(b.animationShown, data.busy)
            mouseClick(b)
            compare(spy.count, data.enabledAfterClick ? 2 : 1)
            b.setAnimatedImageStatus(false)
            compare(b.enabled, true)
            compare(b.animationShown, false)
        }

        function icon(b) { return b.contentItem.children[0] }
        function caption(b) { return b.contentItem.children[2] }

        function test_iconAndCaptionCentring_data() {
            return [
                { tag: "icon only: icon centred", text: "", icon: "qrc:/UI/photo/closeBtn.png" },
                { tag: "caption only: caption centred", text: "OK", icon: "" },
                { tag: "both: centred as a pair", text: "OK", icon: "qrc:/UI/photo/closeBtn.png" }
            ]
        }
        function test_iconAndCaptionCentring(data) {
            var b = createTemporaryObject(dialogButton, root, { text: data.text, pressedIconSource: data.icon })
            compare(icon(b).visible, data.icon !== "")
            if (data.icon !== "")
                compare(icon(b).anchors.horizontalCenterOffset, data.text !== "" ? -(caption(b).width + 4) / 2 : 0)
            if (data.text !== "")
                compare(caption(b).anchors.horizontalCenterOffset, data.icon !== "" ? (24 + 4) / 2 : 0)
        }

        function test_iconFollowsSelection() {
            var b = createTemporaryObject(dialogButton, root, {
                enabledIconSource: "qrc:/UI/photo/closeBtn_d.png", pressedIconSource: "qrc:/UI/photo/closeBtn.png" })
            compare(String(icon(b).source), "qrc:/UI/photo/closeBtn.png")
            b.bottonSelected = true
            compare(String(icon(b).source), "qrc:/UI/photo/closeBtn_d.png")
            compare(b.background.color, Constants.selectionColor)
        }

        function tooltipOf(b) {
            for (var i = 0; i < b.data.length; ++i)
                if (b.data[i].hasOwnProperty("timeout"))
                    return b.data[i]
            return null
        }

        function test_toolTip_data() {
            return [
                { tag: "with text", tip: "Refresh the list", opens: true },
                { tag: "empty", tip: "", opens: false }
            ]
        }
        function test_toolTip(data) {
            var b = createTemporaryObject(dialogButton, root, { text: "Go", strTooptip: data.tip })
            var tip = tooltipOf(b)
            verify(tip)
            compare(tip.height, 20)
            if (data.opens)
                verify(tip.width > 10)
            else
                compare(tip.width, 0)
            mouseMove(b, 10, 10)
            tryCompare(b, "btnHovred", true)
            if (data.opens) {
                tryCompare(tip, "opened", true)
                compare(tip.y, -tip.height - 3)
                compare(tip.x, (b.width - tip.width) / 2)
            } else {
                wait(150) // past the tool tip's delay
                compare(tip.opened, false)
            }
        }

        function test_borderDoesNotFollowHover() {
            var b = createTemporaryObject(dialogButton, root, { text: "Go" })
            mouseMove(b, 10, 10)
            tryCompare(b, "btnHovred", true)
            compare(b.background.color, Constants.hoveredColor)
            compare(b.background.border.color, Constants.rectBorderColor)
            b.enabled = false
            compare(b.background.opacity, 0.3)
        }

        function test_comButton() {
            var b = createTemporaryObject(comButton, root, { text: "Next" })
            spy.target = b
            var inner = b.children[0]
            compare(inner.text, "Next")
            compare(inner.background.radius, 6)
            compare(inner.background.border.width, 1)
            verify(!b.hasOwnProperty("setAnimatedImageStatus"))
            verify(!b.hasOwnProperty("btnBorderW"))
            mouseClick(b)
            compare(spy.count, 1)
            mouseMove(b, 10, 10)
            tryCompare(b, "btnHovred", true)
        }
    }
}
