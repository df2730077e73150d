// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Window {
    id: window
    width: 400
    height: 700
    visible: true

    property var objects: []
    property var host: ({
        origin: Qt.point(1000, 3000),
        width: 900,
        height: 900,
        selectObject: function(i) { return i >= 0 && i < window.objects.length ? window.objects[i] : null },
        selectMulObject: function() {},
        clearSelectAllObject: function() {},
        objectChanged: function() {},
        getFontFamilys: function() { return ["Sans"] },
        genLaserGcode: function() {}
    })
    ListModel { id: names }
    Component {
        id: objectComponent
        QtObject {
            property string dragType: "rect"
            property real x: 1000
            property real y: 2500
            property real width: 30
            property real height: 30
            property real rotation: 0
            property real z: 1
            property bool hasError: false
        }
    }
    LaserPanel {
        id: panel
        height: 700
        control: window.host
        itemModel: names
    }

    function populate(n) {
        var list = []
        for (var i = 0; i < n; ++i) {
            list.push(objectComponent.createObject(window, { x: 1000 + i, z: i + 1 }))
            names.append({ name: "Rectangle" + (i + 1) })
        }
        objects = list
    }
    // Milliseconds per step, averaged.
    function measure() {
        var t0 = Date.now()
        var walks = 20
        for (var i = 0; i < walks; ++i)
            panel.checkObjState()
        var walk = (Date.now() - t0) / walks
        t0 = Date.now()
        var changes = 200
        for (i = 0; i < changes; ++i)
            panel.currentIndex = i % objects.length
        var select = (Date.now() - t0) / changes
        var obj = panel.selShape
        t0 = Date.now()
        var moves = 2000
        for (i = 0; i < moves; ++i)
            obj.x += 1
        var drag = (Date.now() - t0) / moves
        return { walk: walk, select: select, drag: drag }
    }
}
