// SPDX-License-Identifier: MIT
// The split pop-up: position and rotation of the cutting plane, Reset and
// Start Split.
import QtQuick 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock
import "RealValue.js" as RealValue

Rectangle {
    id: panel
    property var control: null
    property int checkboxWidth: 15
    property int textfileWidth: 110
    property int margin: 5
    property int panelFontSize: 18
    property int resetButtonHeight: 32
    property int resetButtonWidth: 100
    property var _bound: null

    y: -250
    width: 280
    height: 450
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.dialogBorderColor

    onControlChanged: bindHost()
    Component.onCompleted: {
        if (panel.control && _bound !== panel.control)
            bindHost()
    }
    Component.onDestruction: {
        EditLock.drop(_bound, "onPositionChanged", loadPosition)
        EditLock.drop(_bound, "onRotateAngleChanged", loadRotation)
    }

    function _set(fields, v) {
        if (!v)
            return
        fields[0].setRealValue(v.x)
        fields[1].setRealValue(v.y)
        fields[2].setRealValue(v.z)
    }
    function loadPosition() {
        if (panel.control)
            _set([posX, posY, posZ], panel.control.position)
    }
    function loadRotation() {
        if (panel.control)
            _set([dirX, dirY, dirZ], panel.control.dir)
    }

    function bindHost() {
        var host = panel.control
        var old = _bound
        EditLock.reconnect("PartPanel", old, host, "onPositionChanged", loadPosition)
        _bound = EditLock.reconnect("PartPanel", old, host, "onRotateAngleChanged", loadRotation)
        if (host) {
            loadPosition()
            loadRotation()
        }
    }

    // One component per edit, under the split lock; no test for a change.
    function edit(member, axis, field) {
        var host = panel.control
        var v = EditLock.valueOf(field)
        if (!host || isNaN(v))
            return
        if (!EditLock.has("PartPanel", host, [member, "blockSignalSplitChanged"]))
            return
        EditLock.locked("PartPanel", host, "blockSignalSplitChanged", function () { host[member][axis] = v })
    }

    function resetAll() {
        var host = panel.control
        if (!EditLock.has("PartPanel", host, ["defauletPos", "defauletDir", "undo"]))
            return
        _set([posX, posY, posZ], host.defauletPos)
        _set([dirX, dirY, dirZ], host.defauletDir)
        host.undo()
    }

    function startSplit() {
        if (EditLock.has("PartPanel", panel.control, ["split"]))
            panel.control.split()
    }

    Column {
        y: 1
        width: parent.width
        spacing: 10

        ToolPanelTitle {
            text: qsTr("Split")
        }
        Column {
            x: 10
            width: 220
            height: 144
            topPadding: 10
            spacing: 10
            StyledLabel {
                text: qsTr("Position:")
                color: Constants.textColor
            }
                Row {
                    AxisLetter {
                        axis: "x"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: posX
                        objectName: "posX"
                        width: 219
                        realFrom: 0
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: panel.control && panel.control.position ? panel.control.position.x : 0
                        onValueEdited: panel.edit("position", "x", posX)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "y"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: posY
                        objectName: "posY"
                        width: 219
                        realFrom: 0
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: panel.control && panel.control.position ? panel.control.position.y : 0
                        onValueEdited: panel.edit("position", "y", posY)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "z"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: posZ
                        objectName: "posZ"
                        width: 219
                        realFrom: 0
                        realTo: 9999
                        realStepSize: 5
                        unitchar: "mm"
                        realValue: panel.control && panel.control.position ? panel.control.position.z : 0
                        onValueEdited: panel.edit("position", "z", posZ)
                    }
                }
        }

        ToolPanelSeparator {
            x: 5
            lineY: 0
        }
        Column {
            x: 10
            width: 220
            height: 144
            topPadding: 10
            spacing: 10
            StyledLabel {
                text: qsTr("Rotate:")
                color: Constants.textColor
            }
                Row {
                    AxisLetter {
                        axis: "x"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: dirX
                        objectName: "dirX"
                        width: 219
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: qsTr("(°)")
                        realValue: panel.control && panel.control.dir ? panel.control.dir.x : 0
                    textValidator: signedValidator
                        onValueEdited: panel.edit("dir", "x", dirX)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "y"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: dirY
                        objectName: "dirY"
                        width: 219
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: qsTr("(°)")
                        realValue: panel.control && panel.control.dir ? panel.control.dir.y : 0
                    textValidator: signedValidator
                        onValueEdited: panel.edit("dir", "y", dirY)
                    }
                }
                Row {
                    AxisLetter {
                        axis: "z"
                        width: 35
                        height: 28
                        leftPadding: 10
                    }
                    LeftToolSpinBox {
                        id: dirZ
                        objectName: "dirZ"
                        width: 219
                        realFrom: -9999
                        realTo: 9999
                        realStepSize: 5
                        unitchar: qsTr("(°)")
                        realValue: panel.control && panel.control.dir ? panel.control.dir.z : 0
                    textValidator: signedValidator
                        onValueEdited: panel.edit("dir", "z", dirZ)
                    }
                }
        }

        ToolPanelSeparator {
            x: 5
            lineY: 0
        }
        Row {
            leftPadding: 20
            topPadding: 5
            spacing: 20
            ToolPanelButton {
                objectName: "resetButton"
                width: 110
                height: panel.resetButtonHeight
                text: qsTr("Reset")
                onSigButtonClicked: panel.resetAll()
            }
            ToolPanelButton {
                objectName: "splitButton"
                width: 110
                height: panel.resetButtonHeight
                text: qsTr("Start Split")
                onSigButtonClicked: panel.startSplit()
            }
        }
    }

    RegularExpressionValidator {
        id: signedValidator
        regularExpression: /^([\+ \-]?(([1-9]\d*)|(0)))([.]\d{0,2})?$/
    }
}
