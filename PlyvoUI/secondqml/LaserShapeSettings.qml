// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// Position, size and rotation of the selected canvas object in millimetres
// and degrees (3 canvas px a millimetre). X and Y name the object's centre,
// measured from the work area's origin with y upwards. `selShape` and
// `control` (the host controller with `origin`) come from the panel.
Item {
    id: part

    property var selShape: null
    property var control: null
    property var oldX
    property var oldY
    property var oldWidth
    property var oldHeight
    property var oldRotation

    signal objectChanged(var obj, var oldX, var oldY, var oldWidth, var oldHeight, var oldRotation,
                         var newX, var newY, var newWidth, var newHeight, var newRotation)

    readonly property real pxPerMm: 3
    readonly property point origin: control && control.origin !== undefined ? control.origin : Qt.point(0, 0)
    readonly property bool hasShape: !!selShape
    readonly property real shownX: hasShape ? (selShape.x - origin.x) / 3 + selShape.width / 6 : 0
    readonly property real shownY: hasShape ? (origin.y - selShape.y) / 3 - selShape.height / 6 : 0
    readonly property real shownWidth: hasShape ? selShape.width / 3 : 0
    readonly property real shownHeight: hasShape ? selShape.height / 3 : 0
    readonly property real shownRotation: hasShape ? selShape.rotation : 0
    readonly property alias uniformBox: uniform

    implicitWidth: 262
    implicitHeight: column.y + column.height

    function round2(v) { return RealValue.roundHalfAway(v, 2) }

    // The fields show the object again (after a selection, a drag or a
    // refused edit); a field being typed into keeps its text.
    function refresh(force) {
        var rows = [[xRow, shownX], [yRow, shownY], [wRow, shownWidth], [hRow, shownHeight], [rRow, shownRotation]]
        for (var i = 0; i < rows.length; ++i) {
            if (force || !rows[i][0].field.activeFocus)
                rows[i][0].fieldText = RealValue.format(rows[i][1], 2)
        }
    }

    function remember() {
        oldX = selShape.x
        oldY = selShape.y
        oldWidth = selShape.width
        oldHeight = selShape.height
        oldRotation = selShape.rotation
    }
    // The object's current geometry as both old and new values.
    function reportCurrent() {
        objectChanged(selShape, selShape.x, selShape.y, selShape.width, selShape.height, selShape.rotation,
                      selShape.x, selShape.y, selShape.width, selShape.height, selShape.rotation)
    }
    function report() {
        objectChanged(selShape, oldX, oldY, oldWidth, oldHeight, oldRotation,
                      selShape.x, selShape.y, selShape.width, selShape.height, selShape.rotation)
    }
    function changedSince() {
        return oldX !== selShape.x || oldY !== selShape.y || oldWidth !== selShape.width
                || oldHeight !== selShape.height || oldRotation !== selShape.rotation
    }

    // A typed number (a comma reads as a point), or NaN; sizes must stay
    // above 0 after rounding.
    function typed(text, positive) {
        var v = RealValue.parse(text)
        if (!isFinite(v))
            return NaN
        v = round2(v)
        return positive && v <= 0 ? NaN : v
    }

    function editMoveX(text) {
        var v = typed(text, false)
        if (!hasShape || isNaN(v))
            return refresh(true)
        remember()
        editing = true
        selShape.x = round2(v - selShape.width / 6) * 3 + origin.x
        editing = false
        if (changedSince())
            report()
        refresh(true)
    }
    function editMoveY(text) {
        var v = typed(text, false)
        if (!hasShape || isNaN(v))
            return refresh(true)
        remember()
        editing = true
        selShape.y = origin.y - round2(v + selShape.height / 6) * 3
        editing = false
        if (changedSince())
            report()
        refresh(true)
    }
    function editSize(text, horizontal) {
        var v = typed(text, true)
        if (!hasShape || isNaN(v))
            return refresh(true)
        remember()
        var w = selShape.width, h = selShape.height
        editing = true
        if (horizontal) {
            selShape.width = v * 3
            if (Constants.bIsLaserSizeLoced && w > 0)
                selShape.height = h * selShape.width / w
        } else {
            selShape.height = v * 3
            if (Constants.bIsLaserSizeLoced && h > 0)
                selShape.width = w * selShape.height / h
        }
        editing = false
        if (changedSince())
            report()
        refresh(true)
    }
    function editRotation(text) {
        var v = typed(text, false)
        if (!hasShape || isNaN(v))
            return refresh(true)
        remember()
        oldRotation = round2(selShape.rotation)
        editing = true
        selShape.rotation = v
        editing = false
        if (oldRotation !== selShape.rotation)
            report()
        refresh(true)
    }

    // A position given by the host relative to the origin (y up) becomes a
    // canvas position.
    function initImagePos(obj) {
        var o = obj || selShape
        if (!o)
            return
        o.x = origin.x + o.x
        o.y = origin.y - o.y
    }
    // The origin moved from (oldPosX, oldPosY): the object keeps its exact
    // offset from it.
    function updateImagePos(oldPosX, oldPosY, obj) {
        var o = obj || selShape
        if (!o)
            return
        o.x = o.x - oldPosX + origin.x
        o.y = origin.y - (oldPosY - o.y)
    }

    // An edit of this part reports itself once; any other change of the
    // shown X (a drag, another selection, the origin) reports old = new.
    property bool editing: false
    onShownXChanged: {
        refresh()
        if (selShape && !editing)
            reportCurrent()
    }
    onShownYChanged: refresh()
    onShownWidthChanged: refresh()
    onShownHeightChanged: refresh()
    onShownRotationChanged: refresh()
    onSelShapeChanged: refresh(true)
    Component.onCompleted: refresh(true)

    Column {
        id: column
        x: 18
        y: 5
        width: 200
        spacing: 5
        LaserShapeRow { id: xRow; objectName: "moveX"; label: qsTr("Move"); axis: "X"; onEdited: part.editMoveX(text) }
        LaserShapeRow { id: yRow; objectName: "moveY"; axis: "Y"; onEdited: part.editMoveY(text) }
        Item { width: 1; height: 1 }
        LaserShapeRow { id: wRow; objectName: "sizeX"; label: qsTr("Size"); axis: "X"; onEdited: part.editSize(text, true) }
        LaserShapeRow { id: hRow; objectName: "sizeY"; axis: "Y"; onEdited: part.editSize(text, false) }
        Row {
            height: 20
            Item { width: 115; height: 20 }
            StyleCheckBox {
                id: uniform
                objectName: "uniformBox"
                width: 120
                height: 20
                fontSize: 12
                text: qsTr("Uniform")
                checked: Constants.bIsLaserSizeLoced
                onClicked: {
                    Constants.bIsLaserSizeLoced = checked
                    checked = Qt.binding(function() { return Constants.bIsLaserSizeLoced })
                }
            }
        }
        Item { width: 1; height: 1 }
        LaserShapeRow { id: rRow; objectName: "rotate"; label: qsTr("Rotate"); unit: "(°)"; onEdited: part.editRotation(text) }
    }
}
