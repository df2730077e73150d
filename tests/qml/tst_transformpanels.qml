// SPDX-License-Identifier: MIT
// The move, rotate and scale panels against recording host objects: the
// lock protocol on binding, refreshing and editing, the two-decimal
// comparison, the scale arithmetic and bad hosts.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

TestCase {
    id: testCase
    name: "TransformPanels"
    when: windowShown
    width: 400
    height: 400
    visible: true

    // Every call and write, in order, with the lock state at that moment.
    property var log: []

    Component {
        id: moveHost
        QtObject {
            property vector3d position: Qt.vector3d(10, 20, 0)
            property bool message: true
            property bool locked: false
            function blockSignalMoveChanged(b) { locked = b; testCase.log.push("lock:" + b) }
            function center() { testCase.log.push("center:" + locked) }
            function bottom() { testCase.log.push("bottom:" + locked) }
            function reset() { testCase.log.push("reset:" + locked) }
            onPositionChanged: testCase.log.push("position=" + testCase.vec(position) + ":" + locked)
        }
    }
    Component {
        id: rotateHost
        QtObject {
            property vector3d rotate: Qt.vector3d(0, 0, 30)
            property bool message: true
            property bool locked: false
            function blockSignalScaleChanged(b) { locked = b; testCase.log.push("lock:" + b) }
            function startRotate() { testCase.log.push("startRotate") }
            function reset() { testCase.log.push("reset:" + locked); rotate = Qt.vector3d(0, 0, 0) }
            onRotateChanged: testCase.log.push("rotate=" + testCase.vec(rotate) + ":" + locked)
        }
    }
    Component {
        id: scaleHost
        QtObject {
            property vector3d scale: Qt.vector3d(1, 1, 1)
            property vector3d size: Qt.vector3d(20, 10, 5)
            property vector3d orgSize: Qt.vector3d(20, 10, 5)
            property bool uniformCheck: true
            property bool message: true
            property bool locked: false
            function blockSignalScaleChanged(b) { locked = b; testCase.log.push("lock:" + b) }
            onScaleChanged: testCase.log.push("scale=" + testCase.vec(scale) + ":" + locked)
            onSizeChanged: testCase.log.push("size=" + testCase.vec(size) + ":" + locked)
        }
    }
    Component { id: movePanel; MovePanel {} }
    Component { id: rotatePanel; RotatePanel {} }
    Component { id: scalePanel; ScalePanel {} }
    Component {
        id: flagWatch
        Connections {
            ignoreUnknownSignals: true
            function onBSignalsBlckedChanged() { testCase.log.push("flag:" + target.bSignalsBlcked) }
            function onRealValueChanged() { testCase.log.push("load:" + target.objectName) }
        }
    }

    function vec(v) {
        return [v.x, v.y, v.z].map(function (n) { return Math.round(n * 10000) / 10000 }).join(",")
    }
    function init() { log = [] }

    function field(panel, name) {
        var f = findChild(panel, name)
        verify(f, name)
        return f
    }
    // The user confirms value v in a field.
    function enter(f, v) {
        f.realValue = v
        f.valueEdited()
    }
    function watch(f) { createTemporaryObject(flagWatch, testCase, { target: f }) }

    function test_moveBind() {
        var host = createTemporaryObject(moveHost, testCase)
        var panel = createTemporaryObject(movePanel, testCase)
        watch(field(panel, "moveX"))
        log = []
        panel.mtranslate = host
        compare(log[0], "lock:true")
        compare(log[1], "flag:true")
        compare(log[log.length - 2], "flag:false")
        compare(log[log.length - 1], "lock:false")
        compare(field(panel, "moveX").realValue, 10)
        compare(field(panel, "moveY").realValue, 20)
        verify(panel.visible)
    }

    function test_moveRefreshWritesNothing() {
        var host = createTemporaryObject(moveHost, testCase)
        var panel = createTemporaryObject(movePanel, testCase, { mtranslate: host })
        log = []
        host.position = Qt.vector3d(1, 2, 3)
        compare(log, ["position=1,2,3:false"])
        compare(field(panel, "moveX").realValue, 1)
        compare(field(panel, "moveZ").realValue, 3)
    }

    function test_moveEdit_data() {
        return [
            { tag: "new value", start: 10, value: 50, log: ["lock:true", "position=50,20,0:true", "lock:false"] },
            { tag: "12.35 vs 12.3456", start: 12.3456, value: 12.35, log: [] },
            { tag: "0.004 changes nothing", start: 10, value: 10.004, log: [] },
            { tag: "NaN", start: 10, value: NaN, log: [] },
            { tag: "negative", start: 0, value: -5.5, log: ["lock:true", "position=-5.5,20,0:true", "lock:false"] }
        ]
    }
    function test_moveEdit(data) {
        var host = createTemporaryObject(moveHost, testCase)
        host.position.x = data.start
        var panel = createTemporaryObject(movePanel, testCase, { mtranslate: host })
        log = []
        enter(field(panel, "moveX"), data.value)
        compare(log, data.log)
    }

    function test_moveButtonsTakeNoLock() {
        var host = createTemporaryObject(moveHost, testCase)
        var panel = createTemporaryObject(movePanel, testCase, { mtranslate: host })
        log = []
        findChild(panel, "centerButton").sigButtonClicked()
        findChild(panel, "bottomButton").sigButtonClicked()
        findChild(panel, "resetButton").sigButtonClicked()
        compare(log, ["center:false", "bottom:false", "reset:false"])
    }

    // Binding A, B, then A again: A's refresh handler runs once, B's not at all.
    function test_doubleRebinding() {
        var a = createTemporaryObject(moveHost, testCase)
        var b = createTemporaryObject(moveHost, testCase)
        var panel = createTemporaryObject(movePanel, testCase)
        panel.mtranslate = a
        panel.mtranslate = b
        panel.mtranslate = a
        watch(field(panel, "moveX"))
        log = []
        a.position = Qt.vector3d(7, 7, 7)
        compare(log.filter(function (e) { return e === "flag:true" }).length, 1)
        log = []
        b.position = Qt.vector3d(8, 8, 8)
        compare(log, ["position=8,8,8:false"])
        compare(field(panel, "moveX").realValue, 7)
    }

    function test_missingMember() {
        var host = { position: Qt.vector3d(1, 1, 1), message: true }
        var panel = createTemporaryObject(movePanel, testCase, { mtranslate: host })
        enter(field(panel, "moveX"), 30)
        compare(host.position.x, 1)
        compare(log, [])
    }

    function test_noHostObject() {
        var panel = createTemporaryObject(movePanel, testCase)
        enter(field(panel, "moveX"), 30)
        compare(log, [])
        verify(!panel.visible)
    }

    // A write that throws still unlocks the host and unflags the fields.
    function test_throwingWrite() {
        var locks = []
        var host = {
            message: true,
            blockSignalScaleChanged: function (b) { locks.push(b) },
            startRotate: function () {},
            reset: function () {}
        }
        Object.defineProperty(host, "rotate", {
            get: function () { return Qt.vector3d(0, 0, 0) },
            set: function (v) { throw new Error("refused") }
        })
        var panel = createTemporaryObject(rotatePanel, testCase, { mrotate: host })
        locks = []
        enter(field(panel, "rotateX"), 20)
        compare(locks, [true, false])
        verify(!field(panel, "rotateX").bSignalsBlcked)
    }

    function test_rotateEditWritesWholeVector() {
        var host = createTemporaryObject(rotateHost, testCase)
        var panel = createTemporaryObject(rotatePanel, testCase, { mrotate: host })
        log = []
        enter(field(panel, "rotateY"), 90)
        compare(log, ["lock:true", "rotate=0,90,30:true", "lock:false"])
    }

    function test_rotatePlus45TakesNoLock() {
        var host = createTemporaryObject(rotateHost, testCase)
        var panel = createTemporaryObject(rotatePanel, testCase, { mrotate: host })
        log = []
        for (var i = 0; i < 8; ++i)
            findChild(panel, "plus45Z").sigButtonClicked()
        compare(host.rotate.z, 30 + 360)
        findChild(panel, "minus45X").sigButtonClicked()
        compare(host.rotate.x, -45)
        verify(log.every(function (e) { return e.indexOf("lock") < 0 && e.indexOf(":false") > 0 }))
        compare(field(panel, "rotateZ").realValue, 390)
    }

    function test_rotateResetTakesLock() {
        var host = createTemporaryObject(rotateHost, testCase)
        var panel = createTemporaryObject(rotatePanel, testCase, { mrotate: host })
        log = []
        findChild(panel, "resetButton").sigButtonClicked()
        compare(log, ["lock:true", "reset:true", "rotate=0,0,0:true", "lock:false"])
        compare(field(panel, "rotateZ").realValue, 0)
    }

    function test_rotateStartOnPress() {
        var host = createTemporaryObject(rotateHost, testCase)
        var panel = createTemporaryObject(rotatePanel, testCase, { mrotate: host })
        log = []
        field(panel, "rotateX").textPressed()
        compare(log, ["startRotate"])
    }

    // 20 x 10 x 5 mm, uniform, X length 40: scale 2 on every axis, then the sizes.
    function test_scaleUniformLength() {
        var host = createTemporaryObject(scaleHost, testCase)
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, "lengthX"), 40)
        compare(log, ["lock:true", "scale=2,1,1:true", "scale=2,2,1:true", "scale=2,2,2:true",
                      "size=40,10,5:true", "size=40,20,5:true", "size=40,20,10:true", "lock:false"])
        compare(field(panel, "percentX").realValue, 200)
        compare(field(panel, "percentY").realValue, 200)
        compare(field(panel, "percentZ").realValue, 200)
        compare(field(panel, "lengthZ").realValue, 10)
    }

    function test_scaleLengthNotUniform_data() {
        return [
            { tag: "x unrounded", field: "lengthX", value: 7, log: ["size=7,10,5:true", "scale=0.35,1,1:true"], percent: "percentX", shown: 35 },
            { tag: "y rounded to four decimals", field: "lengthY", value: 3.33333, log: ["size=20,3.3333,5:true", "scale=1,0.3333,1:true"], percent: "percentY", shown: 33.33 }
        ]
    }
    function test_scaleLengthNotUniform(data) {
        var host = createTemporaryObject(scaleHost, testCase, { uniformCheck: false })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, data.field), data.value)
        compare(log, ["lock:true"].concat(data.log).concat(["lock:false"]))
        compare(field(panel, data.percent).realValue, data.shown)
    }

    function test_scalePercentNotUniform() {
        var host = createTemporaryObject(scaleHost, testCase, { uniformCheck: false })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, "percentZ"), 50)
        compare(log, ["lock:true", "scale=1,1,0.5:true", "size=20,10,2.5:true", "lock:false"])
        compare(field(panel, "lengthZ").realValue, 2.5)
        compare(field(panel, "lengthX").realValue, 20)
    }

    // 100.04 % shows as such, so it must reach the host.
    function test_scalePercentTwoDecimals() {
        var host = createTemporaryObject(scaleHost, testCase, { uniformCheck: false })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, "percentX"), 100.04)
        compare(log[1], "scale=1.0004,1,1:true")
        log = []
        enter(field(panel, "percentX"), 100.04)
        compare(log, [])
    }

    function test_scaleZeroChangesNothing_data() {
        return [{ tag: "length", field: "lengthX" }, { tag: "percent", field: "percentY" }]
    }
    function test_scaleZeroChangesNothing(data) {
        var host = createTemporaryObject(scaleHost, testCase)
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, data.field), 0)
        compare(log, [])
    }

    // A flat model: no factor gives a Z length; nothing is written and the
    // field shows the host's length again.
    function test_scaleZeroUnscaledAxis_data() {
        return [{ tag: "uniform", uniform: true }, { tag: "not uniform", uniform: false }]
    }
    function test_scaleZeroUnscaledAxis(data) {
        var host = createTemporaryObject(scaleHost, testCase, { uniformCheck: data.uniform,
                                              size: Qt.vector3d(20, 10, 0), orgSize: Qt.vector3d(20, 10, 0) })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        enter(field(panel, "lengthZ"), 5)
        compare(log, [])
        compare(field(panel, "lengthZ").realValue, 0)
        compare(vec(host.scale), "1,1,1")
    }

    function test_scaleLengthBounds_data() {
        return [
            { tag: "50 mm", org: 50, from: 0.01, to: 5000 },
            { tag: "200 mm", org: 200, from: 0.02, to: 20000 }
        ]
    }
    function test_scaleLengthBounds(data) {
        var host = createTemporaryObject(scaleHost, testCase, { orgSize: Qt.vector3d(data.org, 10, 5) })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        compare(field(panel, "lengthX").realFrom, data.from)
        compare(field(panel, "lengthX").realTo, data.to)
    }

    function test_scaleResetTakesNoLock() {
        var host = createTemporaryObject(scaleHost, testCase, { scale: Qt.vector3d(2, 2, 2), size: Qt.vector3d(40, 20, 10) })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        log = []
        findChild(panel, "resetButton").sigButtonClicked()
        verify(log.every(function (e) { return e.indexOf("lock") < 0 }))
        compare(vec(host.scale), "1,1,1")
        compare(vec(host.size), "20,10,5")
        compare(field(panel, "percentY").realValue, 100)
        compare(field(panel, "lengthY").realValue, 10)
    }

    function test_scaleUniformCheck() {
        var host = createTemporaryObject(scaleHost, testCase, { uniformCheck: false })
        var panel = createTemporaryObject(scalePanel, testCase, { msale: host })
        var box = findChild(panel, "uniformCheck")
        verify(!box.checked)
        mouseClick(box, 8, box.height / 2)
        verify(host.uniformCheck)
        host.uniformCheck = false
        verify(!box.checked)
    }
}
