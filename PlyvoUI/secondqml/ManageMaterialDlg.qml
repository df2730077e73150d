// SPDX-License-Identifier: MIT
// The material presets of the current printer: filament (type, brand,
// diameter, temperature, cost) or resin (type, sensitivity). The controller
// keeps costs in ¥/m; in dollars the dialog shows cost / 7 and stores the
// entered value × 7.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var modelcontrol: null
    property alias material: materialBox.model
    property alias currentindex: materialBox.currentIndex
    property bool bmachinetype: false
    property string unitstring: "¥/m"
    property real costValue: 0
    readonly property real dollarRate: 7.0
    readonly property alias addEditMaterial: addEditMaterial
    readonly property alias emptyMessage: emptyMessage
    // The stored cost as the controller gave it, and whether the user has
    // typed a cost since it was loaded: an untouched cost is saved as stored.
    property var _storedCost: 0
    property bool _costEdited: false

    function init(obj) {
        modelcontrol = obj
    }

    function machinetype(type) {
        bmachinetype = !!type
    }

    function materials(names) {
        materialBox.model = names
    }

    function initValue(index) {
        if (materialBox.currentIndex !== index)
            materialBox.currentIndex = index
        writeValue()
    }

    function _has(name) {
        return !!modelcontrol && typeof modelcontrol[name] === "function"
    }

    function _value(key) {
        if (!_has("getValue"))
            return ""
        var v = modelcontrol.getValue(key)
        return v === undefined || v === null ? "" : String(v)
    }

    function _isDollar() {
        return _has("getMoneyType") && modelcontrol.getMoneyType() === "$"
    }

    // The cost in the shown unit, from the stored value.
    function _loadCost() {
        _storedCost = _value("material_cost")
        var stored = parseFloat(_storedCost)
        var dollar = _isDollar()
        unitstring = dollar ? "$/m" : "¥/m"
        costValue = isFinite(stored) ? (dollar ? stored / dollarRate : stored) : 0
        costField.text = isFinite(stored) ? costValue.toFixed(2) : ""
        _costEdited = false
    }

    function writeValue() {
        if (!modelcontrol)
            return
        if (bmachinetype) {
            diameterField.text = _value("material_diameter")
            typeField.text = _value("material_type")
            temperatureField.text = _value("material_print_temperature")
            brandField.text = _value("material_brand")
        } else {
            resinTypeField.text = _value("material_type")
            sensitivityField.text = _value("sensitivity")
        }
        // The resin form saves the cost too: it is loaded for both forms.
        _loadCost()
    }

    // The cost to store for the cost field's text (in ¥/m).
    function _costToStore(text) {
        var v = parseFloat(String(text).replace(",", "."))
        if (!isFinite(v))
            return String(text)
        return String(_isDollar() ? Math.round(v * dollarRate * 100) / 100 : v)
    }

    function _report(key, value) {
        if (_has("valueChanged"))
            modelcontrol.valueChanged(key, value)
    }

    function _save() {
        if (bmachinetype && typeField.text === "" && brandField.text === "" && diameterField.text === ""
                && temperatureField.text === "" && costField.text === "") {
            emptyMessage.show()
            return
        }
        _report("material_cost", _costEdited ? _costToStore(costField.text) : String(_storedCost))
        close()
    }

    width: 500
    height: 450
    titleHeight: 30
    title: qsTr("Manage Materials")
    objectName: "managematerialObj"

    // Unit and value follow the money type whenever the dialog shows or hides.
    onVisibleChanged: {
        if (!modelcontrol)
            return
        _loadCost()
    }

    Grid {
        x: (control.width - 450) / 2
        y: control.titleHeight + 20
        width: 450
        columns: 1
        spacing: 10

        Row {
            StyledLabel { width: 135; height: 28; text: qsTr("Material select: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
            BasicCombobox {
                id: materialBox
                objectName: "materialBox"
                width: 250; height: 28
                onActivated: {
                    if (control._has("materialChanged"))
                        control.modelcontrol.materialChanged(currentText)
                    control.writeValue()
                }
            }
        }
        BasicSeparator { width: 450; height: 2 }
        Item {
            width: 420
            height: 280
        BasicGroupBox {
            x: 20
            width: 400; height: 280
            title: qsTr("General parameters")

            Grid {
                visible: control.bmachinetype
                columns: 2
                rowSpacing: 8
                columnSpacing: 10
                StyledLabel { width: 140; height: 28; text: qsTr("Material Type: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: typeField; objectName: "materialTypeField"; width: 200; height: 28; limitEnable: false
                                       onEditingFinished: control._report("material_type", text) }
                StyledLabel { width: 140; height: 28; text: qsTr("Brand: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: brandField; objectName: "materialBrandField"; width: 200; height: 28; limitEnable: false
                                       onEditingFinished: control._report("material_brand", text) }
                StyledLabel { width: 140; height: 28; text: qsTr("Diameter: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: diameterField; objectName: "materialDiameterField"; width: 200; height: 28
                                       onEditingFinished: control._report("material_diameter", text) }
                StyledLabel { width: 140; height: 28; text: qsTr("Printing Temperature: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: temperatureField; objectName: "materialTemperatureField"; width: 200; height: 28
                                       onEditingFinished: control._report("material_print_temperature", text) }
                StyledLabel { width: 140; height: 28; text: qsTr("Filament Cost: "); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField {
                    id: costField
                    objectName: "materialCostField"
                    width: 200; height: 28
                    unitChar: control.unitstring
                    onTextEdited: control._costEdited = true
                    onEditingFinished: {
                        if (control._costEdited)
                            control._report("material_cost", control._costToStore(text))
                    }
                }
            }
            Grid {
                visible: !control.bmachinetype
                columns: 2
                rowSpacing: 20
                columnSpacing: 60
                StyledLabel { height: 28; text: qsTr("Material Type: "); verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: resinTypeField; objectName: "resinTypeField"; width: 150; height: 28; limitEnable: false
                                       onEditingFinished: control._report("material_type", text) }
                StyledLabel { height: 28; text: qsTr("Sensitivity: "); verticalAlignment: Text.AlignVCenter }
                BasicDialogTextField { id: sensitivityField; objectName: "sensitivityField"; width: 150; height: 28
                                       onEditingFinished: control._report("sensitivity", text) }
            }
        }
        }
        BasicSeparator { width: 450; height: 2 }
        Item {
            width: 450
            height: 30
            Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            Repeater {
                model: [ { text: qsTr("New"), name: "materialNewButton" }, { text: qsTr("Save"), name: "materialSaveButton" },
                         { text: qsTr("Reset"), name: "materialResetButton" }, { text: qsTr("Delete"), name: "materialDeleteButton" } ]
                BasicButton {
                    objectName: modelData.name
                    width: 80; height: 30
                    btnRadius: 3
                    btnBorderW: 0
                    defaultBtnBgColor: Constants.profileBtnColor
                    hoveredBtnBgColor: Constants.profileBtnHoverColor
                    text: modelData.text
                    onSigButtonClicked: {
                        if (index === 0) {
                            addEditMaterial.model_material = materialBox.model
                            addEditMaterial.currentIndex_printer = materialBox.currentIndex
                            addEditMaterial.show()
                        } else if (index === 1) {
                            control._save()
                        } else if (index === 2) {
                            if (control._has("resetMaterial"))
                                control.modelcontrol.resetMaterial()
                            control.writeValue()
                        } else if (control._has("deleteMaterial")) {
                            control.modelcontrol.deleteMaterial()
                        }
                    }
                }
            }
            }
        }
    }

    AddEditMaterial {
        id: addEditMaterial
        objectName: "addeditmaterialobj"
        onMaterialadd: {
            if (control._has("addMaterial"))
                control.modelcontrol.addMaterial(newmaterialtext, currentText_printer)
        }
    }

    BasicDialog {
        id: emptyMessage
        objectName: "materialEmptyMessage"
        width: 400
        height: 200
        title: qsTr("Message")
        Text {
            anchors.centerIn: parent
            text: qsTr("All parameters cannot be empty at the same time!!")
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }
    }
}
