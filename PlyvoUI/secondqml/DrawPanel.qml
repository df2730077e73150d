// SPDX-License-Identifier: MIT
// The drawing surface of the laser and plotter canvas: turns left-button
// gestures into objects of the active kind, keeps the selection and tells
// the scene about every creation, selection and change.
import QtQuick 2.15

MouseArea {
    id: control

    enum SharpType { NONE = 0, RECT = 1, ELIPSE = 2, IMAGE = 3, PATH = 4, TEXT = 5 }

    property var currentSharp: DrawPanel.NONE
    property var currentSel: null
    property var ctrlSelArray: []
    property var zCnt: 1
    property var pressX: 0
    property var pressY: 0
    property var releaseX: 0
    property var releaseY: 0
    property var widthRect: 0
    property var heightRect: 0

    readonly property var sharpUrls: ["", "qrc:/PlyvoUI/qml/DragRect.qml", "qrc:/PlyvoUI/qml/DragEllipse.qml",
        "qrc:/PlyvoUI/qml/DragImage.qml", "qrc:/PlyvoUI/qml/DragPath.qml", "qrc:/PlyvoUI/qml/DragText.qml"]
    property var _components: ({})

    signal addRect(var obj, var sharpType)
    signal selectChanged(var obj)
    signal selectedMul(var array)
    signal clearSelectedMul()
    signal objectChanged(var obj, var oldX, var oldY, var oldWidth, var oldHeight, var oldRotation,
                         var newX, var newY, var newWidth, var newHeight, var newRotation)
    signal verifyFocus()

    function _component(sharp) {
        var c = _components[sharp]
        if (!c) {
            var url = sharpUrls[sharp]
            if (!url)
                return null
            c = Qt.createComponent(url)
            _components[sharp] = c
            if (c.status === Component.Error)
                console.warn("DrawPanel: " + url + " not loaded: " + c.errorString())
        }
        return c.status === Component.Ready ? c : null
    }

    function createSharp(x, y, width, height, sharp) {
        var c = _component(sharp)
        if (!c)
            return null
        var props = { x: x, y: y }
        if (currentSharp === DrawPanel.TEXT) {
            props.width = width
            props.height = height
        }
        var obj = c.createObject(control, props)
        if (!obj)
            return null
        obj.objectChanged.connect(control.objectChanged)
        obj.select.connect(control.objectSelected)
        obj.ctrlSelect.connect(control.objectCtrlSelected)
        obj.selected = true
        obj.z = zCnt
        zCnt += 1
        return obj
    }

    // Brings back an object the host keeps (after the canvas was rebuilt):
    // finished, not selected, with the given properties.
    function restoreSharp(sharp, properties) {
        var obj = createSharp(properties.x || 0, properties.y || 0, 0, 0, sharp)
        if (!obj)
            return null
        obj.selected = false
        for (var key in properties) {
            if (key in obj)
                obj[key] = properties[key]
        }
        obj.opacity = 1
        if (obj.z >= zCnt)
            zCnt = obj.z + 1
        return obj
    }

    function clearSelectedStatus() {
        for (var i = 0; i < ctrlSelArray.length; ++i) {
            if (ctrlSelArray[i])
                ctrlSelArray[i].selected = false
        }
        ctrlSelArray = []
    }

    // Whether anything is selected: the selection or an object just drawn.
    function hasSelection() {
        return ctrlSelArray.length > 0 || (!!currentSel && currentSel.selected === true)
    }

    // Hides an object that stays alive for undo; a hidden object is no
    // longer selected, so no later delete can reach it.
    function hideObject(obj) {
        if (!obj)
            return
        obj.selected = false
        obj.visible = false
        if (currentSel === obj)
            currentSel = null
        var i = ctrlSelArray.indexOf(obj)
        if (i >= 0) {
            var rest = ctrlSelArray.slice()
            rest.splice(i, 1)
            ctrlSelArray = rest
        }
    }

    function objectSelected(sender) {
        clearSelectedStatus()
        if (currentSel)
            currentSel.selected = false
        sender.selected = true
        currentSel = sender
        ctrlSelArray = [sender]
        selectChanged(sender)
        verifyFocus()
    }

    function objectCtrlSelected(sender) {
        var array = ctrlSelArray.slice()
        // An object just drawn is selected without being in the selection:
        // it joins it, so that what shows selected is what gets deleted.
        if (currentSel && currentSel !== sender && currentSel.selected === true && array.indexOf(currentSel) < 0)
            array.push(currentSel)
        if (sender.selected === true) {
            sender.selected = false
            var i = array.indexOf(sender)
            if (i >= 0)
                array.splice(i, 1)
        } else {
            array.push(sender)
        }
        clearSelectedStatus()
        for (var k = 0; k < array.length; ++k)
            array[k].selected = true
        ctrlSelArray = array
        selectedMul(array)
    }

    acceptedButtons: Qt.LeftButton

    onPressed: {
        verifyFocus()
        pressX = mouse.x
        pressY = mouse.y
        widthRect = 0
        heightRect = 0
        if (currentSel)
            currentSel.selected = false
        clearSelectedMul()
        clearSelectedStatus()
        currentSel = null
        if (currentSharp !== DrawPanel.NONE)
            currentSel = createSharp(mouse.x, mouse.y, 1, 1, currentSharp)
    }
    onPositionChanged: {
        if (currentSharp !== DrawPanel.RECT && currentSharp !== DrawPanel.ELIPSE)
            return
        if (!currentSel || currentSel.selected !== true)
            return
        widthRect = Math.abs(mouse.x - pressX)
        heightRect = Math.abs(mouse.y - pressY)
        currentSel.width = widthRect
        currentSel.height = heightRect
        currentSel.x = Math.min(pressX, mouse.x)
        currentSel.y = Math.min(pressY, mouse.y)
    }
    onReleased: {
        releaseX = mouse.x
        releaseY = mouse.y
        if (currentSharp === DrawPanel.NONE || !currentSel)
            return
        var obj = currentSel
        if ((currentSharp === DrawPanel.RECT || currentSharp === DrawPanel.ELIPSE) && (widthRect <= 1 || heightRect <= 1)) {
            currentSel = null
            obj.destroy()
            return
        }
        obj.opacity = 1
        addRect(obj, currentSharp)
        selectChanged(obj)
    }
}
