// SPDX-License-Identifier: MIT
// The machine settings of a filament printer in four tabs: basic parameters,
// machine G-code and the codes of each extruder. The host loads a printer by
// writing the properties; every change is reported as (key, text).
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import PlyvoUI 1.0

Item {
    id: control
    objectName: "fdmMachineParemeter"

    // Keys of the choice boxes (shown texts are translations or labels).
    property string machine_shape: "0"
    property alias machine_height: heightField.text
    property alias machine_width: widthField.text
    property alias machine_depth: depthField.text
    property alias machine_extruder_count: extruderCountField.text
    property alias machine_nozzle_size: nozzleField.text
    property alias machine_head_with_fans_polygon: polygonField.text
    property alias has_preview_img: previewCheck.checked
    property string screen_size: screenSizes[0].key
    property string preview_img_type: "bmp"
    property string machine_extruder_type: "Distal"
    property alias machine_heated_bed: heatedBedCheck.checked
    property string machine_gcode_flavor: "RepRap (Marlin/Sprinter)"
    property alias machine_center_is_zero: centerCheck.checked
    property alias machine_start_gcode: machinePage.startText
    property alias machine_end_gcode: machinePage.endText
    property alias machine_extruder_start_code_0: extruder0Page.startText
    property alias machine_extruder_end_code_0: extruder0Page.endText
    property alias machine_extruder_start_code_1: extruder1Page.startText
    property alias machine_extruder_end_code_1: extruder1Page.endText
    property bool managerFdmvisable: false
    property alias currentTabIndex: tabs.currentIndex

    readonly property var screenSizes: [ { key: "Halden M5", text: "480*800" }, { key: "Halden M7", text: "480*272" },
                                         { key: "Halden M9", text: "600*1024" } ]
    readonly property var previewTypes: ["bmp", "png", "jpg"]
    // The extruder count as a number (0 while the field is empty).
    readonly property int _extruders: parseInt(machine_extruder_count) || 0

    // Default extruder codes: a leading line break, none after the last line.
    readonly property string defaultStartCode0: "\nT0 ;switch to extruder 0\nG92 E0 ;reset extruder distance\nG1 F2000 E93 ;load filament\nG92 E0 ;reset extruder distance\nM104 S200"
    readonly property string defaultEndCode: "\nG92 E0 ;reset extruder distance\nG1 F800 E-5 ;short retract\nG1 F2400 X295 Y265 ;move near prime tower\nG1 F2000 E-93 ;long retract for filament removal\nG92 E0 ;reset extruder distance\nG90"
    readonly property string defaultStartCode1: "\nT1 ;switch to extruder 1\nG92 E0 ;reset extruder distance\nG1 F2000 E93 ;load filament\nG92 E0 ;reset extruder distance\nM104 S200"

    signal valchanged(string key, string value)
    signal valChanged_Extruder(string key, string value, int type)
    signal extruderCntChanged(int cnt)

    function keyTranslateValue(key) {
        if (key === "cirle") return qsTr("cirle")
        if (key === "rectangle") return qsTr("rectangle")
        if (key === "Distal") return qsTr("Distal")
        if (key === "Proximal") return qsTr("Proximal")
        if (key === "RepRap (Marlin/Sprinter)") return qsTr("Marlin")
        if (key === "MACH3(Plyvo)") return qsTr("Mach3(Plyvo)")
        return key
    }

    function valueTranslateKey(value) {
        if (value === qsTr("cirle")) return "cirle"
        if (value === qsTr("rectangle")) return "rectangle"
        if (value === qsTr("Distal")) return "Distal"
        if (value === qsTr("Proximal")) return "Proximal"
        return value
    }

    function initValExtruder() {
        if (_extruders >= 1) {
            machine_extruder_start_code_0 = defaultStartCode0
            machine_extruder_end_code_0 = defaultEndCode
        }
        if (_extruders >= 2) {
            machine_extruder_start_code_1 = defaultStartCode1
            machine_extruder_end_code_1 = defaultEndCode
        }
    }

    function updateValExtruder() {
        if (_extruders >= 1) {
            valChanged_Extruder("machine_extruder_start_code", machine_extruder_start_code_0, 0)
            valChanged_Extruder("machine_extruder_end_code", machine_extruder_end_code_0, 0)
        }
        if (_extruders >= 2) {
            valChanged_Extruder("machine_extruder_start_code", machine_extruder_start_code_1, 1)
            valChanged_Extruder("machine_extruder_end_code", machine_extruder_end_code_1, 1)
        }
    }

    function cmbTranslateUpdate() {
        shapeBox.displayText = keyTranslateValue(machine_shape)
    }

    // A size field never reports a value that is empty or below its minimum.
    function _atLeast(field, minimum) {
        var v = parseFloat(String(field.text).replace(",", "."))
        if (String(field.text).trim() === "" || !isFinite(v) || v < minimum)
            field.text = String(minimum)
    }

    // Keys written by the host select the entry they name.
    onMachine_shapeChanged: shapeBox.displayText = keyTranslateValue(machine_shape)
    onScreen_sizeChanged: {
        for (var i = 0; i < screenSizes.length; ++i) {
            if (screenSizes[i].key === screen_size) {
                screenBox.currentIndex = i
                return
            }
        }
    }
    onPreview_img_typeChanged: previewBox.currentIndex = preview_img_type === "bmp" ? 0 : preview_img_type === "png" ? 1 : 2
    onMachine_extruder_typeChanged: extruderTypeBox.currentIndex = machine_extruder_type === "Distal" ? 0 : 1
    onMachine_gcode_flavorChanged: flavorBox.currentIndex = machine_gcode_flavor === "RepRap (Marlin/Sprinter)" ? 0 : 1

    Component.onCompleted: machine_extruder_end_code_1 = defaultEndCode

    BasicTabBar {
        id: tabs
        width: parent.width
        height: 30
        BasicTabButton { objectName: "basicTab"; width: 120; height: 30; text: qsTr("Basic parameters") }
        BasicTabButton { objectName: "gcodeTab"; width: 120; height: 30; text: qsTr("Machine G-Code") }
        BasicTabButton { objectName: "extruder1Tab"; visible: control._extruders >= 1; width: visible ? 120 : 0; height: 30; text: qsTr("Extrusion 1") }
        BasicTabButton { objectName: "extruder2Tab"; visible: control._extruders >= 2; width: visible ? 120 : 0; height: 30; text: qsTr("Extrusion 2") }
    }

    StackLayout {
        x: 10
        y: tabs.height + 10
        width: parent.width - 10
        height: parent.height - 60
        currentIndex: tabs.currentIndex

        // ---- basic parameters ----
        Item {
            Column {
                visible: control.managerFdmvisable
                spacing: 10
                Row {
                    spacing: 40
                    Grid {
                        columns: 2
                        rowSpacing: 8
                        columnSpacing: 6
                        StyledLabel { width: 160; height: 30; text: qsTr("Build Plate Shape:"); verticalAlignment: Text.AlignVCenter }
                        BasicCombobox {
                            id: shapeBox
                            objectName: "shapeBox"
                            width: 130; height: 30
                            model: [qsTr("rectangle")]
                            currentIndex: -1
                            onActivated: {
                                displayText = currentText
                                control.machine_shape = control.valueTranslateKey(currentText)
                                control.valchanged("machine_shape", control.machine_shape)
                            }
                        }
                        StyledLabel { width: 160; height: 30; text: qsTr("Machine Height(Max):"); verticalAlignment: Text.AlignVCenter }
                        BasicDialogTextField {
                            id: heightField
                            objectName: "heightField"
                            width: 130; height: 30
                            unitChar: "mm"
                            baseValidator: positiveNumber
                            onEditingFinished: {
                                control._atLeast(heightField, 1)
                                control.valchanged("machine_height", text)
                            }
                        }
                        StyledLabel { width: 160; height: 30; text: qsTr("Machine Width(Max):"); verticalAlignment: Text.AlignVCenter }
                        BasicDialogTextField {
                            id: widthField
                            objectName: "widthField"
                            width: 130; height: 30
                            unitChar: "mm"
                            baseValidator: positiveNumber
                            onActiveFocusChanged: control._atLeast(widthField, 1)
                            onEditingFinished: control.valchanged("machine_width", text)
                        }
                    }
                    Grid {
                        columns: 2
                        rowSpacing: 8
                        columnSpacing: 6
                        StyledLabel { width: 130; height: 30; text: qsTr("Number of Extruders:"); verticalAlignment: Text.AlignVCenter }
                        BasicDialogTextField {
                            id: extruderCountField
                            objectName: "extruderCountField"
                            width: 100; height: 30
                            placeholderText: qsTr("please input 1-2")
                            baseValidator: RegularExpressionValidator { regularExpression: /^[12]$/ }
                            onActiveFocusChanged: if (text === "") text = "1"
                            onTextChanged: {
                                if (text === "")
                                    return
                                control.valchanged("machine_extruder_count", text)
                                if (text === "2")
                                    control.extruderCntChanged(2)
                            }
                        }
                        StyledLabel { width: 130; height: 30; text: qsTr("Nozzle Diameter:"); verticalAlignment: Text.AlignVCenter }
                        BasicDialogTextField {
                            id: nozzleField
                            objectName: "nozzleField"
                            width: 100; height: 30
                            unitChar: "mm"
                            onActiveFocusChanged: control._atLeast(nozzleField, 0.1)
                            onEditingFinished: control.valchanged("machine_nozzle_size", text)
                        }
                        StyledLabel { width: 130; height: 30; text: qsTr("Machine Depth:"); verticalAlignment: Text.AlignVCenter }
                        BasicDialogTextField {
                            id: depthField
                            objectName: "depthField"
                            width: 100; height: 30
                            unitChar: "mm"
                            baseValidator: positiveNumber
                            onActiveFocusChanged: control._atLeast(depthField, 1)
                            onEditingFinished: control.valchanged("machine_depth", text)
                        }
                    }
                }
                Row {
                    spacing: 6
                    StyledLabel { width: 160; height: 30; text: qsTr("Machine Head & Fan Polygon:"); verticalAlignment: Text.AlignVCenter }
                    // Free text: a polygon is a list of points, not a number.
                    BasicDialogTextField {
                        id: polygonField
                        objectName: "polygonField"
                        width: 350; height: 30
                        limitEnable: false
                        onTextEdited: control.valchanged("machine_head_with_fans_polygon", text)
                    }
                }
                Row {
                    spacing: 6
                    StyledLabel { width: 160; height: 30; text: qsTr("Generate Preview:"); verticalAlignment: Text.AlignVCenter }
                    StyleCheckBox {
                        id: previewCheck
                        objectName: "previewCheck"
                        width: 30; height: 30
                        onCheckedChanged: control.valchanged("has_preview_img", checked ? "true" : "false")
                    }
                }
                Row {
                    spacing: 6
                    visible: previewCheck.checked
                    StyledLabel { width: 160; height: 30; text: qsTr("Screen size:"); verticalAlignment: Text.AlignVCenter }
                    BasicCombobox {
                        id: screenBox
                        objectName: "screenBox"
                        width: 130; height: 30
                        model: control.screenSizes.map(function (s) { return s.text })
                        onCurrentIndexChanged: {
                            if (currentIndex < 0)
                                return
                            control.screen_size = control.screenSizes[currentIndex].key
                            control.valchanged("screen_size", control.screen_size)
                        }
                    }
                    StyledLabel { width: 110; height: 30; text: qsTr("Preview type:"); verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight }
                    BasicCombobox {
                        id: previewBox
                        objectName: "previewBox"
                        width: 100; height: 30
                        model: control.previewTypes
                        onCurrentIndexChanged: {
                            if (currentIndex < 0)
                                return
                            control.preview_img_type = control.previewTypes[currentIndex]
                            control.valchanged("preview_img_type", control.preview_img_type)
                        }
                    }
                }
                Row {
                    spacing: 6
                    StyledLabel { width: 160; height: 30; text: qsTr("Extruder Type:"); verticalAlignment: Text.AlignVCenter }
                    BasicCombobox {
                        id: extruderTypeBox
                        objectName: "extruderTypeBox"
                        width: 130; height: 30
                        model: [qsTr("Distal"), qsTr("Proximal")]
                        onCurrentIndexChanged: {
                            if (currentIndex < 0)
                                return
                            control.machine_extruder_type = currentIndex === 0 ? "Distal" : "Proximal"
                            control.valchanged("machine_extruder_type", control.machine_extruder_type)
                        }
                    }
                    StyledLabel { width: 160; height: 30; text: qsTr("Has Heated Build Plate:"); verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight }
                    StyleCheckBox {
                        id: heatedBedCheck
                        objectName: "heatedBedCheck"
                        width: 60; height: 30
                        onCheckedChanged: control.valchanged("machine_heated_bed", checked ? "true" : "false")
                    }
                }
                Row {
                    spacing: 6
                    StyledLabel { width: 160; height: 30; text: qsTr("G-code Flavor:"); verticalAlignment: Text.AlignVCenter }
                    BasicCombobox {
                        id: flavorBox
                        objectName: "flavorBox"
                        width: 130; height: 30
                        model: [qsTr("Marlin"), qsTr("MACH3(Plyvo)")]
                        onCurrentIndexChanged: {
                            if (currentIndex < 0)
                                return
                            control.machine_gcode_flavor = currentIndex === 0 ? "RepRap (Marlin/Sprinter)" : "MACH3(Plyvo)"
                            control.valchanged("machine_gcode_flavor", control.machine_gcode_flavor)
                        }
                    }
                    StyledLabel { width: 160; height: 30; text: qsTr("Is Center Origin:"); verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight }
                    StyleCheckBox {
                        id: centerCheck
                        objectName: "centerCheck"
                        width: 60; height: 30
                        onCheckedChanged: control.valchanged("machine_center_is_zero", checked ? "true" : "false")
                    }
                }
            }
        }

        // ---- machine G-code, extruder 1, extruder 2 ----
        CodePage {
            id: machinePage
            startArea.objectName: "machineStartCode"
            endArea.objectName: "machineEndCode"
            onStartFinished: control.valchanged("machine_start_gcode", text)
            onEndFinished: control.valchanged("machine_end_gcode", text)
        }
        CodePage {
            id: extruder0Page
            startArea.objectName: "extruder0StartCode"
            endArea.objectName: "extruder0EndCode"
            onStartFinished: control.valChanged_Extruder("machine_extruder_start_code", text, 0)
            onEndFinished: control.valChanged_Extruder("machine_extruder_end_code", text, 0)
        }
        CodePage {
            id: extruder1Page
            startArea.objectName: "extruder1StartCode"
            endArea.objectName: "extruder1EndCode"
            onStartFinished: control.valChanged_Extruder("machine_extruder_start_code", text, 1)
            onEndFinished: control.valChanged_Extruder("machine_extruder_end_code", text, 1)
        }
    }

    // A page of start and end code, each in a scrolling text area.
    component CodePage: Item {
        id: page
        property alias startText: startCode.text
        property alias endText: endCode.text
        property alias startArea: startCode
        property alias endArea: endCode
        signal startFinished(string text)
        signal endFinished(string text)
        Grid {
            x: 20
            y: 10
            columns: 2
            spacing: 10
            StyledLabel { id: startLabel; width: 120; height: 30; text: qsTr("Start Code Describe") }
            ScrollView {
                width: 410
                height: 130
                BasicDialogTextArea {
                    id: startCode
                    wrapMode: TextEdit.Wrap
                    accessibleName: startLabel.text
                    onEditingFinished: page.startFinished(text)
                }
            }
            StyledLabel { id: endLabel; width: 120; height: 30; text: qsTr("End Code Describe") }
            ScrollView {
                width: 410
                height: 130
                BasicDialogTextArea {
                    id: endCode
                    wrapMode: TextEdit.Wrap
                    accessibleName: endLabel.text
                    onEditingFinished: page.endFinished(text)
                }
            }
        }
    }

    RegularExpressionValidator {
        id: positiveNumber
        regularExpression: /^(?!(0[0-9]{0,}$))[0-9]{1,}[.]{0,}[0-9]{0,}$/
    }
}
