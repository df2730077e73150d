// SPDX-License-Identifier: MIT
// The drawing panel of the laser and plotter canvas and its objects:
// drawing, selecting, moving, resizing and rotating by mouse.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 800
    height: 600

    Component { id: panelComponent; Second.DrawPanel { width: 700; height: 560 } }

    // Records the panel's reports in order, with what they carried.
    QtObject {
        id: recorder
        property var calls: []
        function clear() { calls = [] }
        function names() { return calls.map(function(c) { return c.name }) }
        function bind(panel) {
            panel.addRect.connect(function(obj, kind) { calls.push({ name: "addRect", obj: obj, kind: kind, opacity: obj.opacity }) })
            panel.selectChanged.connect(function(obj) { calls.push({ name: "selectChanged", obj: obj }) })
            panel.selectedMul.connect(function(array) { calls.push({ name: "selectedMul", array: array.slice() }) })
            panel.clearSelectedMul.connect(function() { calls.push({ name: "clearSelectedMul" }) })
            panel.objectChanged.connect(function(obj, ox, oy, ow, oh, orot, nx, ny, nw, nh, nrot) {
                calls.push({ name: "objectChanged", obj: obj, old: [ox, oy, ow, oh, orot], now: [nx, ny, nw, nh, nrot] })
            })
        }
    }

    TestCase {
        name: "CanvasObjects"
        when: windowShown

        property var panel: null

        function init() {
            Constants.bIsLaserSizeLoced = true
            panel = createTemporaryObject(panelComponent, root)
            recorder.clear()
            recorder.bind(panel)
        }
        function cleanup() {
            Constants.bIsLaserSizeLoced = true
        }

        // Draws a finished object of the kind from (x1, y1) to (x2, y2).
        function draw(kind, x1, y1, x2, y2) {
            panel.currentSharp = kind
            mousePress(panel, x1, y1)
            mouseMove(panel, x2, y2)
            mouseRelease(panel, x2, y2)
            return panel.currentSel
        }
        function objectAt(kind, x, y, w, h) {
            var obj = draw(kind, x, y, x + w, y + h)
            panel.currentSharp = Second.DrawPanel.NONE
            recorder.clear()
            return obj
        }
        function handle(obj, name) {
            return findChild(obj, name + "Handle")
        }
        // Drags a handle's centre by (dx, dy) in the panel, in steps.
        function dragHandle(h, dx, dy) {
            var p = h.mapToItem(panel, h.width / 2, h.height / 2)
            mousePress(panel, p.x, p.y)
            mouseMove(panel, p.x + dx / 2, p.y + dy / 2)
            mouseMove(panel, p.x + dx, p.y + dy)
            mouseRelease(panel, p.x + dx, p.y + dy)
        }

        function test_drawBothWays() {
            panel.currentSharp = Second.DrawPanel.RECT
            mousePress(panel, 200, 200)
            var obj = panel.currentSel
            verify(obj !== null)
            compare(obj.opacity, 0.4)
            compare(obj.selected, true)
            mouseMove(panel, 150, 260)
            compare([obj.x, obj.y, obj.width, obj.height], [150, 200, 50, 60])
            mouseMove(panel, 250, 260)
            compare([obj.x, obj.y, obj.width, obj.height], [200, 200, 50, 60])
            mouseRelease(panel, 250, 260)
            compare(obj.opacity, 1)
            compare(obj.dragType, "rect")
            compare(recorder.names(), ["clearSelectedMul", "addRect", "selectChanged"])
            compare(recorder.calls[1].obj, obj)
            compare(recorder.calls[1].kind, Second.DrawPanel.RECT)
            compare(recorder.calls[1].opacity, 1)
            compare(recorder.calls[2].obj, obj)
        }

        function test_click_data() {
            return [
                { tag: "rectangle", kind: Second.DrawPanel.RECT, made: false },
                { tag: "ellipse", kind: Second.DrawPanel.ELIPSE, made: false },
                { tag: "text", kind: Second.DrawPanel.TEXT, made: true }
            ]
        }
        function test_click(data) {
            panel.currentSharp = data.kind
            mouseClick(panel, 120, 140)
            var made = []
            for (var i = 0; i < panel.children.length; ++i) {
                if (panel.children[i].dragType !== undefined)
                    made.push(panel.children[i])
            }
            wait(0)
            if (!data.made) {
                tryCompare(panel, "currentSel", null)
                compare(recorder.names(), ["clearSelectedMul"])
                return
            }
            var obj = panel.currentSel
            compare(obj.dragType, "text")
            compare([obj.x, obj.y], [120, 140])
            compare(obj.width, obj.textWidth)
            compare(obj.height, obj.textHeight)
            verify(obj.width > 30)
            compare(recorder.names(), ["clearSelectedMul", "addRect", "selectChanged"])
            compare(recorder.calls[1].kind, Second.DrawPanel.TEXT)
        }

        function test_newObjectsStackOnTop() {
            var a = objectAt(Second.DrawPanel.RECT, 10, 10, 50, 50)
            var b = objectAt(Second.DrawPanel.ELIPSE, 100, 10, 50, 50)
            verify(b.z > a.z)
            compare(panel.zCnt, b.z + 1)
            compare(b.dragType, "ellipse")
        }

        function test_modifiers_data() {
            return [
                { tag: "none", mods: Qt.NoModifier, select: 1, ctrl: 0 },
                { tag: "ctrl alone", mods: Qt.ControlModifier, select: 0, ctrl: 1 },
                { tag: "shift alone", mods: Qt.ShiftModifier, select: 0, ctrl: 0 },
                { tag: "ctrl and shift", mods: Qt.ControlModifier | Qt.ShiftModifier, select: 1, ctrl: 0 },
                { tag: "alt", mods: Qt.AltModifier, select: 1, ctrl: 0 }
            ]
        }
        function test_modifiers(data) {
            var obj = objectAt(Second.DrawPanel.RECT, 100, 100, 80, 60)
            var selects = 0, ctrls = 0
            obj.select.connect(function() { selects += 1 })
            obj.ctrlSelect.connect(function() { ctrls += 1 })
            var before = obj.selected
            mousePress(panel, 140, 130, Qt.LeftButton, data.mods)
            for (var i = 1; i <= 4; ++i)
                mouseMove(panel, 140 + 10 * i, 130 + 10 * i, -1, Qt.LeftButton, data.mods)
            mouseRelease(panel, 180, 170, Qt.LeftButton, data.mods)
            compare(selects, data.select)
            compare(ctrls, data.ctrl)
            if (data.mods === Qt.ShiftModifier)
                compare(obj.selected, before)
            // Every release reports, whatever the modifiers.
            var last = recorder.calls[recorder.calls.length - 1]
            compare(last.name, "objectChanged")
            compare(last.old.slice(0, 2), [100, 100])
            verify(last.now[0] > 100)
        }

        function test_ctrlClickJoinsTheObjectJustDrawn() {
            var b = objectAt(Second.DrawPanel.RECT, 300, 100, 60, 60)
            var a = draw(Second.DrawPanel.RECT, 100, 100, 160, 160)
            panel.currentSharp = Second.DrawPanel.NONE
            compare(b.selected, false)
            compare(panel.ctrlSelArray.length, 0)
            recorder.clear()
            mouseClick(b, 30, 30, Qt.LeftButton, Qt.ControlModifier)
            compare(a.selected, true)
            compare(b.selected, true)
            compare(panel.ctrlSelArray, [a, b])
            compare(recorder.calls[recorder.calls.length - 2].name, "selectedMul")
            // Ctrl on the object just drawn deselects it and only it.
            var c = draw(Second.DrawPanel.RECT, 400, 300, 460, 360)
            panel.currentSharp = Second.DrawPanel.NONE
            mouseClick(a, 30, 30, Qt.LeftButton, Qt.ControlModifier)
            compare(panel.ctrlSelArray, [c, a])
            mouseClick(c, 30, 30, Qt.LeftButton, Qt.ControlModifier)
            compare(c.selected, false)
            compare(panel.ctrlSelArray, [a])
            compare(a.selected, true)
        }

        function test_ctrlClickAmongThree() {
            var objs = [objectAt(Second.DrawPanel.RECT, 20, 20, 50, 50), objectAt(Second.DrawPanel.RECT, 120, 20, 50, 50),
                        objectAt(Second.DrawPanel.ELIPSE, 220, 20, 50, 50)]
            mouseClick(objs[0], 25, 25)
            mouseClick(objs[1], 25, 25, Qt.LeftButton, Qt.ControlModifier)
            mouseClick(objs[2], 25, 25, Qt.LeftButton, Qt.ControlModifier)
            compare(panel.ctrlSelArray.length, 3)
            mouseClick(objs[1], 25, 25, Qt.LeftButton, Qt.ControlModifier)
            compare(panel.ctrlSelArray, [objs[0], objs[2]])
            compare([objs[0].selected, objs[1].selected, objs[2].selected], [true, false, true])
            var mul = recorder.calls.filter(function(c) { return c.name === "selectedMul" })
            compare(mul[mul.length - 1].array, [objs[0], objs[2]])
        }

        function test_plainClickAndPressElsewhere() {
            var a = objectAt(Second.DrawPanel.RECT, 20, 20, 50, 50)
            var b = objectAt(Second.DrawPanel.RECT, 120, 20, 50, 50)
            mouseClick(a, 10, 10)
            compare(panel.currentSel, a)
            compare(panel.ctrlSelArray, [a])
            compare([a.selected, b.selected], [true, false])
            compare(recorder.names()[0], "selectChanged")
            mouseClick(panel, 500, 400)
            compare([a.selected, b.selected], [false, false])
            compare(panel.ctrlSelArray.length, 0)
        }

        function test_edgeClamp() {
            var obj = objectAt(Second.DrawPanel.RECT, 30, 40, 60, 60)
            mousePress(obj, 30, 30)
            for (var i = 1; i <= 10; ++i)
                mouseMove(obj, 30 - 15 * i, 30 - 15 * i)
            mouseRelease(obj, 30 - 150, 30 - 150)
            compare([obj.x, obj.y], [0, 0])
            var last = recorder.calls[recorder.calls.length - 1]
            compare(last.name, "objectChanged")
            compare(last.now.slice(0, 2), [0, 0])
        }

        function test_sizeLock() {
            var obj = objectAt(Second.DrawPanel.RECT, 100, 100, 90, 60)
            compare(obj.sizelock, true)
            dragHandle(handle(obj, "bottomRight"), 30, 0)
            compare([obj.width, obj.height], [120, 80])
            dragHandle(handle(obj, "bottomRight"), 0, 30)
            compare([obj.width, obj.height], [120, 80])
            var last = recorder.calls[recorder.calls.length - 1]
            compare(last.name, "objectChanged")
            compare(last.old.slice(2, 4), [120, 80])
        }

        function test_minimumWidth() {
            Constants.bIsLaserSizeLoced = false
            var obj = objectAt(Second.DrawPanel.RECT, 100, 100, 40, 40)
            dragHandle(handle(obj, "bottomRight"), -10, 0)
            compare(obj.width, 30)
            dragHandle(handle(obj, "bottomRight"), -1, 0)
            compare(obj.width, 30)
            dragHandle(handle(obj, "topLeft"), 1, 1)
            compare([obj.x, obj.width, obj.y, obj.height], [100, 30, 101, 39])
        }

        function test_rotation_data() {
            return [
                { tag: "up and right", dx: 60, dy: -60, rotation: 45 },
                { tag: "down and right", dx: 60, dy: 60, rotation: 135 },
                { tag: "down and left", dx: -60, dy: 60, rotation: 225 },
                { tag: "up and left", dx: -60, dy: -60, rotation: 315 },
                { tag: "level", dx: 80, dy: 0, rotation: 30 },
                { tag: "straight above", dx: 0, dy: -80, rotation: 30 }
            ]
        }
        function test_rotation(data) {
            var obj = objectAt(Second.DrawPanel.RECT, 300, 250, 80, 60)
            obj.rotation = 30
            var h = findChild(obj, "rotationHandle")
            verify(h.visible)
            var p = h.mapToItem(panel, h.width / 2, h.height / 2)
            var cx = obj.x + obj.width / 2, cy = obj.y + obj.height / 2
            mousePress(panel, p.x, p.y)
            // The first step goes to the target's quadrant, the second to the target.
            mouseMove(panel, cx + data.dx, cy + data.dy)
            mouseMove(panel, cx + data.dx, cy + data.dy)
            mouseRelease(panel, cx + data.dx, cy + data.dy)
            fuzzyCompare(obj.rotation, data.rotation, 1e-9)
            var last = recorder.calls[recorder.calls.length - 1]
            compare(last.old[4], 30)
            fuzzyCompare(last.now[4], data.rotation, 1e-9)
        }

        function test_handlesShowWhenFinished() {
            panel.currentSharp = Second.DrawPanel.RECT
            mousePress(panel, 100, 100)
            mouseMove(panel, 200, 200)
            var obj = panel.currentSel
            compare(findChild(obj, "rotationHandle"), null)
            mouseRelease(panel, 200, 200)
            compare(findChild(obj, "rotationHandle").visible, true)
            compare(handle(obj, "topLeft").visible, true)
            obj.selected = false
            compare(handle(obj, "topLeft"), null)
        }

        function test_warningLooks() {
            var rect = objectAt(Second.DrawPanel.RECT, 20, 20, 50, 50)
            var ellipse = objectAt(Second.DrawPanel.ELIPSE, 120, 20, 50, 50)
            var image = panel.createSharp(220, 20, 100, 100, Second.DrawPanel.IMAGE)
            var path = panel.createSharp(420, 20, 100, 100, Second.DrawPanel.PATH)
            panel.currentSharp = Second.DrawPanel.TEXT
            var text = panel.createSharp(20, 300, 100, 100, Second.DrawPanel.TEXT)
            compare(path.dragType, "path")
            compare(image.dragType, "image")
            var objs = [rect, ellipse, image, path, text]
            for (var i = 0; i < objs.length; ++i)
                objs[i].showWarningColor(true)
            verify(Qt.colorEqual(findChild(rect, "rectFill").color, "#FF8080"))
            verify(Qt.colorEqual(findChild(ellipse, "ellipsePath").fillColor, "#FF8080"))
            compare(findChild(image, "warningOverlay").visible, true)
            verify(Qt.colorEqual(findChild(text, "textInput").color, "#FF8080"))
            compare(findChild(text, "textInput").opacity, 0.5)
            for (i = 0; i < objs.length; ++i) {
                objs[i].showWarningColor(false)
                compare(objs[i].hasError, false)
            }
            verify(Qt.colorEqual(findChild(ellipse, "ellipsePath").fillColor, "#BFD7E4"))
            compare(findChild(image, "warningOverlay").visible, false)
            verify(Qt.colorEqual(findChild(text, "textInput").color, Constants.textColor))
        }

        function test_textSizeFollowsContent() {
            panel.currentSharp = Second.DrawPanel.TEXT
            mouseClick(panel, 100, 100)
            var obj = panel.currentSel
            panel.currentSharp = Second.DrawPanel.NONE
            var w = obj.width
            mouseDoubleClickSequence(obj, obj.width / 2, obj.height / 2)
            var input = findChild(obj, "textInput")
            verify(input.activeFocus)
            compare(input.cursorPosition, 1)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(obj.text.toUpperCase(), "PLYVOABC")
            verify(obj.width > w)
            compare(obj.width, obj.textWidth)
            // An emptied text gets its last text back when editing ends.
            input.selectAll()
            keyClick(Qt.Key_Delete)
            compare(obj.text, "")
            keyClick(Qt.Key_Return)
            compare(obj.text.toUpperCase(), "PLYVOABC")
            verify(obj.width > 30)
        }

        function test_textHandlesStepTheFont() {
            panel.currentSharp = Second.DrawPanel.TEXT
            mouseClick(panel, 100, 100)
            var obj = panel.currentSel
            panel.currentSharp = Second.DrawPanel.NONE
            compare(obj.fontsize, 30)
            var h = handle(obj, "bottomRight")
            var p = h.mapToItem(panel, h.width / 2, h.height / 2)
            mousePress(panel, p.x, p.y)
            mouseMove(panel, p.x + 5, p.y)
            compare(obj.fontsize, 31)
            mouseMove(panel, p.x + 5, p.y + 40)
            mouseRelease(panel, p.x + 5, p.y + 40)
            compare(obj.width, obj.textWidth)
            h = handle(obj, "topLeft")
            p = h.mapToItem(panel, h.width / 2, h.height / 2)
            var before = obj.fontsize
            mousePress(panel, p.x, p.y)
            mouseMove(panel, p.x + 5, p.y)
            mouseRelease(panel, p.x + 5, p.y)
            compare(obj.fontsize, before - 1)
        }

        function test_hiddenObjectIsDeselected() {
            var obj = draw(Second.DrawPanel.RECT, 100, 100, 200, 200)
            compare(panel.currentSel, obj)
            panel.hideObject(obj)
            compare(obj.visible, false)
            compare(obj.selected, false)
            compare(panel.currentSel, null)
            compare(panel.hasSelection(), false)
        }

        function test_restoreSharp() {
            var obj = panel.restoreSharp(Second.DrawPanel.RECT, { x: 40, y: 50, width: 70, height: 35, rotation: 12, z: 40 })
            compare([obj.x, obj.y, obj.width, obj.height, obj.rotation, obj.z], [40, 50, 70, 35, 12, 40])
            compare([obj.opacity, obj.selected], [1, false])
            compare(panel.zCnt, 41)
        }
    }
}
