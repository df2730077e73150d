// SPDX-License-Identifier: MIT
// The target rows of the printer control dialog: nozzle and bed targets with
// the current temperatures, and the print speed. An edit is sent one second
// after the last change of its field, to the printer that was shown when it
// was made, and its value stays on screen through the two refreshes that
// follow the sending.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder
import "../qml/RealValue.js" as RealValue
import "PrintControlDocs.js" as Docs

Column {
    id: control

    // Device name of the printer shown ("" when none).
    property string deviceId: ""
    property int labelWidth: 120
    property int rowHeight: 28

    property bool nozzleTargetTempIsChanged: false
    property int nozzleTargetTempCount: 0
    property bool hotBedTargetTempIsChanged: false
    property int hotBedTargetTempCount: 0
    property bool printSpeedTargetTempIsChanged: false
    property int printSpeedTargetTempCount: 0

    readonly property alias nozzleField: nozzleField
    readonly property alias bedField: bedField
    readonly property alias speedField: speedField
    readonly property alias nozzleText: nozzleText
    readonly property alias bedText: bedText

    // A delayed command is ready: (device, command word, value).
    signal command(var device, var targetInfo, var targetValue)

    // Pending commands by command word: {device, value}; sent when their
    // delay runs out, or at once by flush().
    property var _pending: ({})

    function _edited(field, targetInfo, delay) {
        if (deviceId === "")
            return
        var value = RealValue.toReal(field.realValue)
        if (!isFinite(value))
            return
        var pending = _pending[targetInfo]
        if (pending && pending.device !== deviceId)
            _send(targetInfo)
        _pending[targetInfo] = { device: deviceId, value: value }
        _setLock(targetInfo, true)
        delay.restart()
    }

    function _send(targetInfo) {
        var pending = _pending[targetInfo]
        delete _pending[targetInfo]
        if (!pending)
            return
        // the two refreshes that keep the value count from here
        _setCount(targetInfo, 0)
        command(pending.device, targetInfo, pending.value)
    }

    // Sends every pending command now (printer change, close).
    function flush() {
        for (var i = 0; i < _delays.length; ++i) {
            if (_delays[i].running) {
                _delays[i].stop()
                _send(_delays[i].targetInfo)
            }
        }
    }

    function _setLock(targetInfo, on) {
        if (targetInfo === "nozzletargettemp") { nozzleTargetTempIsChanged = on; nozzleTargetTempCount = 0 }
        else if (targetInfo === "hotbedtargettemp") { hotBedTargetTempIsChanged = on; hotBedTargetTempCount = 0 }
        else { printSpeedTargetTempIsChanged = on; printSpeedTargetTempCount = 0 }
    }
    function _setCount(targetInfo, n) {
        if (targetInfo === "nozzletargettemp") nozzleTargetTempCount = n
        else if (targetInfo === "hotbedtargettemp") hotBedTargetTempCount = n
        else printSpeedTargetTempCount = n
    }

    // One refresh of a locked field: true while the lock keeps the field.
    // Refreshes during the delay do not count.
    function _keep(targetInfo, locked, count, delay) {
        if (!locked)
            return false
        if (delay.running)
            return true
        if (count + 1 >= 2)
            _setLock(targetInfo, false)
        else
            _setCount(targetInfo, count + 1)
        return true
    }

    function _load(field, value) {
        field.bSignalsBlcked = true
        field.setRealValue(value)
        field.bSignalsBlcked = false
    }

    function _tempText(v) {
        var n = Docs.number(v)
        return (isNaN(n) ? 0 : n) + " ℃"
    }

    // Refresh from the shown device's cached values (undefined when the
    // cache has none): {nozzle, nozzleTarget, bed, bedTarget, speed}.
    function refresh(values) {
        nozzleText.text = _tempText(values.nozzle)
        if (!_keep("nozzletargettemp", nozzleTargetTempIsChanged, nozzleTargetTempCount, nozzleDelay)
                && isFinite(Docs.number(values.nozzleTarget)))
            _load(nozzleField, Docs.number(values.nozzleTarget))
        bedText.text = _tempText(values.bed)
        if (!_keep("hotbedtargettemp", hotBedTargetTempIsChanged, hotBedTargetTempCount, bedDelay)
                && isFinite(Docs.number(values.bedTarget)))
            _load(bedField, Docs.number(values.bedTarget))
        if (!_keep("printspeedtarget", printSpeedTargetTempIsChanged, printSpeedTargetTempCount, speedDelay)) {
            var speed = Docs.number(values.speed)
            _load(speedField, isFinite(speed) && speed !== 0 ? speed : 100)
        }
    }

    // Targets of a new print: 200.00, 60.00, 100.00.
    function setDefaults() {
        _load(nozzleField, 200)
        _load(bedField, 60)
        _load(speedField, 100)
        nozzleText.text = " ℃"
        bedText.text = " ℃"
    }

    // Closing: pending edits go out, the fields are emptied.
    function clear() {
        flush()
        _setLock("nozzletargettemp", false)
        _setLock("hotbedtargettemp", false)
        _setLock("printspeedtarget", false)
        nozzleField.realValue = ""
        bedField.realValue = ""
        speedField.realValue = ""
        nozzleText.text = " ℃"
        bedText.text = " ℃"
    }

    readonly property var _delays: [nozzleDelay, bedDelay, speedDelay]
    Timer { id: nozzleDelay; interval: 1000; property string targetInfo: "nozzletargettemp"; onTriggered: control._send(targetInfo) }
    Timer { id: bedDelay; interval: 1000; property string targetInfo: "hotbedtargettemp"; onTriggered: control._send(targetInfo) }
    Timer { id: speedDelay; interval: 1000; property string targetInfo: "printspeedtarget"; onTriggered: control._send(targetInfo) }

    Row {
        height: control.rowHeight
        StyledLabel { width: control.labelWidth; height: parent.height; rightPadding: 4; text: qsTr("Nozzle Temperature:"); font.pixelSize: 12; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; verticalAlignment: Text.AlignVCenter }
        Folder.PrintControlSpinBox {
            id: nozzleField
            objectName: "nozzleTargetField"
            width: 92; height: parent.height
            realFrom: 0; realTo: 260; realStepSize: 1; decimals: 2; realValue: 200; unitchar: ""
            onValueEdited: control._edited(nozzleField, "nozzletargettemp", nozzleDelay)
        }
        StyledLabel { id: nozzleText; leftPadding: 10; height: parent.height; text: " ℃"; font.pixelSize: 12; verticalAlignment: Text.AlignVCenter }
    }
    Row {
        height: control.rowHeight
        StyledLabel { width: control.labelWidth; height: parent.height; rightPadding: 4; text: qsTr("Hot Bed Temperature:"); font.pixelSize: 12; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; verticalAlignment: Text.AlignVCenter }
        Folder.PrintControlSpinBox {
            id: bedField
            objectName: "bedTargetField"
            width: 92; height: parent.height
            realFrom: 0; realTo: 200; realStepSize: 1; decimals: 2; realValue: 60; unitchar: ""
            onValueEdited: control._edited(bedField, "hotbedtargettemp", bedDelay)
        }
        StyledLabel { id: bedText; leftPadding: 10; height: parent.height; text: " ℃"; font.pixelSize: 12; verticalAlignment: Text.AlignVCenter }
    }
    Row {
        height: control.rowHeight
        StyledLabel { width: control.labelWidth; height: parent.height; rightPadding: 4; text: qsTr("Printing Speed:"); font.pixelSize: 12; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; verticalAlignment: Text.AlignVCenter }
        Folder.PrintControlSpinBox {
            id: speedField
            objectName: "speedTargetField"
            width: 92; height: parent.height
            realFrom: 0; realTo: 150; realStepSize: 1; decimals: 2; realValue: 100; unitchar: "%"
            onValueEdited: control._edited(speedField, "printspeedtarget", speedDelay)
        }
    }
}
