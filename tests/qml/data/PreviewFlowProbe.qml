// SPDX-License-Identifier: MIT
// A recording stand-in for the host's preview controller: every call is
// kept as text in `calls`, in order. Layer i has stepsPerLayer[i] steps
// (or `defaultSteps`); its G-code list is one comment line, then one line
// per step.
import QtQuick 2.15

QtObject {
    id: probe
    property int layers: 0
    property int steps: 0
    property var stepsPerLayer: []
    property int defaultSteps: 10
    property var speedFlags: 1
    property int currentLayer: 0
    property var calls: []
    property bool listIsNull: false

    function stepsOf(layer) {
        return layer < stepsPerLayer.length ? stepsPerLayer[layer] : defaultSteps
    }
    function _record(text) {
        var c = calls.slice()
        c.push(text)
        calls = c
    }
    function clear() { calls = [] }
    function named(prefix) {
        return calls.filter(function (c) { return c.indexOf(prefix) === 0 })
    }

    function slicePreviewSetOp(op, value, random) {
        _record(random === undefined ? op + " " + value : op + " " + value + " " + random)
        if (op === "CurrentLayer") {
            currentLayer = value
            steps = stepsOf(value)
        }
    }
    function slicePreviewCommonOp(op) { _record(op) }
    function slicePreviewGetOp(op) { return op === "speedFlags" ? speedFlags : undefined }
    function getCurrentLayerGCodeList() {
        if (listIsNull)
            return null
        var lines = [";LAYER:" + currentLayer]
        for (var i = 0; i < stepsOf(currentLayer); ++i)
            lines.push("G1 X" + i)
        return lines
    }
    function findViewIndexFromStep(step) { return step + 1 }
    function findStepFromViewIndex(viewIndex) { return viewIndex >= 1 ? viewIndex - 1 : -1 }
    function setShowColor(type, bShow) { _record("setShowColor " + type + " " + bShow) }
}
