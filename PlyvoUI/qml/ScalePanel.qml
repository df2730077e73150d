// SPDX-License-Identifier: MIT
// The scale pop-up: the selection's size in millimetres and as percentages
// of its unscaled size, with a uniform-scaling lock and Reset.
import QtQuick 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock
import "RealValue.js" as RealValue

Rectangle {
    id: control
    property var msale
    // The selection's unscaled size: the base of all scale arithmetic.
    property var size: msale ? msale.orgSize : ""
    readonly property var fields: [xLength, yLength, zLength, xPercent, yPercent, zPercent]
    readonly property var axes: ["x", "y", "z"]
    property var _bound: null

    y: -10
    width: 280
    height: 280
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.dialogBorderColor
    visible: !!(msale && msale.message)

    onMsaleChanged: bindHost()
    Component.onCompleted: {
        if (msale && _bound !== msale)
            bindHost()
    }
    Component.onDestruction: EditLock.drop(_bound, "scaleChanged", refresh)

    // The unscaled size of an axis; NaN while none is available.
    function orgOf(axis) {
        if (!size || typeof size !== "object")
            return NaN
        var v = RealValue.toReal(size[axis])
        return isFinite(v) ? v : NaN
    }
    function lengthFrom(axis) {
        var org = orgOf(axis)
        return isNaN(org) ? 0.01 : Math.max(0.01, org / 10000)
    }
    function lengthTo(axis) {
        var org = orgOf(axis)
        return isNaN(org) || org <= 0 ? 9999 : org * 100
    }
    function lengthField(axis) { return axis === "x" ? xLength : (axis === "y" ? yLength : zLength) }
    function percentField(axis) { return axis === "x" ? xPercent : (axis === "y" ? yPercent : zPercent) }

    function _loadLength(host, axis) { lengthField(axis).setRealValue(host.size[axis]) }
    function _loadPercent(host, axis) { percentField(axis).setRealValue(host.scale[axis] * 100) }
    function _load(host, except) {
        for (var i = 0; i < 3; ++i) {
            if (percentField(axes[i]) !== except)
                _loadPercent(host, axes[i])
        }
        for (var j = 0; j < 3; ++j) {
            if (lengthField(axes[j]) !== except)
                _loadLength(host, axes[j])
        }
    }

    function bindHost() {
        var host = msale
        if (!host) {
            _bound = EditLock.reconnect("ScalePanel", _bound, null, "scaleChanged", refresh)
            return
        }
        if (!EditLock.has("ScalePanel", host, ["scale", "size", "blockSignalScaleChanged"]))
            return
        EditLock.locked("ScalePanel", host, "blockSignalScaleChanged", function () { _load(host, null) }, fields)
        _bound = EditLock.reconnect("ScalePanel", _bound, host, "scaleChanged", refresh)
    }

    function refresh() {
        var host = msale
        if (!host || host.scale === undefined || host.size === undefined)
            return
        EditLock.flagged("ScalePanel", fields, function () { _load(host, null) })
    }

    function editLength(axis, field) {
        if (field.bSignalsBlcked)
            return
        var host = msale
        var length = EditLock.valueOf(field)
        if (!host || isNaN(length) || length === 0)
            return
        if (!EditLock.has("ScalePanel", host, ["scale", "size", "blockSignalScaleChanged"]))
            return
        var org = orgOf(axis)
        if (isNaN(org))
            return
        if (org === 0) {
            // A flat model: no factor can give this length.
            console.log("ScalePanel: no unscaled size on the " + axis + " axis; the length is not applied")
            EditLock.flagged("ScalePanel", fields, function () { _loadLength(host, axis) })
            return
        }
        if (EditLock.sameAtTwo(length, host.size[axis]))
            return
        EditLock.locked("ScalePanel", host, "blockSignalScaleChanged", function () {
            if (host.uniformCheck) {
                var f = length / org
                host.scale.x = f
                host.scale.y = f
                host.scale.z = f
                for (var i = 0; i < 3; ++i) {
                    var b = axes[i]
                    host.size[b] = b === axis ? length : host.scale[b] * orgOf(b)
                }
                _load(host, field)
            } else {
                var factor = length / org
                if (axis === "y")
                    factor = RealValue.roundHalfAway(factor, 4)
                host.size[axis] = length
                host.scale[axis] = factor
                _loadPercent(host, axis)
            }
        }, fields)
    }

    function editPercent(axis, field) {
        if (field.bSignalsBlcked)
            return
        var host = msale
        var percent = EditLock.valueOf(field)
        if (!host || isNaN(percent) || percent === 0)
            return
        if (!EditLock.has("ScalePanel", host, ["scale", "size", "blockSignalScaleChanged"]))
            return
        if (isNaN(orgOf(axis)))
            return
        // Percentages are compared as shown: at two decimals.
        if (EditLock.sameAtTwo(percent, host.scale[axis] * 100))
            return
        EditLock.locked("ScalePanel", host, "blockSignalScaleChanged", function () {
            var f = percent / 100
            if (host.uniformCheck) {
                host.scale.x = f
                host.scale.y = f
                host.scale.z = f
                for (var i = 0; i < 3; ++i)
                    host.size[axes[i]] = host.scale[axes[i]] * orgOf(axes[i])
                _load(host, field)
            } else {
                host.scale[axis] = f
                host.size[axis] = host.scale[axis] * orgOf(axis)
                _loadLength(host, axis)
            }
        }, fields)
    }

    // Back to the unscaled size; no lock, no flags.
    function resetAll() {
        var host = msale
        if (!EditLock.has("ScalePanel", host, ["scale", "size"]))
            return
        try {
            host.scale.x = 1
            host.scale.y = 1
            host.scale.z = 1
            for (var i = 0; i < 3; ++i) {
                var org = orgOf(axes[i])
                if (!isNaN(org))
                    host.size[axes[i]] = host.scale[axes[i]] * org
            }
            for (var j = 0; j < 3; ++j) {
                percentField(axes[j]).setRealValue(100)
                _loadLength(host, axes[j])
            }
        } catch (e) {
            console.log("ScalePanel: writing to the host object failed: " + e)
        }
    }

    Column {
        y: 1
        width: parent.width
        spacing: 10

        ToolPanelTitle {
            text: qsTr("Scale")
        }

        Column {
            x: 20
            width: 240
            height: 124
            topPadding: 10
            spacing: 10
            Row {
                spacing: 10
                AxisLetter {
                    axis: "x"
                    width: 25
                    height: 28
                    rightPadding: 10
                }
                LeftToolSpinBox {
                    id: xLength
                    objectName: "lengthX"
                    width: 120
                    realStepSize: 5
                    realFrom: control.lengthFrom("x")
                    realTo: control.lengthTo("x")
                    unitchar: "mm"
                    realValue: control.msale && control.msale.size ? control.msale.size.x : 0
                    onValueEdited: control.editLength("x", xLength)
                }
                LeftToolSpinBox {
                    id: xPercent
                    objectName: "percentX"
                    accessibleName: xLength.Accessible.name + " %"
                    width: 90
                    realStepSize: 0.5
                    realFrom: 0.01
                    realTo: 9999
                    unitchar: "%"
                    realValue: control.msale && control.msale.scale ? control.msale.scale.x * 100 : 100
                    onValueEdited: control.editPercent("x", xPercent)
                }
            }
            Row {
                spacing: 10
                AxisLetter {
                    axis: "y"
                    width: 25
                    height: 28
                    rightPadding: 10
                }
                LeftToolSpinBox {
                    id: yLength
                    objectName: "lengthY"
                    width: 120
                    realStepSize: 5
                    realFrom: control.lengthFrom("y")
                    realTo: control.lengthTo("y")
                    unitchar: "mm"
                    realValue: control.msale && control.msale.size ? control.msale.size.y : 0
                    onValueEdited: control.editLength("y", yLength)
                }
                LeftToolSpinBox {
                    id: yPercent
                    objectName: "percentY"
                    accessibleName: yLength.Accessible.name + " %"
                    width: 90
                    realStepSize: 0.5
                    realFrom: 0.01
                    realTo: 9999
                    unitchar: "%"
                    realValue: control.msale && control.msale.scale ? control.msale.scale.y * 100 : 100
                    onValueEdited: control.editPercent("y", yPercent)
                }
            }
            Row {
                spacing: 10
                AxisLetter {
                    axis: "z"
                    width: 25
                    height: 28
                    rightPadding: 10
                }
                LeftToolSpinBox {
                    id: zLength
                    objectName: "lengthZ"
                    width: 120
                    realStepSize: 5
                    realFrom: control.lengthFrom("z")
                    realTo: control.lengthTo("z")
                    unitchar: "mm"
                    realValue: control.msale && control.msale.size ? control.msale.size.z : 0
                    onValueEdited: control.editLength("z", zLength)
                }
                LeftToolSpinBox {
                    id: zPercent
                    objectName: "percentZ"
                    accessibleName: zLength.Accessible.name + " %"
                    width: 90
                    realStepSize: 0.5
                    realFrom: 0.01
                    realTo: 9999
                    unitchar: "%"
                    realValue: control.msale && control.msale.scale ? control.msale.scale.z * 100 : 100
                    onValueEdited: control.editPercent("z", zPercent)
                }
            }
        }

        ToolPanelSeparator {}

        Column {
            x: 20
            spacing: 10
            StyleCheckBox {
                id: uniformBox
                objectName: "uniformCheck"
                text: qsTr("Uniform")
                fontSize: 12
                onCheckedChanged: {
                    if (control.msale && control.msale.uniformCheck !== undefined
                            && !!control.msale.uniformCheck !== checked)
                        control.msale.uniformCheck = checked
                }
            }
            ToolPanelButton {
                objectName: "resetButton"
                width: 240
                height: 30
                text: qsTr("Reset")
                onSigButtonClicked: control.resetAll()
            }
        }
    }

    Binding {
        target: uniformBox
        property: "checked"
        value: !!(control.msale && control.msale.uniformCheck)
    }
}
