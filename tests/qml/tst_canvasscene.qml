// SPDX-License-Identifier: MIT
// The laser and plotter scenes on a recording stand-in of the host
// controller: the calls and their order, zoom, pan, the context menu,
// deleting and the work-area grid.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 800
    height: 600

    // Records every call of the scene, in order, with its arguments.
    QtObject {
        id: recorder
        property var width: 900
        property var height: 900
        property point origin: Qt.point(0, 0)
        property var calls: []
        function names() { return calls.map(function(c) { return c[0] }) }
        function clear() { calls = [] }
        function addDragRectObject(obj, sharpType) { calls.push(["addDragRectObject", obj, sharpType]) }
        function addRedoRectObject(obj, sharpName) { calls.push(["addRedoRectObject", obj, sharpName]) }
        function setSelectObject(obj) { calls.push(["setSelectObject", obj]) }
        function setSelectMulObject(array) { calls.push(["setSelectMulObject", array.slice()]) }
        function setClearSelectAllObject() { calls.push(["setClearSelectAllObject"]) }
        function objectChanged(obj, a, b, c, d, e, f, g, h, i, j) { calls.push(["objectChanged", obj, a, b, c, d, e, f, g, h, i, j]) }
        function deleteObject(obj) { calls.push(["deleteObject", obj]) }
        function deleteMulObject(array) { calls.push(["deleteMulObject", array.slice()]) }
        function open() { calls.push(["open"]) }
    }

    Component {
        id: laserComponent
        LaserScene { width: 800; height: 600; winWidth: 800; winHeight: 600 }
    }
    Component {
        id: plotterComponent
        PlotterScene { width: 800; height: 600; winWidth: 800; winHeight: 600 }
    }

    TestCase {
        name: "CanvasScene"
        when: windowShown

        function init() {
            recorder.width = 900
            recorder.height = 900
            recorder.clear()
            mouseMove(root, root.width - 1, root.height - 1)
        }

        // A scene whose content's top-left is at the scene's top-left, so
        // that panel and scene coordinates are the same at zoom 1.
        function makeScene(component) {
            var scene = createTemporaryObject(component || laserComponent, root, { control: recorder })
            scene.contentItem.x = 0
            scene.contentItem.y = 0
            recorder.clear()
            return scene
        }
        function draw(scene, kind, x1, y1, x2, y2) {
            scene.drawPanel.currentSharp = kind
            mousePress(scene, x1, y1)
            mouseMove(scene, x2, y2)
            mouseRelease(scene, x2, y2)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            return scene.drawPanel.currentSel
        }

        function test_placementAndGrid() {
            var scene = createTemporaryObject(laserComponent, root, { control: recorder })
            compare(scene.contentItem.width, 80000)
            compare(scene.contentItem.x, -40000 + 400)
            compare(scene.contentItem.y, -30000 + 300)
            compare([scene.grid.width, scene.grid.height], [900, 900])
            compare(recorder.origin, Qt.point(scene.grid.x, scene.grid.y + 900))
            scene.winWidth = 1000
            compare(scene.contentItem.x, -40000 + 500)
        }

        function test_grid660() {
            recorder.width = 660
            recorder.height = 660
            var scene = createTemporaryObject(laserComponent, root, { control: recorder })
            compare([scene.grid.width, scene.grid.height], [660, 660])
            compare(recorder.origin, Qt.point(scene.grid.x, scene.grid.y + 660))
            var labels = scene.grid.axisLabels(660)
            compare(labels.length, 21)
            compare(labels[0], "10")
            compare(labels[20], "210")
        }

        function test_badWorkArea_data() {
            return [{ tag: "zero", w: 0 }, { tag: "negative", w: -30 }, { tag: "not a number", w: NaN }]
        }
        function test_badWorkArea(data) {
            var scene = createTemporaryObject(laserComponent, root, { control: recorder })
            recorder.width = data.w
            ignoreWarning(new RegExp("canvas: work area .* refused"))
            scene.visible = false
            scene.visible = true
            compare([scene.grid.width, scene.grid.height], [900, 900])
        }

        function test_drawReportsInOrder() {
            var scene = makeScene()
            var obj = draw(scene, Second.DrawPanel.RECT, 200, 200, 250, 260)
            compare(recorder.names(), ["setClearSelectAllObject", "addDragRectObject", "setSelectObject"])
            compare(recorder.calls[1][1], obj)
            compare(recorder.calls[1][2], Second.DrawPanel.RECT)
            recorder.clear()
            mousePress(scene, 220, 220)
            mouseMove(scene, 240, 240)
            mouseMove(scene, 250, 250)
            mouseRelease(scene, 250, 250)
            var c = recorder.calls[recorder.calls.length - 1]
            compare(c[0], "objectChanged")
            compare(c.length, 12)
            compare(c.slice(2, 7), [200, 200, 50, 60, 0])
            compare(c.slice(7, 12), [obj.x, obj.y, 50, 60, 0])
        }

        function test_tools() {
            var scene = makeScene()
            var bar = scene.toolBar
            mouseClick(findChild(bar, "rectTool"))
            compare(scene.drawPanel.currentSharp, Second.DrawPanel.RECT)
            compare(findChild(bar, "rectTool").bottonSelected, true)
            mouseClick(findChild(bar, "ellipseTool"))
            compare(scene.drawPanel.currentSharp, Second.DrawPanel.ELIPSE)
            compare(findChild(bar, "rectTool").bottonSelected, false)
            mouseClick(findChild(bar, "imageTool"))
            compare(scene.drawPanel.currentSharp, Second.DrawPanel.ELIPSE)
            compare(findChild(bar, "imageTool").bottonSelected, false)
            compare(recorder.names(), ["open"])
            mouseClick(findChild(bar, "textTool"))
            compare(scene.drawPanel.currentSharp, Second.DrawPanel.TEXT)
            mouseClick(findChild(bar, "pickTool"))
            compare(scene.drawPanel.currentSharp, Second.DrawPanel.NONE)
            compare(findChild(bar, "pickTool").bottonSelected, true)
            compare(findChild(bar, "textTool").bottonSelected, false)
            var plotter = makeScene(plotterComponent)
            var tools = ["pickTool", "imageTool", "textTool", "rectTool", "ellipseTool"]
            var shown = tools.map(function(t) { return findChild(plotter.toolBar, t).visible })
            compare(shown, [true, true, false, false, false])
        }

        function test_wheelLimits() {
            var scene = makeScene()
            for (var i = 0; i < 47; ++i)
                mouseWheel(scene, 400, 300, 0, 120)
            fuzzyCompare(scene.zoom, Math.pow(1.05, 47), 1e-9)
            mouseWheel(scene, 400, 300, 0, 120)
            fuzzyCompare(scene.zoom, Math.pow(1.05, 47), 1e-9)
            for (i = 0; i < 47; ++i)
                mouseWheel(scene, 400, 300, 0, -120)
            fuzzyCompare(scene.zoom, 1, 1e-9)
            mouseWheel(scene, 400, 300, 0, -120)
            fuzzyCompare(scene.zoom, 1, 1e-9)
        }

        function test_zoomChangesOnlyTheScale() {
            var scene = createTemporaryObject(laserComponent, root, { control: recorder })
            var obj = scene.drawPanel.createSharp(scene.grid.x + 100, scene.grid.y + 100, 0, 0, Second.DrawPanel.RECT)
            obj.width = 60
            obj.height = 40
            var canvas = findChild(scene.grid, "gridCanvas")
            tryVerify(function() { return scene.grid.paintCount > 0 })
            wait(50)
            var paints = scene.grid.paintCount
            var before = [scene.contentItem.x, scene.contentItem.y, scene.contentItem.width, scene.grid.x, obj.x, obj.y]
            for (var i = 0; i < 10; ++i)
                mouseWheel(scene, 400, 300, 0, 120)
            scene.scaleCanvas(0.5)
            wait(50)
            compare([scene.contentItem.x, scene.contentItem.y, scene.contentItem.width, scene.grid.x, obj.x, obj.y], before)
            compare(scene.grid.paintCount, paints)
            verify(canvas.visible)
        }

        function test_wheelAfterProgrammaticZoom() {
            var scene = createTemporaryObject(laserComponent, root, { control: recorder })
            verify(scene.scaleCanvas(0.5))
            compare(scene.zoom, 0.5)
            mouseWheel(scene, 400, 300, 0, -120)
            compare(scene.zoom, 0.5)
            mouseWheel(scene, 400, 300, 0, 120)
            fuzzyCompare(scene.zoom, 0.525, 1e-9)
            scene.scaleCanvas(40)
            compare(scene.zoom, 21)
            mouseWheel(scene, 400, 300, 0, 120)
            compare(scene.zoom, 21)
            mouseWheel(scene, 400, 300, 0, -120)
            fuzzyCompare(scene.zoom, 20, 1e-9)
            scene.canvasZoomIn()
            fuzzyCompare(scene.zoom, 21, 1e-9)
            scene.canvasZoomOut()
            fuzzyCompare(scene.zoom, 20, 1e-9)
        }

        function test_scaleCanvasRefuses_data() {
            return [{ tag: "zero", f: 0 }, { tag: "negative", f: -2 }, { tag: "not a number", f: NaN },
                    { tag: "infinite", f: Infinity }, { tag: "text", f: "big" }]
        }
        function test_scaleCanvasRefuses(data) {
            var scene = makeScene()
            ignoreWarning(new RegExp("canvas: zoom factor .* refused"))
            compare(scene.scaleCanvas(data.f), false)
            compare(scene.zoom, 1)
        }

        function test_wheelAndRightButtonPassObjects() {
            var scene = makeScene()
            var obj = draw(scene, Second.DrawPanel.RECT, 100, 100, 300, 300)
            mouseWheel(scene, 200, 200, 0, 120)
            fuzzyCompare(scene.zoom, 1.05, 1e-9)
            mouseWheel(scene, 200, 200, 0, -120)
            var x0 = scene.contentItem.x
            mousePress(scene, 200, 200, Qt.RightButton)
            mouseMove(scene, 230, 220, -1, Qt.RightButton)
            mouseRelease(scene, 230, 220, Qt.RightButton)
            fuzzyCompare(scene.contentItem.x, x0 + 30, 1e-6)
            compare(scene.rightClickMenu.opened, false)
            compare(obj.selected, true)
        }

        function test_rightClickLaser_data() {
            return [
                { tag: "nothing selected", select: false, pan: false, opened: false },
                { tag: "selected", select: true, pan: false, opened: true },
                { tag: "selected, panned", select: true, pan: true, opened: false }
            ]
        }
        function test_rightClickLaser(data) {
            var scene = makeScene()
            if (data.select)
                draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            var x0 = scene.contentItem.x
            mousePress(scene, 500, 400, Qt.RightButton)
            verify(scene.ismove)
            compare(scene.isMoving, false)
            if (data.pan)
                mouseMove(scene, 540, 420, -1, Qt.RightButton)
            mouseRelease(scene, data.pan ? 540 : 500, data.pan ? 420 : 400, Qt.RightButton)
            compare(scene.ismove, false)
            compare(scene.rightClickMenu.opened, data.opened)
            compare(scene.rightClickMenu.actionEnabled, data.opened)
            compare(scene.contentItem.x, data.pan ? x0 + 40 : x0)
            scene.rightClickMenu.close()
            // The next right press starts afresh.
            mousePress(scene, 500, 400, Qt.RightButton)
            compare(scene.isMoving, false)
            mouseRelease(scene, 500, 400, Qt.RightButton)
            scene.rightClickMenu.close()
        }

        function test_rightClickPlotter_data() {
            return [
                { tag: "nothing selected", select: false, pan: false },
                { tag: "selected", select: true, pan: false },
                { tag: "selected, panned", select: true, pan: true }
            ]
        }
        function test_rightClickPlotter(data) {
            var scene = makeScene(plotterComponent)
            if (data.select) {
                var obj = scene.drawPanel.createSharp(100, 100, 50, 50, Second.DrawPanel.RECT)
                obj.width = 50
                obj.height = 50
                obj.opacity = 1
                mouseClick(obj, 10, 10)
            }
            mousePress(scene, 500, 400, Qt.RightButton)
            if (data.pan)
                mouseMove(scene, 520, 410, -1, Qt.RightButton)
            mouseRelease(scene, data.pan ? 520 : 500, data.pan ? 410 : 400, Qt.RightButton)
            compare(scene.rightClickMenu.opened, true)
            compare(scene.rightClickMenu.actionEnabled, data.select)
            scene.rightClickMenu.close()
        }

        function test_menuActions() {
            var scene = makeScene()
            var top = 0, bottom = 0
            scene.upperObj.connect(function() { top += 1 })
            scene.bottomObj.connect(function() { bottom += 1 })
            var obj = draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            mouseClick(obj, 10, 10)
            mouseClick(scene, 500, 400, Qt.RightButton)
            var menu = scene.rightClickMenu
            tryCompare(menu, "opened", true)
            menu.itemAt(1).triggered()
            menu.itemAt(2).triggered()
            compare([top, bottom], [1, 1])
            recorder.clear()
            menu.itemAt(0).triggered()
            compare(recorder.names(), ["deleteMulObject"])
            compare(obj.visible, false)
            menu.close()
        }

        function test_deleteJustDrawn() {
            var scene = makeScene()
            var obj = draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            var spy = Qt.createQmlObject("import QtQuick 2.15; QtObject { property bool gone: false }", root)
            obj.Component.destruction.connect(function() { spy.gone = true })
            recorder.clear()
            scene.deleteSelectObject()
            compare(recorder.names(), ["deleteObject"])
            compare(recorder.calls[0][1], obj)
            tryCompare(spy, "gone", true)
            compare(scene.drawPanel.currentSel, null)
            spy.destroy()
        }

        function test_deleteSelectedThenAgain() {
            var scene = makeScene()
            var a = draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            var b = draw(scene, Second.DrawPanel.RECT, 300, 100, 400, 200)
            mouseClick(a, 10, 10)
            mouseClick(b, 10, 10, Qt.LeftButton, Qt.ControlModifier)
            recorder.clear()
            scene.deleteSelectObject()
            compare(recorder.names(), ["deleteMulObject"])
            compare(recorder.calls[0][1], [a, b])
            compare([a.visible, b.visible, a.selected, b.selected], [false, false, false, false])
            compare(scene.drawPanel.ctrlSelArray.length, 0)
            compare(scene.drawPanel.currentSel, null)
            // A second Delete has nothing left to delete.
            recorder.clear()
            scene.deleteSelectObject()
            compare(recorder.names(), [])
            verify(a !== null && b !== null)
            compare(a.dragType, "rect")
            // Undo of the deletion brings them back through the host.
            scene.addRectObject("Rectangle 1", a)
            compare(a.visible, true)
            compare(recorder.calls[0], ["addRedoRectObject", a, "Rectangle 1"])
            recorder.clear()
            scene.deleteUndoObject(a)
            compare(recorder.calls[0], ["deleteObject", a])
            compare(a.visible, false)
        }

        function test_deleteAfterSinglePlainClick() {
            var scene = makeScene()
            var a = draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            mouseClick(a, 10, 10)
            recorder.clear()
            scene.deleteSelectObject()
            compare(recorder.names(), ["deleteMulObject"])
            compare(a.visible, false)
            scene.deleteSelectObject()
            compare(recorder.names(), ["deleteMulObject"])
        }

        function test_createImageSharp() {
            var scene = makeScene()
            var a = draw(scene, Second.DrawPanel.RECT, 100, 100, 200, 200)
            var img = scene.createImageSharp()
            compare(img.dragType, "image")
            compare([img.x, img.y, img.opacity, img.selected], [0, 0, 1, true])
            compare(a.selected, false)
            compare(scene.drawPanel.currentSel, img)
            img.x = 300
            img.y = 300
            mouseClick(scene, 600, 100)
            compare(img.selected, false)
        }

        function test_focus() {
            var plotter = makeScene(plotterComponent)
            draw(plotter, Second.DrawPanel.NONE, 400, 400, 400, 400)
            verify(plotter.drawPanel.activeFocus)
            plotter.destroy()
            var scene = makeScene()
            draw(scene, Second.DrawPanel.NONE, 400, 400, 400, 400)
            verify(scene.activeFocus)
            verify(scene.Keys.enabled)
        }
    }
}
