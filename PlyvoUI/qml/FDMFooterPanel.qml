// SPDX-License-Identifier: MIT
// The bar under the 3D view in preview mode: layer and step sliders with
// their number boxes, the play / suspend animation and its speed, the
// animation mode and the single-layer view.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    objectName: "fdmFooterPanel"

    property var previewflow: null
    property bool isStart: false
    property var speedFlag: 1
    property int randomstep: 0
    property string cmbCurrerntText: modeBox.currentText
    property int cmbCurrentIndex: modeBox.currentIndex
    property real onlyLayerNum: onlyLayerBox.realValue
    property alias currentLayer: layerSlider.value
    property alias layerMax: layerSlider.maximumValue
    property alias currentStep: stepSlider.value
    property alias stepMax: stepSlider.maximumValue
    property alias timebtn: animationTimer
    property alias onlyShowCheck: onlyShowBox.checked
    property alias speed: speedSlider.value
    readonly property alias playButton: playButton
    readonly property alias stepBox: stepBox
    readonly property alias layerBox: layerBox
    readonly property alias onlyLayerBox: onlyLayerBox
    readonly property alias modeBox: modeBox
    // The factor the interval divides by: speedFlag while it is a positive
    // number, else 1.
    readonly property real effectiveSpeedFlag: _validSpeedFlag(speedFlag) ? speedFlag : 1
    readonly property real tickInterval: speedSlider.value > 0 ? 3000 / (speedSlider.value * effectiveSpeedFlag) : 3000

    signal layerSliderChange(var value)
    signal stepSliderChange(var value)
    signal speedSliderChange(var value)
    signal currentCmbIndexChange()

    // The whole step last reported, so that a fraction or a repeated value
    // is not reported again; -1 before the first report.
    property int _lastStep: -1
    property bool _holdStep: false
    property bool _speedFlagReported: false

    function _validSpeedFlag(f) {
        return typeof f === "number" && isFinite(f) && f > 0
    }

    function _emitStep() {
        var v = Math.round(stepSlider.value)
        stepBox.realValue = v
        if (v === _lastStep)
            return
        _lastStep = v
        stepSliderChange(v)
    }

    function _hostSet(op, value) {
        if (previewflow && typeof previewflow.slicePreviewSetOp === "function")
            previewflow.slicePreviewSetOp(op, value)
    }

    function _stopAnimation() {
        animationTimer.stop()
        isStart = false
        _hostSet("IsAnimate", 0)
    }

    // The play button: a start from the top layer begins at the bottom.
    function togglePlay() {
        if (isStart) {
            _stopAnimation()
            return
        }
        if (layerSlider.maximumValue > 0 && layerSlider.value >= layerSlider.maximumValue) {
            _holdStep = true
            layerSlider.value = 0
            if (cmbCurrentIndex === 0)
                stepSlider.value = 0
            _holdStep = false
            _emitStep()
        }
        animationTimer.start()
        isStart = true
        _hostSet("IsAnimate", 1)
    }

    function _advanceLayer() {
        // The next layer's step maximum arrives with the layer change; the
        // step value it clamps is not reported, only the one that follows.
        _holdStep = true
        layerSlider.value = layerSlider.value + 1
        if (layerSlider.value < layerSlider.maximumValue)
            stepSlider.value = 0
        _holdStep = false
        _emitStep()
    }

    function tick() {
        if (cmbCurrentIndex === 0) {
            randomstep = 1
            if (stepSlider.value < stepSlider.maximumValue)
                stepSlider.value = Math.min(stepSlider.maximumValue, Math.round(stepSlider.value) + 1)
            if (stepSlider.value >= stepSlider.maximumValue) {
                if (layerSlider.value >= layerSlider.maximumValue)
                    _stopAnimation()
                else
                    _advanceLayer()
            }
        } else {
            if (layerSlider.value >= layerSlider.maximumValue)
                _stopAnimation()
            else
                layerSlider.value = layerSlider.value + 1
        }
    }

    onSpeedFlagChanged: {
        var bad = !_validSpeedFlag(speedFlag)
        if (bad && !_speedFlagReported)
            console.warn("preview: speed factor " + speedFlag + " is not a positive number; 1 is used")
        _speedFlagReported = bad
    }
    onVisibleChanged: if (visible) modeBox.displayText = modeBox.textAt(modeBox.currentIndex)

    width: 826
    height: 100
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.rightPanelTabNormalColor
    radius: 0

    Timer {
        id: animationTimer
        interval: control.tickInterval
        repeat: true
        triggeredOnStart: true
        onTriggered: control.tick()
    }

    Row {
        x: 20
        y: 10
        spacing: 10

        Column {
            width: 170
            height: 80
            spacing: 10
            SliceExecute {
                id: playButton
                objectName: "playButton"
                width: 160
                height: 30
                btnRadius: 3
                text: control.isStart ? qsTr("Suspend") : qsTr("Start")
                onSigButtonClicked: control.togglePlay()
            }
            Row {
                spacing: 5
                StyledLabel {
                    height: 20
                    text: qsTr("Printing Speed:")
                    font.pixelSize: 12
                    verticalAlignment: Text.AlignVCenter
                }
                StyledSlider {
                    id: speedSlider
                    objectName: "speedSlider"
                    width: 70
                    realFrom: 1
                    realTo: 150
                    valueText: 50
                    sliderHeight: 2
                    onValueChanged: control.speedSliderChange(value)
                }
            }
        }

        PreviewSplitLine { vertical: true; height: 70; y: 5 }

        Column {
            width: 230
            height: 80
            spacing: 10
            Row {
                spacing: 5
                StyledLabel {
                    id: wayLabel
                    width: 90
                    height: 25
                    text: qsTr("Preview way")
                    font.pixelSize: 12
                    verticalAlignment: Text.AlignVCenter
                    onTextChanged: modeBox.displayText = modeBox.textAt(modeBox.currentIndex)
                }
                BasicCombobox {
                    id: modeBox
                    objectName: "modeBox"
                    width: 97
                    height: 25
                    cmbHeight: 25
                    popHeight: 25
                    font.pixelSize: 12
                    leftPadding: 6
                    rightPadding: 0
                    model: [qsTr("Each step"), qsTr("Each floor")]
                    onCurrentIndexChanged: {
                        control.cmbCurrerntText = textAt(currentIndex)
                        displayText = textAt(currentIndex)
                        control.currentCmbIndexChange()
                    }
                }
            }
            Row {
                spacing: 5
                StyleCheckBox {
                    id: onlyShowBox
                    objectName: "onlyShowBox"
                    width: 90
                    height: 25
                    text: qsTr("Only Show")
                    fontSize: 12
                    onCheckedChanged: {
                        if (!control.previewflow)
                            return
                        if (checked)
                            control._hostSet("OnlyLayer", Math.round(onlyLayerBox.realValue))
                        else if (typeof control.previewflow.slicePreviewCommonOp === "function")
                            control.previewflow.slicePreviewCommonOp("unsetOnlyLayer")
                    }
                }
                PreviewNumberBox {
                    id: onlyLayerBox
                    objectName: "onlyLayerBox"
                    accessibleName: onlyShowBox.text
                    width: 97
                    height: 25
                    realTo: Math.max(0, Math.round(layerSlider.value))
                    onRealToChanged: if (Number(realValue) > realTo) realValue = realTo
                    onWholeValueEdited: {
                        if (onlyShowBox.checked)
                            control._hostSet("OnlyLayer", value)
                    }
                }
                StyledLabel {
                    height: 25
                    text: qsTr("Layer")
                    font.pixelSize: 12
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Rectangle {
            width: 350
            height: 74
            color: Constants.buttonColor
            Grid {
                x: 10
                y: 8
                columns: 3
                rowSpacing: 8
                columnSpacing: 10
                verticalItemAlignment: Grid.AlignVCenter
                StyledLabel { id: stepsLabel; width: 110; height: 25; text: qsTr("Steps Number:"); font.pixelSize: 12; verticalAlignment: Text.AlignVCenter }
                StyledSlider {
                    id: stepSlider
                    objectName: "stepSlider"
                    width: 140
                    realFrom: 0
                    realTo: 0
                    realStepSize: 0
                    onValueChanged: if (!control._holdStep) control._emitStep()
                }
                PreviewNumberBox {
                    id: stepBox
                    objectName: "stepBox"
                    accessibleName: stepsLabel.text
                    realTo: Math.min(99999, Math.max(0, stepSlider.maximumValue))
                    onWholeValueEdited: stepSlider.value = value
                }
                StyledLabel { id: layersLabel; width: 110; height: 25; text: qsTr("Layers Number:"); font.pixelSize: 12; verticalAlignment: Text.AlignVCenter }
                StyledSlider {
                    id: layerSlider
                    objectName: "layerSlider"
                    width: 140
                    realFrom: 0
                    realTo: 40
                    realStepSize: 1
                    onValueChanged: {
                        layerBox.realValue = Math.round(value)
                        control.layerSliderChange(Math.round(value))
                    }
                }
                PreviewNumberBox {
                    id: layerBox
                    objectName: "layerBox"
                    accessibleName: layersLabel.text
                    realTo: Math.min(99999, Math.max(0, layerSlider.maximumValue))
                    onWholeValueEdited: layerSlider.value = value
                }
            }
        }
    }
}
