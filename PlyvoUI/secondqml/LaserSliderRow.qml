// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// A picture adjustment row: label, slider and number field over one
// property of the selected picture. Loading (a new selection, the object's
// own change) is silent; a slider move or a typed number writes the
// property, limited to the range, and reports `userChanged(value)`.
Row {
    id: control

    property string label: ""
    property var target: null
    property string propertyName: "threshold"
    property int from: 1
    property int to: 255
    property int labelWidth: 110
    property int labelPixelSize: 12
    property int sliderWidth: 74
    property int fieldWidth: 41
    readonly property alias slider: slider
    readonly property alias field: field
    property bool loading: false

    signal userChanged(int value)

    spacing: 5
    height: 28

    function load() {
        loading = true
        var v = target ? RealValue.toReal(target[propertyName]) : NaN
        slider.value = isFinite(v) ? v : from
        field.text = String(Math.round(slider.value))
        loading = false
    }
    function store(v) {
        v = Math.round(RealValue.clamp(v, from, to))
        if (!target)
            return load()
        var changed = RealValue.toReal(target[propertyName]) !== v
        target[propertyName] = v
        load()
        if (changed)
            userChanged(v)
    }

    onTargetChanged: load()
    Component.onCompleted: load()
    Connections {
        target: control.target
        ignoreUnknownSignals: true
        function onThresholdChanged() { if (control.propertyName === "threshold") control.load() }
        function onContrastValueChanged() { if (control.propertyName === "contrastValue") control.load() }
        function onBrightnessValueChanged() { if (control.propertyName === "brightnessValue") control.load() }
        function onWhiteValueChanged() { if (control.propertyName === "whiteValue") control.load() }
    }

    Text {
        width: control.labelWidth
        height: 28
        text: control.label
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: control.labelPixelSize
        font.family: Constants.labelFontFamily
        color: Constants.textColor
    }
    StyledSlider {
        id: slider
        objectName: "slider"
        accessibleName: control.label
        width: control.sliderWidth
        height: 25
        anchors.verticalCenter: parent.verticalCenter
        sliderHeight: 2
        realFrom: control.from
        realTo: control.to
        realStepSize: 1
        onValueChanged: {
            if (!control.loading)
                control.store(value)
        }
    }
    BasicDialogTextField {
        id: field
        objectName: "number"
        accessibleName: control.label
        width: control.fieldWidth
        height: 28
        font.pixelSize: 12
        baseValidator: digits
        RegularExpressionValidator {
            id: digits
            regularExpression: /^\d{0,3}$/
        }
        onEditingFinished: {
            var v = RealValue.parse(text)
            if (isFinite(v))
                control.store(v)
            else
                control.load()
        }
    }
}
