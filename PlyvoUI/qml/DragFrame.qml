// SPDX-License-Identifier: MIT
// What every canvas object shares: selection by press, moving inside the
// drawing panel, the rotation handle, the four corner handles and the report
// of each finished gesture. The kinds put their look inside as children.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control

    property var selected: false
    property var oldX
    property var oldY
    property var oldWidth
    property var oldHeight
    property var oldRotation
    property var dragType: ""
    property var rulersSize: 9
    property var hasError: false
    property var sizelock: Constants.bIsLaserSizeLoced
    // When the handles are shown: rectangles and ellipses wait until finished.
    property bool handlesShown: control.selected === true && control.opacity === 1
    // "box": the corner handles resize the box; "font": they step the font
    // size one point at a time (fontStepped), the box follows its content.
    property string resizeMode: "box"
    // The smallest width and height a corner handle leaves.
    readonly property real minimumSize: 30

    signal select(var sender)
    signal ctrlSelect(var ctrlSender)
    signal objectChanged(var obj, var oldX, var oldY, var oldWidth, var oldHeight, var oldRotation,
                         var newX, var newY, var newWidth, var newHeight, var newRotation)
    signal bodyDoubleClicked()
    signal fontStepped(int delta)
    // A press on the body or a handle: the old… properties were just taken.
    signal gestureStarted()

    function showWarningColor(hasShow) {
        hasError = !!hasShow
    }

    function recordGeometry() {
        oldX = x
        oldY = y
        oldWidth = width
        oldHeight = height
        oldRotation = rotation
        gestureStarted()
    }
    function reportGeometry() {
        objectChanged(control, oldX, oldY, oldWidth, oldHeight, oldRotation, x, y, width, height, rotation)
    }

    // The compass bearing of the point (px, py) of the drawing panel seen
    // from the centre: 0 straight up, clockwise. Level with the centre or
    // straight above or below it leaves the rotation as it is.
    function rotateTowards(px, py) {
        var dx = px - (x + width / 2)
        var dy = -(py - (y + height / 2))
        if (dx === 0 || dy === 0)
            return
        var a = Math.abs(Math.atan(dy / dx)) * 180 / Math.PI
        if (dx > 0)
            rotation = dy > 0 ? 90 - a : 90 + a
        else
            rotation = dy > 0 ? 270 + a : 270 - a
    }

    // A corner handle moved by (mx, my) in the object's own frame.
    function resizeBy(left, top, mx, my) {
        var newWidth
        if (resizeMode === "font") {
            if (mx === 0)
                return
            newWidth = left ? width - mx : width + mx
            if (newWidth < minimumSize)
                return
            fontStepped(left ? (mx > 0 ? -1 : 1) : (mx > 0 ? 1 : -1))
            return
        }
        if (mx !== 0) {
            newWidth = left ? width - mx : width + mx
            if (newWidth >= minimumSize) {
                if (left)
                    x += mx
                width = newWidth
                if (sizelock && oldWidth > 0)
                    height = oldHeight * width / oldWidth
            }
        }
        if (my !== 0 && !sizelock) {
            var newHeight = top ? height - my : height + my
            if (newHeight >= minimumSize) {
                if (top)
                    y += my
                height = newHeight
            }
        }
    }

    opacity: 0.4

    MouseArea {
        id: body
        objectName: "dragBody"
        // Over the kind's look (its children, at z 0), under the handles.
        z: 1
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        drag.target: control
        drag.minimumX: 0
        drag.minimumY: 0
        drag.maximumX: control.parent ? Math.max(0, control.parent.width - control.width) : 0
        drag.maximumY: control.parent ? Math.max(0, control.parent.height - control.height) : 0
        onPressed: {
            var mods = mouse.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
            if (mods === Qt.ControlModifier)
                control.ctrlSelect(control)
            else if (mods !== Qt.ShiftModifier)
                control.select(control)
            control.recordGeometry()
        }
        onReleased: control.reportGeometry()
        onDoubleClicked: control.bodyDoubleClicked()
    }

    // The handles are made only while they show: a canvas holds hundreds
    // of objects, few of them selected.
    Loader {
        objectName: "handles"
        z: 2
        anchors.fill: parent
        active: control.handlesShown
        sourceComponent: handlesComponent
    }

    Component {
        id: handlesComponent
        Item {
            Rectangle {
                objectName: "rotationLine"
                x: (control.width - width) / 2
                y: -91
                width: 1
                height: 91
                color: Constants.laserLineBorderColor
            }
            Rectangle {
                objectName: "rotationHandle"
                x: (control.width - width) / 2
                y: -100
                width: 9
                height: 9
                color: "#3AC2D7"
                border.width: 1
                border.color: Constants.textColor
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    cursorShape: Qt.PointingHandCursor
                    onPressed: control.recordGeometry()
                    onPositionChanged: {
                        // In the panel's frame: the handle's own frame turns with it.
                        var p = mapToItem(control.parent, mouse.x, mouse.y)
                        control.rotateTowards(p.x, p.y)
                    }
                    onReleased: control.reportGeometry()
                }
            }
            Repeater {
                model: [{ name: "topLeft", left: true, top: true }, { name: "topRight", left: false, top: true },
                        { name: "bottomLeft", left: true, top: false }, { name: "bottomRight", left: false, top: false }]
                Rectangle {
                    objectName: modelData.name + "Handle"
                    x: (modelData.left ? 0 : control.width) - width / 2
                    y: (modelData.top ? 0 : control.height) - height / 2
                    width: control.rulersSize
                    height: control.rulersSize
                    color: "transparent"
                    border.width: 1
                    border.color: Constants.laserLineBorderColor
                    MouseArea {
                        property real startX: 0
                        property real startY: 0
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        cursorShape: modelData.left === modelData.top ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
                        onPressed: {
                            startX = mouse.x
                            startY = mouse.y
                            control.recordGeometry()
                        }
                        onPositionChanged: control.resizeBy(modelData.left, modelData.top, mouse.x - startX,
                                                            mouse.y - startY)
                        onReleased: control.reportGeometry()
                    }
                }
            }
        }
    }
}
