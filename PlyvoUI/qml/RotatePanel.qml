// SPDX-License-Identifier: MIT
// The rotate pop-up: the selection's rotation angles, with +45° and -45°
// buttons per axis and Reset.
import QtQuick 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock

Rectangle {
    id: control
    property var mrotate
    readonly property int g_nButHeight: 32
    readonly property var fields: [xField, yField, zField]
    property var _bound: null

    y: -10
    width: 280
    height: 262
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.dialogBorderColor
    visible: !!(mrotate && mrotate.message)

    onMrotateChanged: bindHost()
    Component.onCompleted: {
        if (mrotate && _bound !== mrotate)
            bindHost()
    }
    Component.onDestruction: EditLock.drop(_bound, "rotateChanged", refresh)

    function _load(host) {
        xField.setRealValue(host.rotate.x)
        yField.setRealValue(host.rotate.y)
        zField.setRealValue(host.rotate.z)
    }

    function bindHost() {
        var host = mrotate
        if (!host) {
            _bound = EditLock.reconnect("RotatePanel", _bound, null, "rotateChanged", refresh)
            return
        }
        if (!EditLock.has("RotatePanel", host, ["rotate", "blockSignalScaleChanged"]))
            return
        EditLock.locked("RotatePanel", host, "blockSignalScaleChanged", function () { _load(host) }, fields)
        _bound = EditLock.reconnect("RotatePanel", _bound, host, "rotateChanged", refresh)
    }

    function refresh() {
        var host = mrotate
        if (!host || host.rotate === undefined)
            return
        EditLock.flagged("RotatePanel", fields, function () { _load(host) })
    }

    function edit(axis, field) {
        if (field.bSignalsBlcked)
            return
        var host = mrotate
        var v = EditLock.valueOf(field)
        if (!host || isNaN(v))
            return
        if (!EditLock.has("RotatePanel", host, ["rotate", "blockSignalScaleChanged"]))
            return
        var r = host.rotate
        if (EditLock.sameAtTwo(v, r[axis]))
            return
        var turned = Qt.vector3d(axis === "x" ? v : r.x, axis === "y" ? v : r.y, axis === "z" ? v : r.z)
        EditLock.locked("RotatePanel", host, "blockSignalScaleChanged", function () { host.rotate = turned })
    }

    // The +45° and -45° buttons: no lock, the fields follow the host.
    function turn(axis, degrees) {
        var host = mrotate
        if (!EditLock.has("RotatePanel", host, ["rotate"]))
            return
        try {
            host.rotate[axis] = host.rotate[axis] + degrees
        } catch (e) {
            console.log("RotatePanel: writing to the host object failed: " + e)
        }
    }

    function pressed() {
        if (EditLock.has("RotatePanel", mrotate, ["startRotate"]))
            mrotate.startRotate()
    }

    function resetAll() {
        var host = mrotate
        if (!EditLock.has("RotatePanel", host, ["reset", "blockSignalScaleChanged"]))
            return
        EditLock.locked("RotatePanel", host, "blockSignalScaleChanged", function () {
            host.reset()
            xField.setRealValue(0)
            yField.setRealValue(0)
            zField.setRealValue(0)
        }, fields)
    }

    Column {
        y: 1
        width: parent.width
        spacing: 10

        ToolPanelTitle {
            text: qsTr("Rotate")
        }

        Column {
            x: 10
            width: 220
            height: 124
            topPadding: 10
            spacing: 10
            Row {
                spacing: 5
                ToolPanelButton {
                    objectName: "plus45X"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "+45°"
                    onSigButtonClicked: control.turn("x", 45)
                }
                AxisLetter {
                    axis: "x"
                    width: 20
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                }
                LeftToolSpinBox {
                    id: xField
                    objectName: "rotateX"
                    width: 115
                    realFrom: -9999
                    realTo: 9999
                    realStepSize: 5
                    unitchar: qsTr("° ")
                    realValue: control.mrotate && control.mrotate.rotate ? control.mrotate.rotate.x : 0
                    textValidator: signedValidator
                    onValueEdited: control.edit("x", xField)
                    onTextPressed: control.pressed()
                }
                ToolPanelButton {
                    objectName: "minus45X"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "-45°"
                    onSigButtonClicked: control.turn("x", -45)
                }
            }
            Row {
                spacing: 5
                ToolPanelButton {
                    objectName: "plus45Y"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "+45°"
                    onSigButtonClicked: control.turn("y", 45)
                }
                AxisLetter {
                    axis: "y"
                    width: 20
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                }
                LeftToolSpinBox {
                    id: yField
                    objectName: "rotateY"
                    width: 115
                    realFrom: -9999
                    realTo: 9999
                    realStepSize: 5
                    unitchar: qsTr("° ")
                    realValue: control.mrotate && control.mrotate.rotate ? control.mrotate.rotate.y : 0
                    textValidator: signedValidator
                    onValueEdited: control.edit("y", yField)
                    onTextPressed: control.pressed()
                }
                ToolPanelButton {
                    objectName: "minus45Y"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "-45°"
                    onSigButtonClicked: control.turn("y", -45)
                }
            }
            Row {
                spacing: 5
                ToolPanelButton {
                    objectName: "plus45Z"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "+45°"
                    onSigButtonClicked: control.turn("z", 45)
                }
                AxisLetter {
                    axis: "z"
                    width: 20
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                }
                LeftToolSpinBox {
                    id: zField
                    objectName: "rotateZ"
                    width: 115
                    realFrom: -9999
                    realTo: 9999
                    realStepSize: 5
                    unitchar: qsTr("° ")
                    realValue: control.mrotate && control.mrotate.rotate ? control.mrotate.rotate.z : 0
                    textValidator: signedValidator
                    onValueEdited: control.edit("z", zField)
                    onTextPressed: control.pressed()
                }
                ToolPanelButton {
                    objectName: "minus45Z"
                    width: 48
                    height: 28
                    btnRadius: 14
                    text: "-45°"
                    onSigButtonClicked: control.turn("z", -45)
                }
            }
        }

        ToolPanelSeparator {}

        Row {
            leftPadding: 20
            topPadding: 10
            ToolPanelButton {
                objectName: "resetButton"
                width: 240
                height: control.g_nButHeight
                text: qsTr("Reset")
                onSigButtonClicked: control.resetAll()
            }
        }
    }

    RegularExpressionValidator {
        id: signedValidator
        regularExpression: /^([\+ \-]?(([1-9]\d*)|(0)))([.]\d{0,2})?$/
    }
}
