// SPDX-License-Identifier: MIT
// The laser scene on the simulated host's canvas controller (hostLaser):
// the object list, undo and redo, keys, warnings, pictures and a scene that
// is made again (work-mode switch).
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 800
    height: 600

    Component {
        id: laserComponent
        LaserScene { width: 800; height: 600; winWidth: 800; winHeight: 600 }
    }
    SignalSpy { id: messageSpy; target: hostLaser; signalName: "message" }
    SignalSpy { id: chooserSpy; target: hostLaser; signalName: "pictureChooserRequested" }

    TestCase {
        name: "CanvasHost"
        when: windowShown

        property var scene: null

        function init() {
            hostLaser.clear()
            scene = makeScene()
            messageSpy.clear()
            chooserSpy.clear()
        }
        function cleanup() {
            hostLaser.attachScene(null)
            hostLaser.clear()
            Constants.bIsLaserSizeLoced = true
        }
        function makeScene() {
            var s = createTemporaryObject(laserComponent, root)
            s.control = hostLaser
            hostLaser.attachScene(s)
            return s
        }
        function draw(kind, x1, y1, x2, y2) {
            scene.drawPanel.currentSharp = kind
            mousePress(scene, x1, y1)
            mouseMove(scene, (x1 + x2) / 2, (y1 + y2) / 2)
            mouseMove(scene, x2, y2)
            mouseRelease(scene, x2, y2)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            return scene.drawPanel.currentSel
        }
        function geometry(obj) {
            return [obj.x, obj.y, obj.width, obj.height, obj.rotation]
        }
        function dragBy(obj, dx, dy) {
            var p = obj.mapToItem(scene, obj.width / 2, obj.height / 2)
            mousePress(scene, p.x, p.y)
            for (var i = 1; i <= 4; ++i)
                mouseMove(scene, p.x + dx * i / 4, p.y + dy * i / 4)
            mouseRelease(scene, p.x + dx, p.y + dy)
        }
        function dragHandle(obj, name, dx, dy) {
            var h = findChild(obj, name)
            var p = h.mapToItem(scene, h.width / 2, h.height / 2)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + dx / 2, p.y + dy / 2)
            mouseMove(scene, p.x + dx, p.y + dy)
            mouseRelease(scene, p.x + dx, p.y + dy)
        }

        function test_workArea() {
            compare([hostLaser.width, hostLaser.height], [900, 900])
            compare(hostLaser.machine, "Plyvo Beam L1")
            compare([hostPlotter.width, hostPlotter.height], [660, 660])
            compare(hostLaser.origin, Qt.point(scene.grid.x, scene.grid.y + 900))
        }

        function test_badWorkArea_data() {
            return [{ tag: "zero", w: 0, h: 300 }, { tag: "negative", w: 300, h: -1 },
                    { tag: "not a number", w: NaN, h: 300 }, { tag: "infinite", w: Infinity, h: 300 }]
        }
        function test_badWorkArea(data) {
            compare(hostLaser.setWorkArea(data.w, data.h), false)
            compare([hostLaser.workWidth, hostLaser.workHeight], [300, 300])
            compare([scene.grid.width, scene.grid.height], [900, 900])
        }

        function test_objectList() {
            var obj = draw(Second.DrawPanel.RECT, 100, 200, 160, 230)
            compare(hostLaser.objectCount, 1)
            var e = hostLaser.objects[0]
            compare([e.kind, e.type, e.name], [1, "rect", "Rectangle 1"])
            fuzzyCompare(e.width, 20, 1e-9)
            fuzzyCompare(e.height, 10, 1e-9)
            fuzzyCompare(e.x, (obj.x - hostLaser.origin.x) / 3, 1e-9)
            fuzzyCompare(e.y, (hostLaser.origin.y - obj.y - obj.height) / 3, 1e-9)
            compare(e.item, obj)
            compare(hostLaser.selectedObject, obj)
            compare(e.selected, true)
            verify(hostLaser.setObjectGeometry(obj, 10, 20, 30, 40, 0))
            fuzzyCompare(obj.x, hostLaser.origin.x + 30, 1e-9)
            fuzzyCompare(obj.y + obj.height, hostLaser.origin.y - 60, 1e-9)
            compare([obj.width, obj.height], [90, 120])
        }

        function test_undoRedoRestoresExactly() {
            Constants.bIsLaserSizeLoced = false
            var obj = draw(Second.DrawPanel.RECT, 100, 150, 231, 263)
            var drawn = geometry(obj)
            dragBy(obj, 37, 23)
            var moved = geometry(obj)
            verify(moved[0] !== drawn[0])
            dragHandle(obj, "bottomRightHandle", 41, 17)
            var resized = geometry(obj)
            verify(resized[2] !== moved[2])
            dragHandle(obj, "rotationHandle", 120, 80)
            var rotated = geometry(obj)
            verify(rotated[4] !== 0)

            verify(hostLaser.undo())
            compare(geometry(obj), resized)
            verify(hostLaser.undo())
            compare(geometry(obj), moved)
            verify(hostLaser.undo())
            compare(geometry(obj), drawn)
            verify(hostLaser.undo())
            compare(obj.visible, false)
            compare(hostLaser.objectCount, 0)
            compare(hostLaser.canUndo, false)

            verify(hostLaser.redo())
            compare(obj.visible, true)
            compare(geometry(obj), drawn)
            verify(hostLaser.redo())
            compare(geometry(obj), moved)
            verify(hostLaser.redo())
            compare(geometry(obj), resized)
            verify(hostLaser.redo())
            compare(geometry(obj), rotated)
            compare(hostLaser.canRedo, false)
        }

        function test_textUndoKeepsTheFontOfTheGesture() {
            scene.drawPanel.currentSharp = Second.DrawPanel.TEXT
            mouseClick(scene, 300, 300)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            var t = scene.drawPanel.currentSel
            // A font size set by a panel, then a move.
            t.fontsize = 20
            var x0 = t.x
            dragBy(t, 40, 0)
            verify(t.x !== x0)
            verify(hostLaser.undo())
            compare(t.x, x0)
            compare(t.fontsize, 20)
            // A corner handle steps the font; undo gives the size back.
            var h = findChild(t, "bottomRightHandle")
            var p = h.mapToItem(scene, h.width / 2, h.height / 2)
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + 3, p.y)
            mouseRelease(scene, p.x + 3, p.y)
            compare(t.fontsize, 21)
            verify(hostLaser.undo())
            compare(t.fontsize, 20)
            compare(t.width, t.textWidth)
            verify(hostLaser.redo())
            compare(t.fontsize, 21)
        }

        function test_clickAddsNoStep() {
            var obj = draw(Second.DrawPanel.RECT, 100, 150, 200, 250)
            mouseClick(obj, 20, 20)
            mouseClick(obj, 20, 20)
            verify(hostLaser.undo())
            compare(obj.visible, false)
            compare(hostLaser.canUndo, false)
        }

        function test_keys() {
            var a = draw(Second.DrawPanel.RECT, 100, 150, 200, 250)
            var b = draw(Second.DrawPanel.ELIPSE, 300, 150, 400, 250)
            mouseClick(a, 20, 20)
            mouseClick(b, 20, 20, Qt.LeftButton, Qt.ControlModifier)
            verify(hostLaser.handleKey(Qt.Key_Delete, Qt.NoModifier))
            compare([a.visible, b.visible], [false, false])
            compare(hostLaser.objectCount, 0)
            verify(hostLaser.handleKey(Qt.Key_Z, Qt.ControlModifier))
            compare([a.visible, b.visible], [true, true])
            compare(hostLaser.objectCount, 2)
            verify(hostLaser.handleKey(Qt.Key_Y, Qt.ControlModifier))
            compare(hostLaser.objectCount, 0)
            verify(hostLaser.handleKey(Qt.Key_Z, Qt.ControlModifier))
            compare(hostLaser.objectCount, 2)
            compare(hostLaser.handleKey(Qt.Key_A, Qt.ControlModifier), false)
        }

        function test_deleteJustDrawnThenUndo() {
            var obj = draw(Second.DrawPanel.RECT, 100, 150, 200, 250)
            var drawn = geometry(obj)
            scene.deleteSelectObject()
            compare(hostLaser.objectCount, 0)
            // The object was destroyed: undo makes it again.
            verify(hostLaser.undo())
            compare(hostLaser.objectCount, 1)
            var again = hostLaser.objects[0].item
            verify(again !== null)
            compare(geometry(again), drawn)
            compare(again.visible, true)
        }

        function test_noKeysWhileTextIsEdited() {
            scene.drawPanel.currentSharp = Second.DrawPanel.TEXT
            mouseClick(scene, 300, 300)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            var text = scene.drawPanel.currentSel
            mouseDoubleClickSequence(text, 10, 10)
            verify(findChild(text, "textInput").activeFocus)
            compare(hostLaser.handleKey(Qt.Key_Delete, Qt.NoModifier), false)
            compare(hostLaser.handleKey(Qt.Key_Z, Qt.ControlModifier), false)
            compare(hostLaser.objectCount, 1)
            mouseClick(scene, 600, 500)
            verify(!findChild(text, "textInput").activeFocus)
            verify(scene.activeFocus)
            verify(hostLaser.handleKey(Qt.Key_Z, Qt.ControlModifier))
            compare(hostLaser.objectCount, 0)
        }

        function test_rotatedCornerOutside() {
            var obj = draw(Second.DrawPanel.RECT, 100, 150, 200, 250)
            // 60 x 20 mm, 5 mm below the top edge: inside until it turns.
            verify(hostLaser.setObjectGeometry(obj, 100, 275, 60, 20, 0))
            compare(obj.hasError, false)
            compare(hostLaser.hasOutside, false)
            verify(hostLaser.setObjectGeometry(obj, 100, 275, 60, 20, 30))
            compare(obj.hasError, true)
            compare(hostLaser.objects[0].outside, true)
            compare(hostLaser.hasOutside, true)
            verify(hostLaser.undo())
            compare(obj.hasError, false)
            // Dragged half off the grid.
            verify(hostLaser.setObjectGeometry(obj, 220, 100, 60, 20, 0))
            compare(obj.hasError, false)
            dragBy(obj, 100, 0)
            compare(obj.hasError, true)
            compare(hostLaser.hasOutside, true)
        }

        function test_sceneMadeAgain() {
            var a = draw(Second.DrawPanel.RECT, 100, 150, 200, 250)
            a.rotation = 20
            dragBy(a, 10, 10)
            scene.drawPanel.currentSharp = Second.DrawPanel.TEXT
            mouseClick(scene, 400, 400)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            var t = scene.drawPanel.currentSel
            t.text = "Hello"
            t.fontsize = 24
            var b = draw(Second.DrawPanel.ELIPSE, 300, 150, 350, 220)
            scene.deleteSelectObject()
            var kept = [geometry(a), [t.x, t.y, t.rotation]]
            scene.destroy()
            wait(0)
            compare(hostLaser.objectCount, 2)
            scene = makeScene()
            var list = hostLaser.objects
            compare(list.length, 2)
            compare(geometry(list[0].item), kept[0])
            compare(list[1].item.text, "Hello")
            compare(list[1].item.fontsize, 24)
            compare([list[1].item.x, list[1].item.y, list[1].item.rotation], kept[1])
            // The ellipse deleted before comes back with undo.
            verify(hostLaser.undo())
            compare(hostLaser.objectCount, 3)
            compare(hostLaser.objects[2].type, "ellipse")
        }

        function test_openAsksForAPicture() {
            mouseClick(findChild(scene.toolBar, "imageTool"))
            compare(chooserSpy.count, 1)
        }

        function test_openImage() {
            var samples = hostLaser.samplePictures
            verify(samples.length >= 2)
            verify(hostLaser.openImage(samples[0]))
            var e = hostLaser.objects[0]
            var img = e.item
            compare(e.type, "image")
            compare(img.imageName, "checker.png")
            compare([img.imageW, img.imageH], [320, 240])
            compare(img.opacity, 1)
            compare(scene.drawPanel.currentSel, img)
            // Fitted into half the work area with its aspect, centred.
            fuzzyCompare(img.width, 450, 1e-9)
            fuzzyCompare(img.height, 337.5, 1e-9)
            fuzzyCompare(img.x, hostLaser.origin.x + 225, 1e-9)
            compare(img.hasError, false)
            mouseClick(scene, 700, 560)
            compare(img.selected, false)
        }

        function test_largePictureShownAsCopy() {
            verify(hostLaser.openImage(Qt.resolvedUrl("data/pictures/wide.png")))
            var img = hostLaser.objects[0].item
            compare([img.imageW, img.imageH], [5000, 20])
            var picture = findChild(img, "picture")
            tryCompare(picture, "status", Image.Ready)
            compare(picture.sourceSize.width, 4096)
        }

        function test_refusedPictures_data() {
            return [
                { tag: "not a picture", file: "data/pictures/notapicture.png" },
                { tag: "empty", file: "data/pictures/empty.png" },
                { tag: "over 100 megapixels", file: "data/pictures/huge.png" },
                { tag: "missing", file: "data/pictures/missing.png" }
            ]
        }
        function test_refusedPictures(data) {
            compare(hostLaser.openImage(Qt.resolvedUrl(data.file)), false)
            compare(hostLaser.objectCount, 0)
            compare(messageSpy.count, 1)
            compare(messageSpy.signalArguments[0][1], true)
        }
    }
}
