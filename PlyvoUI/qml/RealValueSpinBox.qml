// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle
import "RealValue.js" as RealValue

// The core the real-value fields share (LeftToolSpinBox, PrintControlSpinBox,
// StyledSpinBox): a real number in user units shown and edited through an
// integer spin box scaled by 10^decimals. Programmatic changes never emit
// valueEdited; steps, the wheel and text commits do.
//
// A variant sets its defaults and layout through the underscore properties
// and replaces the underscore functions where it behaves differently; the
// public properties, signals and setRealValue are the protocol.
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
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""

    signal valueEdited()
    signal textPressed()

    // The text shown for the value (see _formatRealText).
    readonly property string realText: _formatRealText()

    // Variant settings: the text validator, whether the wheel works, the
    // width of the step buttons and where the unit stands.
    property var _validator: null
    property bool _wheelEnabled: true
    property int _indicatorWidth: 16
    property int _unitRightMargin: 20
    property int _unitBottomMargin: 8
    property int _inputMethodHints: Qt.ImhNone

    function setRealValue(v) {
        console.log("v=" + RealValue.format(v, 2))
        realValue = RealValue.roundHalfAway(v, 2)
    }

    // realFrom stands in for a value that is not a number.
    function _formatRealText() {
        var text = RealValue.format(realValue, decimals)
        return text === "NaN" ? RealValue.format(realFrom, decimals) : text
    }

    function _intOf(real) {
        var i = RealValue.toInt(real, factor)
        return isNaN(i) ? from : i
    }

    // Old value to orgValue, the integer value back in user units, report.
    function _takeStep() {
        orgValue = RealValue.toReal(realValue)
        realValue = value / factor
        valueEdited()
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

    // What a step button does once the integer value has moved.
    function _stepped() {
        forceActiveFocus()
        _takeStep()
    }

    // One wheel notch.
    function _wheelStep(up) {
        if (up)
            increase()
        else
            decrease()
        _takeStep()
    }

    // The text item's events.
    function _textAccepted() {
        console.log("******onAccepted******")
        _commitText(false)
    }
    function _textEditingFinished() { }
    function _textFocusLost() {
        _commitText(true)
    }

    implicitHeight: 28
    editable: true
    from: _intOf(realFrom)
    to: _intOf(realTo)
    stepSize: Math.max(1, _intOf(realStepSize))
    value: _intOf(realValue)
    opacity: ControlStyle.enabledOpacity(enabled)
    leftPadding: 10
    rightPadding: _unitRightMargin + (unitLabel.visible ? unitLabel.implicitWidth + 2 : 0)
    topPadding: 0
    bottomPadding: 0
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), "", "")
    Accessible.description: unitLabel.text

    FocusFrame {
        shown: control.visualFocus || ControlStyle.keyboardFocus(control.activeFocus, control.focusReason)
    }

    // Text commits are handled by the text item itself; the spin box's own
    // text reading must leave the value alone.
    textFromValue: function (v, locale) { return RealValue.format(v / factor, decimals) }
    valueFromText: function (text, locale) { return control.value }

    onValueModified: _stepped()

    StyledLabel {
        id: unitLabel
        anchors.right: parent.right
        anchors.rightMargin: control._unitRightMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: control._unitBottomMargin
        text: control.unitchar === undefined || control.unitchar === null ? "" : String(control.unitchar)
        visible: text !== ""
        color: "#999999"
        font.pixelSize: 12
    }

    contentItem: TextInput {
        // Read as the field of the spin box: its text is the value in user units.
        Accessible.role: Accessible.EditableText
        Accessible.name: control.Accessible.name
        Accessible.description: unitLabel.text
        text: control.realText
        font: control.font
        color: Constants.textColor
        selectionColor: "#21be2b"
        selectedTextColor: "#ffffff"
        horizontalAlignment: Qt.AlignLeft
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control._validator
        inputMethodHints: control._inputMethodHints
        selectByMouse: true
        clip: true

        onAccepted: control._textAccepted()
        onEditingFinished: control._textEditingFinished()
        onActiveFocusChanged: {
            if (!activeFocus)
                control._textFocusLost()
        }

        MouseArea {
            anchors.fill: parent
            enabled: control._wheelEnabled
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
        implicitWidth: control._indicatorWidth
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
        implicitWidth: control._indicatorWidth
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
