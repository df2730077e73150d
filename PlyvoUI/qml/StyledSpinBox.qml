// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle
import "RealValue.js" as RealValue

// The layer and step fields of the layer preview: a real-value spin box that
// shows its integer value scaled back to user units. Owners reach the text
// input as textObj (to set its validator).
SpinBox {
    id: control

    property var realValue: 0
    property real realFrom: 0.0
    property real realTo: 100.0
    property real realStepSize: 1.0
    property int decimals: 2
    property real factor: Math.pow(10, decimals)
    property var unitchar: "mm"
    property real orgValue: 0
    readonly property var textObj: contentItem

    signal valueEdited()
    signal textPressed()

    readonly property string realText: RealValue.format(value / factor, decimals)

    // After setRealValue the integer value no longer follows realValue: it
    // moves only by setRealValue, steps, the wheel and text commits.
    property bool _valueDetached: false

    function setRealValue(v) {
        console.log("v=" + RealValue.format(v, 2))
        realValue = v
        _valueDetached = true
        value = _intOf(v)
    }

    function _intOf(real) {
        var i = RealValue.toInt(real, factor)
        return isNaN(i) ? from : i
    }

    function _takeStep() {
        orgValue = RealValue.toReal(realValue)
        realValue = value / factor
        valueEdited()
    }

    function _showRealText() {
        contentItem.text = Qt.binding(function () { return control.realText })
    }

    function _commitText() {
        console.log("onTextEdited finish")
        var text = String(contentItem.text).trim()
        if (text === "")
            return
        var typed = RealValue.parse(text, locale)
        if (isNaN(typed) || typed < Math.min(realFrom, realTo)) {
            _showRealText()
            return
        }
        // A validator set by the owner may admit more than the range: the
        // value keeps within it, as the integer value underneath does.
        var result = Math.min(typed, Math.max(realFrom, realTo))
        orgValue = RealValue.toReal(realValue)
        realValue = result
        if (_valueDetached)
            value = _intOf(result)
        console.log("realValue =", realValue, "orgValue =", orgValue)
        _showRealText()
        valueEdited()
    }

    implicitHeight: 20
    editable: true
    focusPolicy: Qt.NoFocus
    from: _intOf(realFrom)
    to: _intOf(realTo)
    stepSize: Math.max(1, _intOf(realStepSize))
    value: _intOf(realValue)
    opacity: ControlStyle.enabledOpacity(enabled)
    leftPadding: 10
    rightPadding: 34 + (unitLabel.visible ? unitLabel.implicitWidth + 2 : 0)
    topPadding: 0
    bottomPadding: 0

    textFromValue: function (v, locale) { return RealValue.format(v / factor, decimals) }
    valueFromText: function (text, locale) { return control.value }

    onValueModified: {
        console.log("vlaue =", value)
        _takeStep()
    }

    StyledLabel {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: 34
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 9
        text: control.unitchar === undefined || control.unitchar === null ? "" : String(control.unitchar)
        visible: text !== ""
        color: "#999999"
        font.pixelSize: 12
    }

    contentItem: TextInput {
        text: control.realText
        font: control.font
        color: Constants.textColor
        selectionColor: "#21be2b"
        selectedTextColor: "#ffffff"
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: DoubleValidator {
            bottom: Math.min(control.realFrom, control.realTo)
            top: Math.max(control.realFrom, control.realTo)
        }
        selectByMouse: true
        clip: true

        onEditingFinished: control._commitText()
        onActiveFocusChanged: {
            if (!activeFocus && !acceptableInput)
                control._showRealText()
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            acceptedButtons: Qt.LeftButton
            onPressed: {
                parent.forceActiveFocus()
                parent.selectAll()
                control.textPressed()
            }
            onWheel: {
                if (wheel.angleDelta.y > 0)
                    control.increase()
                else
                    control.decrease()
                control._takeStep()
            }
        }
    }

    up.indicator: Rectangle {
        x: control.width - width - 1
        y: 1
        implicitWidth: 25
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic
        enabled: control.enabled

        Image {
            anchors.centerIn: parent
            width: 7
            height: 5
            source: ControlStyle.familyPicture("qrc:/UI/photo/upBtn.png", control.up.hovered, control.up.pressed, "_d", "")
        }
    }

    down.indicator: Rectangle {
        x: control.width - width - 1
        y: control.height / 2
        implicitWidth: 25
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic
        enabled: control.enabled

        Image {
            anchors.centerIn: parent
            width: 7
            height: 5
            source: ControlStyle.familyPicture("qrc:/UI/photo/downBtn.png", control.down.hovered, control.down.pressed, "_d", "")
        }
    }

    background: Rectangle {
        color: Constants.dialogItemRectBgColor
        border.width: 1
        border.color: ControlStyle.hoverColor(control.hovered, Constants.dialogItemRectBgBorderColor, "lightblue")
    }
}
