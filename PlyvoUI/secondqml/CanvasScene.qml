// SPDX-License-Identifier: MIT
// The design canvas of the laser and plotter modes: a content item a
// hundred times the scene's size that the wheel zooms (about its centre)
// and the right button pans, with the work-area grid, the drawing panel and
// its objects, the tool bar and the context menu. Every creation, selection,
// change and deletion goes at once to the host controller in `control`.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Parts

Item {
    id: scene

    property var control: null
    property var factor: 1.05
    property var winWidth: 1920
    property var winHeight: 1080
    property var ismove: false
    property var isMoving: false
    property var pressX: 0
    property var pressY: 0
    property var releaseX: 0
    property var releaseY: 0
    // The plotter's behaviour: fewer tools, a menu after every right click,
    // the drawing panel takes the keyboard focus.
    property bool plotterMode: false

    readonly property alias drawPanel: drawPanel
    readonly property alias grid: grid
    readonly property alias contentItem: content
    readonly property alias rightClickMenu: menu
    readonly property alias toolBar: toolBarLoader.item
    readonly property real zoom: zoomScale.xScale
    // The wheel keeps the zoom within these.
    readonly property real minimumZoom: 1
    readonly property real maximumZoom: 10

    signal upperObj()
    signal bottomObj()

    function placeContent() {
        content.x = -(width * 100) / 2 + winWidth / 2
        content.y = -(height * 100) / 2 + winHeight / 2
    }

    function _setZoom(value) {
        zoomScale.xScale = value
        zoomScale.yScale = value
    }
    function canvasZoomIn() {
        _setZoom(zoomScale.xScale * factor)
    }
    function canvasZoomOut() {
        _setZoom(zoomScale.xScale / factor)
    }
    function scaleCanvas(scaleFactor) {
        var f = Number(scaleFactor)
        if (!(f > 0) || !isFinite(f)) {
            console.warn("canvas: zoom factor " + scaleFactor + " refused")
            return false
        }
        _setZoom(zoomScale.xScale * f)
        return true
    }
    // One wheel step in (up) or out. Outside the wheel's range (after a zoom
    // by function) only steps back towards it are taken.
    // A step that lands within rounding of a limit is taken: 47 steps in
    // and 47 out come back to 1.
    function wheelStep(up) {
        var step = up ? factor : 1 / factor
        var next = content.width * zoomScale.xScale * step
        var low = width * 100 * minimumZoom * (1 - 1e-9)
        var high = width * 100 * maximumZoom * (1 + 1e-9)
        if ((step < 1 && next < low) || (step > 1 && next > high))
            return false
        _setZoom(zoomScale.xScale * step)
        return true
    }

    function createImageSharp() {
        if (drawPanel.currentSel)
            drawPanel.currentSel.selected = false
        drawPanel.clearSelectedStatus()
        var obj = drawPanel.createSharp(0, 0, 100, 100, DrawPanel.IMAGE)
        if (!obj)
            return null
        obj.opacity = 1
        drawPanel.currentSel = obj
        return obj
    }
    // Brings back an object the host keeps, when the canvas was rebuilt.
    function restoreObject(sharp, properties) {
        return drawPanel.restoreSharp(sharp, properties)
    }
    function addRectObject(sharpName, obj) {
        if (!obj)
            return
        obj.visible = true
        if (control)
            control.addRedoRectObject(obj, sharpName)
    }
    function deleteUndoObject(obj) {
        if (!obj)
            return
        if (control)
            control.deleteObject(obj)
        drawPanel.hideObject(obj)
    }
    function deleteSelectObject() {
        var array = drawPanel.ctrlSelArray.slice()
        if (array.length > 0) {
            if (control)
                control.deleteMulObject(array)
            for (var i = 0; i < array.length; ++i) {
                if (array[i] && array[i].selected === true)
                    drawPanel.hideObject(array[i])
            }
            drawPanel.ctrlSelArray = []
        } else if (drawPanel.currentSel && drawPanel.currentSel.selected === true) {
            var obj = drawPanel.currentSel
            if (control)
                control.deleteObject(obj)
            drawPanel.currentSel = null
            obj.destroy()
        }
    }

    function takeKeyFocus() {
        if (plotterMode) {
            drawPanel.forceActiveFocus()
        } else {
            forceActiveFocus()
            Keys.enabled = true
        }
    }
    function _validSize(v) {
        return typeof v === "number" && v > 0 && isFinite(v)
    }
    function _applyWorkArea() {
        if (!control)
            return
        var w = Number(control.width)
        var h = Number(control.height)
        if (_validSize(w) && _validSize(h)) {
            grid.width = w
            grid.height = h
        } else {
            console.warn("canvas: work area " + control.width + " x " + control.height
                         + " px refused, the grid stays " + grid.width + " x " + grid.height + " px")
        }
    }
    function publishOrigin() {
        if (control && visible)
            control.origin = Qt.point(grid.x, grid.y + grid.height)
    }
    function showScene() {
        forceActiveFocus()
        Keys.enabled = true
        _applyWorkArea()
        grid.repaint()
        publishOrigin()
    }
    function _openMenuAfterRelease() {
        if (drawPanel.hasSelection() && !isMoving) {
            menu.actionEnabled = true
            menu.popup()
        } else {
            menu.actionEnabled = false
        }
    }
    function _chooseTool(kind) {
        drawPanel.currentSharp = kind
    }
    function _imageTool() {
        if (control)
            control.open()
    }

    property var _connectedControl: null
    function _onWorkAreaChanged() {
        if (visible)
            showScene()
    }
    onControlChanged: {
        if (_connectedControl && _connectedControl.workAreaChanged)
            _connectedControl.workAreaChanged.disconnect(_onWorkAreaChanged)
        _connectedControl = control
        if (control && control.workAreaChanged)
            control.workAreaChanged.connect(_onWorkAreaChanged)
        if (visible)
            showScene()
    }
    Component.onDestruction: {
        if (_connectedControl && _connectedControl.workAreaChanged)
            _connectedControl.workAreaChanged.disconnect(_onWorkAreaChanged)
    }
    onVisibleChanged: {
        if (visible)
            showScene()
        else
            grid.clear()
    }
    onWinWidthChanged: placeContent()
    onWinHeightChanged: placeContent()
    onWidthChanged: placeContent()
    onHeightChanged: placeContent()
    Component.onCompleted: {
        grid.width = 900
        grid.height = 900
        placeContent()
        if (visible)
            showScene()
    }

    clip: true
    Keys.enabled: false

    Item {
        id: content
        objectName: "canvasContent"
        width: scene.width * 100
        height: scene.height * 100
        transform: Scale {
            id: zoomScale
            origin.x: content.width / 2
            origin.y: content.height / 2
            xScale: 1
            yScale: 1
        }

        LaserGrid {
            id: grid
            x: (content.width - width) / 2
            y: (content.height - height) / 2
            onXChanged: scene.publishOrigin()
            onYChanged: scene.publishOrigin()
            onHeightChanged: scene.publishOrigin()
        }

        MouseArea {
            id: sceneMouse
            objectName: "sceneMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onWheel: {
                if (wheel.angleDelta.y !== 0)
                    scene.wheelStep(wheel.angleDelta.y > 0)
            }
            onPressed: {
                var p = mapToItem(scene, mouse.x, mouse.y)
                scene.pressX = p.x
                scene.pressY = p.y
                scene.ismove = true
                scene.isMoving = false
            }
            onPositionChanged: {
                if (!scene.ismove)
                    return
                // In the scene's frame, so that the drawing follows the
                // pointer at every zoom.
                var p = mapToItem(scene, mouse.x, mouse.y)
                var dx = p.x - scene.pressX
                var dy = p.y - scene.pressY
                if (dx === 0 && dy === 0)
                    return
                content.x += dx
                content.y += dy
                scene.pressX = p.x
                scene.pressY = p.y
                scene.isMoving = true
            }
            onReleased: {
                var p = mapToItem(scene, mouse.x, mouse.y)
                scene.releaseX = p.x
                scene.releaseY = p.y
                scene.ismove = false
                if (!scene.plotterMode)
                    scene._openMenuAfterRelease()
            }
            onCanceled: scene.ismove = false
            onClicked: {
                if (!scene.plotterMode)
                    return
                menu.actionEnabled = drawPanel.hasSelection()
                menu.popup()
            }
        }

        DrawPanel {
            id: drawPanel
            anchors.fill: parent
            onAddRect: if (scene.control) scene.control.addDragRectObject(obj, sharpType)
            onSelectChanged: if (scene.control) scene.control.setSelectObject(obj)
            onSelectedMul: if (scene.control) scene.control.setSelectMulObject(array)
            onClearSelectedMul: if (scene.control) scene.control.setClearSelectAllObject()
            onObjectChanged: {
                if (scene.control)
                    scene.control.objectChanged(obj, oldX, oldY, oldWidth, oldHeight, oldRotation,
                                                newX, newY, newWidth, newHeight, newRotation)
            }
            onVerifyFocus: scene.takeKeyFocus()
        }
    }

    Item {
        id: toolArea
        x: 20
        y: 20
        width: 48
        height: 272
        Loader {
            id: toolBarLoader
            sourceComponent: scene.plotterMode ? plotterToolBar : laserToolBar
        }
    }
    Component {
        id: laserToolBar
        Parts.LaserToolBar {
            onPickMode: scene._chooseTool(DrawPanel.NONE)
            onImageMode: scene._imageTool()
            onTextMode: scene._chooseTool(DrawPanel.TEXT)
            onRectMode: scene._chooseTool(DrawPanel.RECT)
            onEllipseMode: scene._chooseTool(DrawPanel.ELIPSE)
        }
    }
    Component {
        id: plotterToolBar
        PlotterToolBar {
            onPickMode: scene._chooseTool(DrawPanel.NONE)
            onImageMode: scene._imageTool()
            onTextMode: scene._chooseTool(DrawPanel.TEXT)
            onRectMode: scene._chooseTool(DrawPanel.RECT)
            onEllipseMode: scene._chooseTool(DrawPanel.ELIPSE)
        }
    }

    Parts.LaserRClickMenu {
        id: menu
        objectName: "laserRClickMenu"
        onRClickDeleteSelect: scene.deleteSelectObject()
        onSigSetTop: scene.upperObj()
        onSigSetBottom: scene.bottomObj()
    }
}
