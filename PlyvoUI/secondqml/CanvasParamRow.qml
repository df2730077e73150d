// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// A working parameter of a laser or plotter job: the field shows the model's
// value under `key` and writes every typed change back as a whole number; an
// empty text or one that is no number writes nothing.
Row {
    id: control

    property var settingsModel: null
    property string key: ""
    property string label: ""
    property string unit: ""
    property int labelWidth: 110
    property bool loading: false
    readonly property alias field: field

    height: 28

    function load() {
        loading = true
        var v = settingsModel ? settingsModel[key] : undefined
        field.text = v === undefined || v === null ? "" : String(v)
        loading = false
    }
    function store(text) {
        if (loading || !settingsModel)
            return
        var t = String(text).trim()
        if (!/^\d+([.,]\d*)?$/.test(t))
            return
        var v = parseInt(t, 10)
        if (isFinite(v) && settingsModel[key] !== v)
            settingsModel[key] = v
    }

    onSettingsModelChanged: load()
    Component.onCompleted: load()
    Connections {
        target: control.settingsModel
        ignoreUnknownSignals: true
        function onValueChanged(changedKey) {
            if (changedKey === control.key && !control.field.activeFocus)
                control.load()
        }
    }

    Text {
        width: control.labelWidth
        height: 28
        text: control.label
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 12
        font.family: Constants.labelFontFamily
        color: Constants.textColor
    }
    BasicDialogTextField {
        id: field
        objectName: "param_" + control.key
        width: 120
        height: 28
        font.pixelSize: 12
        unitChar: control.unit
        onTextChanged: control.store(text)
    }
}
