// SPDX-License-Identifier: MIT
// The "Adjustment" rows: jog steps and their limits, the Z direction of
// reverse-Z printers, homing, the fan and position reports.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 500
    height: 400

    Component { id: motionComponent; PrintControlMotion { deviceId: "A" } }
    SignalSpy { id: spy; signalName: "command" }

    TestCase {
        name: "PrintControlMotion"
        when: windowShown

        function make(props) {
            var m = createTemporaryObject(motionComponent, root, props || {})
            spy.target = m
            spy.clear()
            return m
        }
        function button(m, name) { return findChild(m, name) }

        function test_firstStepIsATenth() {
            var m = make()
            compare(m.step, 0.1)
            verify(findChild(m, "step0.1").checked)
        }

        function test_halfMillimetreWithOneMillimetreStep() {
            var m = make({ step: 1 })
            m.refreshPositions("X:0.5 Y:0 Z:0")
            verify(!button(m, "jogXDown").enabled)
            mouseClick(button(m, "jogXUp"))
            compare(m.moveCurAxisX, 1.5)
            compare(spy.count, 0)
            tryCompare(spy, "count", 1, 1500)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), ["A", "gcodeCmdG0X", 150])
        }

        function test_zDirection_data() {
            return [
                { tag: "reverse Z", model: "Plyvo Cube K1", up: false, down: true, upDelta: -1 },
                { tag: "other model", model: "Plyvo Core 3", up: true, down: false, upDelta: 1 }
            ]
        }
        function test_zDirection(data) {
            var m = make({ printerName: data.model, step: 1 })
            compare(m.moveCurAxisZ, 0)
            compare(button(m, "jogZUp").enabled, data.up)
            compare(button(m, "jogZDown").enabled, data.down)
            m.refreshPositions("X:0 Y:0 Z:5")
            mouseClick(button(m, "jogZUp"))
            compare(m.moveCurAxisZ, 5 + data.upDelta)
        }

        function test_homeTwiceSendsOne() {
            var m = make()
            m.refreshPositions("X:10 Y:20 Z:3")
            mouseClick(button(m, "homeXY"))
            mouseClick(button(m, "homeXY"))
            compare([m.moveCurAxisX, m.moveCurAxisY, m.moveCurAxisZ], [0, 0, 3])
            tryCompare(spy, "count", 1, 1500)
            wait(200)
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), ["A", "gcodeCmdG28XY", 0])
        }

        function test_noPositionBelowZero() {
            var m = make({ step: 10 })
            m.refreshPositions("X:5 Y:5 Z:5")
            m.jog("X", -10)
            compare(m.moveCurAxisX, 5)
            m.flush()
            compare(spy.count, 0)
        }

        function test_positionReports() {
            var m = make()
            m.refreshPositions("X:112 Y:23 Z:0")
            compare(findChild(m, "positionX").text, "X: <font color=\"#FF0E3B\">112.00</font>/112.00")
            compare(findChild(m, "positionY").text, "Y: <font color=\"#00FF00\">23.00</font>/23.00")
            compare(findChild(m, "positionZ").text, "Z: <font color=\"#3782FF\">0.00</font>/0.00")
            // a jogged axis keeps the user's position beside the report
            m.jog("Y", 0.1)
            m.refreshPositions("X:100 Y:30 Z:1")
            compare([m.moveCurAxisX, m.moveCurAxisY, m.moveCurRealAxisY], [100, 23.1, 30])
            // items are read by their letter; a missing axis stays
            m.refreshPositions("Z:7 X:1")
            compare([m.moveCurAxisX, m.moveCurRealAxisY, m.moveCurAxisZ], [1, 30, 7])
            m.flush()
        }

        function test_fan() {
            var m = make()
            m.refreshFan("1")
            compare(m.curFanSwitch, 1)
            mouseClick(findChild(m, "fanButton"))
            compare(m.curFanSwitch, 0)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), ["A", "fanswitch", 0])
            m.refreshFan("1")
            m.refreshFan("1")
            compare(m.curFanSwitch, 0)
            m.refreshFan("1")
            compare(m.curFanSwitch, 1)
            m.refreshFan("x")
            compare(m.curFanSwitch, 1)
        }

        function test_reverseZModels() {
            var m = make()
            compare(m.reverseZModels.length, 7)
            for (var i = 0; i < m.reverseZModels.length; ++i)
                verify(m.isReverseZAxisOperation(m.reverseZModels[i]))
            verify(!m.isReverseZAxisOperation("Plyvo Core 3"))
            verify(!m.isReverseZAxisOperation(undefined))
        }
    }
}
