// SPDX-License-Identifier: MIT
// The move pop-up: the selection's position, one field per axis, and the
// Center, Bottom and Reset buttons.
import QtQuick 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock

Rectangle {
    id: control
    property var mtranslate
    property int labelWidth: 15
    property int comWidth: 219
    readonly property int g_nButHeight: 28
    readonly property var fields: [xField, yField, zField]
    property var _bound: null

    y: -10
    width: 280
    height: 295
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.dialogBorderColor
    visible: !!(mtranslate && mtranslate.message)

    onMtranslateChanged: bindHost()
    Component.onCompleted: {
        if (mtranslate && _bound !== mtranslate)
            bindHost()
    }
    Component.onDestruction: EditLock.drop(_bound, "positionChanged", refresh)

    function _load(host) {
        xField.setRealValue(host.position.x)
        yField.setRealValue(host.position.y)
        zField.setRealValue(host.position.z)
    }

    function bindHost() {
        var host = mtranslate
        if (!host) {
            _bound = EditLock.reconnect("MovePanel", _bound, null, "positionChanged", refresh)
            return
        }
        if (!EditLock.has("MovePanel", host, ["position", "blockSignalMoveChanged"]))
            return
        EditLock.locked("MovePanel", host, "blockSignalMoveChanged", function () { _load(host) }, fields)
        _bound = EditLock.reconnect("MovePanel", _bound, host, "positionChanged", refresh)
    }

    function refresh() {
        var host = mtranslate
        if (!host || host.position === undefined)
            return
        EditLock.flagged("MovePanel", fields, function () { _load(host) })
    }

    function edit(axis, field) {
        if (field.bSignalsBlcked)
            return
        var host = mtranslate
        var v = EditLock.valueOf(field)
        if (!host || isNaN(v))
            return
        if (!EditLock.has("MovePanel", host, ["position", "blockSignalMoveChanged"]))
            return
        if (EditLock.sameAtTwo(v, host.position[axis]))
            return
        EditLock.locked("MovePanel", host, "blockSignalMoveChanged", function () { host.position[axis] = v })
    }

    function _call(name) {
        if (EditLock.has("MovePanel", mtranslate, [name]))
            mtranslate[name]()
    }

    Column {
        y: 1
        width: parent.width
        spacing: 10

        ToolPanelTitle {
            text: qsTr("Move")
        }

        Item {
            x: 10
            width: 229
            height: 120
            Column {
                topPadding: 15
                spacing: 10
                Row {
                    AxisLetter {
                        axis: "x"
                        width: control.labelWidth + 20
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: xField
                        objectName: "moveX"
                        width: control.comWidth
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: control.mtranslate && control.mtranslate.position ? control.mtranslate.position.x : 0
                        textValidator: signedValidator
                        onValueEdited: control.edit("x", xField)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "y"
                        width: control.labelWidth + 20
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: yField
                        objectName: "moveY"
                        width: control.comWidth
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: control.mtranslate && control.mtranslate.position ? control.mtranslate.position.y : 0
                        textValidator: signedValidator
                        onValueEdited: control.edit("y", yField)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "z"
                        width: control.labelWidth + 20
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: zField
                        objectName: "moveZ"
                        width: control.comWidth
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: control.mtranslate && control.mtranslate.position ? control.mtranslate.position.z : 0
                        textValidator: signedValidator
                        onValueEdited: control.edit("z", zField)
                    }
                }
            }
        }

        ToolPanelSeparator {
            lineY: 21
        }

        Row {
            leftPadding: 20
            topPadding: 13
            spacing: 10
            ToolPanelButton {
                objectName: "centerButton"
                width: 115
                height: control.g_nButHeight
                text: qsTr("Center")
                onSigButtonClicked: control._call("center")
            }
            ToolPanelButton {
                objectName: "bottomButton"
                width: 115
                height: control.g_nButHeight
                text: qsTr("Bottom")
                onSigButtonClicked: control._call("bottom")
            }
        }
        Row {
            leftPadding: 20
            ToolPanelButton {
                objectName: "resetButton"
                width: 240
                height: control.g_nButHeight
                text: qsTr("Reset")
                onSigButtonClicked: control._call("reset")
            }
        }
    }

    RegularExpressionValidator {
        id: signedValidator
        regularExpression: /^([\+ \-]?(([1-9]\d*)|(0)))([.]\d{0,2})?$/
    }
}
