// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle
import "RealValue.js" as RealValue

// The real-value field of the printer control dialog (temperatures, speed):
// LeftToolSpinBox's protocol, but it never takes focus on a step, its wheel
// moves realValue itself and only within the range, and a value that is not
// a number shows as "NaN".
SpinBox {
    id: control

    property var realValue: 1
    property real realFrom: 0.0
    property real realTo: 100.0
    property real realStepSize: 1.0
    property int decimals: 2
    property real factor: Math.pow(10, decimals)
    property var unitchar: "mm"
    property real orgValue: 1
    property var wheelEnable: true
    property bool bSignalsBlcked: false
    property var textValidator: DoubleValidator {
        bottom: Math.min(control.realFrom, control.realTo)
        top: Math.max(control.realFrom, control.realTo)
        notation: DoubleValidator.StandardNotation
    }

    signal valueEdited()
    signal textPressed()

    readonly property string realText: RealValue.format(realValue, decimals)

    function setRealValue(v) {
        console.log("v=" + RealValue.format(v, 2))
        realValue = RealValue.roundHalfAway(v, 2)
    }

    function _intOf(real) {
        var i = RealValue.toInt(real, factor)
        return isNaN(i) ? from : i
    }

    function _showRealText() {
        contentItem.text = Qt.binding(function () { return control.realText })
    }

    function _commitText(onFocusLoss) {
        var typed = contentItem.acceptableInput ? RealValue.parse(contentItem.text, locale) : NaN
        if (isNaN(typed)) {
            _showRealText()
            return
        }
        var result = RealValue.clamp(typed, realFrom, realTo)
        // Leaving the field reports nothing when the text holds the value
        // already reported (after Return, say); an entry that differs from
        // the shown value is never dropped.
        if (onFocusLoss && result === orgValue && result === RealValue.toReal(realValue)) {
            _showRealText()
            return
        }
        realValue = result
        orgValue = result
        _showRealText()
        valueEdited()
    }

    // One wheel notch: realValue moves by a step only if it stays in range;
    // the owner hears about every notch.
    function _wheelStep(up) {
        console.log("wheel value =", value, "stepSize =", stepSize,
                    "realValue =", realValue, "realStepSize =", realStepSize)
        var next = RealValue.roundHalfAway(RealValue.toReal(realValue) + (up ? realStepSize : -realStepSize), 10)
        if (next >= Math.min(realFrom, realTo) && next <= Math.max(realFrom, realTo))
            realValue = next
        orgValue = RealValue.toReal(realValue)
        valueEdited()
    }

    implicitWidth: 180
    implicitHeight: 28
    editable: true
    focusPolicy: Qt.NoFocus
    from: _intOf(realFrom)
    to: _intOf(realTo)
    stepSize: Math.max(1, _intOf(realStepSize))
    value: _intOf(realValue)
    opacity: ControlStyle.enabledOpacity(enabled)
    leftPadding: 10
    rightPadding: 20 + (unitLabel.visible ? unitLabel.implicitWidth + 2 : 0)
    topPadding: 0
    bottomPadding: 0

    textFromValue: function (v, locale) { return RealValue.format(v / factor, decimals) }
    valueFromText: function (text, locale) { return control.value }

    onValueModified: {
        console.log("onValueModified vlaue =", value)
        orgValue = RealValue.toReal(realValue)
        realValue = value / factor
        valueEdited()
    }

    StyledLabel {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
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
        validator: control.textValidator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
        clip: true

        onAccepted: control._commitText(false)
        onActiveFocusChanged: {
            if (!activeFocus)
                control._commitText(true)
        }

        MouseArea {
            anchors.fill: parent
            enabled: control.wheelEnable === true
            cursorShape: Qt.IBeamCursor
            acceptedButtons: Qt.LeftButton
            onPressed: {
                parent.forceActiveFocus()
                parent.selectAll()
                control.textPressed()
            }
            onWheel: control._wheelStep(wheel.angleDelta.y > 0)
        }
    }

    up.indicator: Rectangle {
        x: control.width - width - 1
        y: 1
        implicitWidth: 16
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic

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
        implicitWidth: 16
        implicitHeight: control.height / 2 - 1
        color: Constants.cmbIndicatorRectColor_basic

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
