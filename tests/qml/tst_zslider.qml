// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 300
    height: 500

    Component { id: sliderComponent; ZSliderPreview { x: 150; y: 20 } }

    SignalSpy { id: firstSpy; signalName: "sliderFirstValueChanged" }
    SignalSpy { id: secondSpy; signalName: "sliderSecondValueChanged" }
    SignalSpy { id: maxSpy; signalName: "sliderMaxChanged" }

    TestCase {
        name: "ZSlider"
        when: windowShown

        function make() {
            var s = createTemporaryObject(sliderComponent, root)
            firstSpy.target = s; firstSpy.clear()
            secondSpy.target = s; secondSpy.clear()
            maxSpy.target = s; maxSpy.clear()
            return s
        }
        function handleCentre(s, handle) {
            var h = handle.handle
            return h.mapToItem(s.rangeSlider, h.width / 2, h.height / 2)
        }

        function test_defaults() {
            var s = make()
            compare(s.width, 50)
            compare(s.height, 400)
            compare(s.myRealFrom, 0)
            compare(s.myRealTo, 100)
            compare(s.mySecond.value, 100)
            compare(s.myFirst.value, 0)
            compare(s.rangeSlider.orientation, Qt.Vertical)
            compare(String(s.rangeSlider.mysource), String(Constants.sliderBtnimg))
        }

        function test_programmaticChangesDoNotEmit() {
            var s = make()
            s.mySecond.value = 40
            s.myFirst.value = 10
            compare(firstSpy.count, 0)
            compare(secondSpy.count, 0)
            s.myRealTo = 120
            compare(maxSpy.count, 1)
        }

        function test_dragUpperHandleEmitsAndShowsLabel() {
            var s = make()
            var r = s.rangeSlider
            var p = handleCentre(s, s.mySecond)
            mousePress(r, p.x, p.y)
            var label = findChild(r, "secondLabel")
            tryCompare(label, "visible", true)
            mouseMove(r, p.x, p.y + 100)
            mouseMove(r, p.x, p.y + 200)
            verify(secondSpy.count > 0)
            var v = s.mySecond.value
            compare(secondSpy.signalArguments[secondSpy.count - 1][0], v)
            compare(label.text, "Z: " + v.toFixed(1))
            mouseRelease(r, p.x, p.y + 200)
            tryCompare(label, "visible", false)
            compare(firstSpy.count, 0)
            verify(v < 100)
        }

        function test_dragLowerHandle() {
            var s = make()
            var r = s.rangeSlider
            var p = handleCentre(s, s.myFirst)
            mousePress(r, p.x, p.y)
            mouseMove(r, p.x, p.y - 100)
            mouseRelease(r, p.x, p.y - 100)
            verify(firstSpy.count > 0)
            verify(s.myFirst.value > 0)
            compare(secondSpy.count, 0)
        }

        function test_coversOutsideTheRange() {
            var s = make()
            s.mySecond.value = 75
            s.myFirst.value = 25
            var above = findChild(s.rangeSlider, "coverAbove")
            var below = findChild(s.rangeSlider, "coverBelow")
            var bar = findChild(s.rangeSlider, "rangeBar")
            fuzzyCompare(above.height, bar.height * 0.25, 0.5)
            fuzzyCompare(below.height, bar.height * 0.25, 0.5)
            compare(above.color, Constants.sliderBottomColor)
        }
    }
}
