// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 400
    height: 200

    Component { id: holder; Item { width: 200; height: 48; property alias button: b; SliceExecute { id: b; text: "Start Slice" } } }

    SignalSpy { id: clickSpy; signalName: "sigButtonClicked" }

    TestCase {
        name: "SliceExecute"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_defaults() {
            var h = createTemporaryObject(holder, root)
            var b = h.button
            compare(b.width, 200)
            compare(b.height, 48)
            compare(b.defaultBtnBgColor, "#1e9be2")
            compare(b.hoveredBtnBgColor, "#1eb6e2")
            compare(b.btnTextColor, "#ffffff")
            compare(b.btnRadius, 25)
            compare(b.background.radius, 25)
            compare(b.contentItem.text, "Start Slice")
            compare(b.contentItem.font.pixelSize, 16)
            compare(b.contentItem.font.family, "Microsoft YaHei UI")
            compare(b.contentItem.elide, Text.ElideRight)
        }

        function test_everyClickEmits() {
            var h = createTemporaryObject(holder, root)
            clickSpy.target = h.button
            clickSpy.clear()
            mouseClick(h.button)
            mouseClick(h.button)
            compare(clickSpy.count, 2)
            h.button.enabled = false
            mouseClick(h.button)
            compare(clickSpy.count, 2)
        }

        function test_stateColours_data() {
            return [
                { tag: "normal", enabled: true, hover: false, color: "#1e9be2", opacity: 1 },
                { tag: "hovered", enabled: true, hover: true, color: "#1eb6e2", opacity: 1 },
                { tag: "disabled", enabled: false, hover: false, color: "#787878", opacity: 0.3 },
                { tag: "disabled under the pointer", enabled: false, hover: true, color: "#787878", opacity: 0.3 }
            ]
        }
        function test_stateColours(data) {
            var h = createTemporaryObject(holder, root)
            var b = h.button
            b.enabled = data.enabled
            if (data.hover)
                mouseMove(b, 20, 20)
            tryCompare(b, "hovered", data.hover && data.enabled)
            compare(b.background.color, data.color)
            compare(b.background.opacity, data.opacity)
        }

        function test_hiddenWhileNarrow() {
            var h = createTemporaryObject(holder, root)
            verify(h.button.visible)
            h.width = 10
            verify(!h.button.visible)
            h.width = 11
            verify(h.button.visible)
        }

        function test_sizeAndRadiusSettable() {
            var h = createTemporaryObject(holder, root)
            h.button.width = 120
            h.button.btnRadius = 3
            compare(h.button.width, 120)
            compare(h.button.background.radius, 3)
        }
    }
}
