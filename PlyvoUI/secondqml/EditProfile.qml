// SPDX-License-Identifier: MIT
// The basic profile editor: eighteen frequently used settings in a fixed
// two-column form. It owns the advanced editor, opens it and relays its
// signals; every value goes through SettingJson.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string profileName: qsTr("new")
    // One bit per text field whose last entry was refused.
    property int inputErrorStatus: 0
    property bool isReseting: false
    // Seconds left before the advanced-editor button may be used again.
    property int countdown: 10
    readonly property alias advancedEditor: advancedEditor
    readonly property alias countdownTimer: countdownTimer
    // Translated descriptions by key, the tool tips of the form.
    property var descriptions: ({})
    // Set while the adhesion choices are refilled.
    property bool fillingChoices: false

    signal valchanged(string key, string value)
    signal reseted()
    signal saveProfile()

    width: 700
    height: 557
    title: qsTr("Edit")
    objectName: "editprofileobj"

    readonly property var leftTextRows: [
        { label: QT_TR_NOOP("Layer Height:"), key: "layer_height", unit: "mm", bit: 0x0001 },
        { label: QT_TR_NOOP("Line width:"), key: "line_width", unit: "mm", bit: 0x0002 },
        { label: QT_TR_NOOP("Wall line count:"), key: "wall_line_count", unit: "", bit: 0x0004 },
        { label: QT_TR_NOOP("Infill sparse density:"), key: "infill_sparse_density", unit: "%", bit: 0x0008 }
    ]
    readonly property var leftLowerRows: [
        { label: QT_TR_NOOP("Support Overhang Angle:"), key: "support_angle", unit: "°", bit: 0x0040 },
        { label: QT_TR_NOOP("Support Density:"), key: "support_infill_rate", unit: "%", bit: 0x0080 },
        { label: QT_TR_NOOP("Small Feature Max Length:"), key: "small_feature_max_length", unit: "mm", bit: 0x0100 }
    ]
    readonly property var rightRows: [
        { label: QT_TR_NOOP("Printing Temperature:"), key: "material_print_temperature", unit: "℃", bit: 0x0010 },
        { label: QT_TR_NOOP("Build Plate Temperature:"), key: "material_bed_temperature", unit: "℃", bit: 0x0020 },
        { label: QT_TR_NOOP("Print Speed:"), key: "speed_print", unit: "mm/s", bit: 0x0200 },
        { label: QT_TR_NOOP("Infill Speed:"), key: "speed_infill", unit: "mm/s", bit: 0x0400 },
        { label: QT_TR_NOOP("Wall Speed:"), key: "speed_wall", unit: "mm/s", bit: 0x0800 },
        { label: QT_TR_NOOP("Support Flow:"), key: "support_material_flow", unit: "%", bit: 0x1000 },
        { label: QT_TR_NOOP("Infill Flow:"), key: "infill_material_flow", unit: "%", bit: 0x2000 },
        { label: QT_TR_NOOP("Wall Flow:"), key: "wall_material_flow", unit: "%", bit: 0x4000 },
        { label: QT_TR_NOOP("Small Feature Speed:"), key: "small_feature_speed_factor", unit: "%", bit: 0x8000 }
    ]

    Component.onCompleted: {
        loadDescriptions()
        fillAdhesionChoices()
    }
    onVisibleChanged: if (visible) loadDescriptions()

    function findTranslate(key) {
        if (key === "high") return qsTr("High quality")
        if (key === "middle") return qsTr("Middle quality")
        if (key === "low") return qsTr("Low quality")
        if (key === "best") return qsTr("Best quality")
        return key
    }

    // ---- the advanced editor ------------------------------------------------

    function initEditProfileByFilter() {
        advancedEditor.initClassTypeList()
        advancedEditor.initProfileValueList()
        advancedEditor.showProfileType()
    }

    function showEditProfileByFilter() {
        advancedEditor.updateComponent()
        advancedEditor.showProfileType()
        advancedEditor.profileName = profileName
        advancedEditor.visible = true
    }

    // ---- commit path --------------------------------------------------------

    function editProfiledchanged(key, value) {
        try {
            if (!SettingJson.checkSettingValue(key, value))
                return false
            valchanged(key, value)
            SettingJson.setSettingValue(key, value)
        } catch (error) {
            console.warn("EditProfile: setting \"" + key + "\" not changed: " + error.message)
            return false
        }
        // The entry is stored: a setting that fails to refresh afterwards is
        // logged, and does not turn this entry into a refused one.
        if (!isReseting) {
            try {
                SettingJson.updateSettingData()
            } catch (error) {
                console.warn("EditProfile: settings not refreshed after \"" + key + "\": " + error.message)
            }
            advancedEditor.updateComponent()
        }
        return true
    }

    function commitField(field, bit, key, value) {
        if (editProfiledchanged(key, value)) {
            field.defaultBackgroundColor = Qt.binding(function () { return Constants.dialogItemRectBgColor })
            inputErrorStatus &= ~bit
        } else {
            field.defaultBackgroundColor = "red"
            inputErrorStatus |= bit
        }
    }

    function resetValue() {
        isReseting = true
        supportCheck.checked = SettingJson.support_enable === true || SettingJson.support_enable === "true"
        adhesionBox.currentIndex = adhesionIndex()
        var fields = textFields()
        for (var i = 0; i < fields.length; ++i)
            fields[i].defaultBackgroundColor = Qt.binding(function () { return Constants.dialogItemRectBgColor })
        inputErrorStatus = 0
        advancedEditor.resetComponent()
        isReseting = false
    }

    function updateLanguage() {
        loadDescriptions()
        fillAdhesionChoices()
        advancedEditor.updateLanguage()
    }

    // ---- helpers ------------------------------------------------------------

    function textFields() {
        var fields = []
        var repeaters = [leftTextRepeater, leftLowerRepeater, rightRepeater]
        for (var r = 0; r < repeaters.length; ++r) {
            for (var i = 0; i < repeaters[r].count; ++i)
                fields.push(repeaters[r].itemAt(i).field)
        }
        return fields
    }

    function loadDescriptions() {
        var keys = leftTextRows.concat(leftLowerRows, rightRows).map(function (row) { return row.key })
        keys.push("adhesion_type", "support_enable")
        var map = {}
        for (var i = 0; i < keys.length; ++i) {
            try {
                map[keys[i]] = qsTranslate("HostSettings", SettingJson.getDescription(keys[i]))
            } catch (error) {
                map[keys[i]] = ""
            }
        }
        descriptions = map
    }

    // Refills the adhesion choices with fresh labels and shows the current
    // value again, without committing anything.
    function fillAdhesionChoices() {
        fillingChoices = true
        adhesionModel.clear()
        var options = adhesionOptions()
        for (var name in options)
            adhesionModel.append({ key: name, modelData: qsTranslate("HostSettings", String(options[name])) })
        adhesionBox.currentIndex = adhesionIndex()
        fillingChoices = false
    }

    function adhesionOptions() {
        try {
            return SettingJson.getSettingOptions("adhesion_type") || {}
        } catch (error) {
            return {}
        }
    }

    function adhesionIndex() {
        var options = adhesionOptions()
        var index = SettingJson.findIndexByType(options, SettingJson.adhesion_type)
        return index < adhesionModel.count ? index : -1
    }

    // A section separator: 2 px, its top row darker.
    component SplitLine: Rectangle {
        height: 2
        color: Constants.splitLineColor
        Rectangle {
            width: parent.width
            height: 1
            color: Constants.splitLineColorDark
        }
    }

    component FormLabel: StyledLabel {
        width: 160
        height: 30
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }

    component FooterButton: BasicButton {
        width: 98
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    // One text row of the form: label and field of the setting modelData.key.
    Component {
        id: textRowDelegate
        Row {
            readonly property alias field: field
            spacing: 10
            FormLabel {
                text: qsTr(modelData.label)
                strToolTip: control.descriptions[modelData.key] || ""
            }
            BasicDialogTextField {
                id: field
                objectName: modelData.key
                width: 120
                height: 30
                keyStr: modelData.key
                accessibleName: qsTr(modelData.label)
                unitChar: modelData.unit
                strToolTip: control.descriptions[modelData.key] || ""
                text: SettingJson[modelData.key]
                onTextFieldChanged: control.valchanged(key, value)
                onEditingFieldFinished: control.commitField(field, modelData.bit, key, value)
            }
        }
    }

    ListModel {
        id: adhesionModel
    }

    Column {
        x: 20
        y: 5 + control.titleHeight + 10
        width: control.width - 40
        spacing: 10

        Row {
            height: 25
            StyledLabel {
                width: 163
                height: 25
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Profile:")
            }
            StyledLabel {
                width: 163
                height: 25
                leftPadding: 10
                verticalAlignment: Text.AlignVCenter
                text: control.findTranslate(control.profileName)
            }
            StyledLabel {
                width: 163
                height: 25
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Material:")
            }
            StyledLabel {
                height: 25
                leftPadding: 10
                verticalAlignment: Text.AlignVCenter
                text: "PLA"
            }
        }

        SplitLine {
            width: parent.width
        }

        BasicGroupBox {
            width: parent.width
            height: 340

            BasicScrollView {
                id: formScroll
                objectName: "profileFormScroll"
                anchors.fill: parent
                clip: true
                hpolicy: ScrollBar.AlwaysOff
                contentWidth: forms.width
                contentHeight: forms.height

                Row {
                    id: forms
                    spacing: 40

                    Column {
                        spacing: 7
                        Repeater {
                            id: leftTextRepeater
                            model: control.leftTextRows
                            delegate: textRowDelegate
                        }
                        Row {
                            spacing: 10
                            FormLabel {
                                id: adhesionLabel
                                text: qsTr("Adhesion type:")
                                strToolTip: control.descriptions["adhesion_type"] || ""
                            }
                            BasicCombobox {
                                id: adhesionBox
                                objectName: "adhesion_type"
                                width: 120
                                height: 30
                                keyStr: "adhesion_type"
                                accessibleName: adhesionLabel.text
                                model: adhesionModel
                                textRole: "modelData"
                                strToolTip: control.descriptions["adhesion_type"] || ""
                                onComboBoxIndexChanged: {
                                    if (!control.fillingChoices && value >= 0 && value < adhesionModel.count)
                                        control.editProfiledchanged("adhesion_type", adhesionModel.get(value).key)
                                }
                            }
                        }
                        Row {
                            spacing: 10
                            FormLabel {
                                id: supportLabel
                                text: qsTr("Generate Support:")
                                strToolTip: control.descriptions["support_enable"] || ""
                            }
                            StyleCheckBox {
                                id: supportCheck
                                objectName: "support_enable"
                                width: 129
                                height: 30
                                keyStr: "support_enable"
                                accessibleName: supportLabel.text
                                strToolTip: control.descriptions["support_enable"] || ""
                                onStyleCheckedChanged: control.editProfiledchanged("support_enable", value)
                            }
                        }
                        Repeater {
                            id: leftLowerRepeater
                            model: control.leftLowerRows
                            delegate: textRowDelegate
                        }
                    }
                    Column {
                        spacing: 7
                        Repeater {
                            id: rightRepeater
                            model: control.rightRows
                            delegate: textRowDelegate
                        }
                    }
                }
            }
        }

        SplitLine {
            width: parent.width
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 30

            FooterButton {
                objectName: "resetButton"
                text: qsTr("Reset")
                onSigButtonClicked: {
                    control.reseted()
                    control.resetValue()
                }
            }
            FooterButton {
                objectName: "saveButton"
                text: qsTr("Save")
                onSigButtonClicked: {
                    if (control.inputErrorStatus === 0) {
                        control.saveProfile()
                        control.close()
                    } else {
                        messageWindow.show()
                    }
                }
            }
            FooterButton {
                id: advancedButton
                objectName: "advancedButton"
                text: enabled ? qsTr("Advance setting") : qsTr("Loading") + "(" + control.countdown + "s)"
                onSigButtonClicked: {
                    if (advancedEditor.getCreateFinished()) {
                        control.showEditProfileByFilter()
                    } else {
                        control.countdown = 10
                        countdownTimer.start()
                    }
                }
            }
            FooterButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onSigButtonClicked: control.close()
            }
        }
    }

    // Waits for the advanced editor to be built: at most ten seconds, after
    // which the button is usable again.
    Timer {
        id: countdownTimer
        interval: 1000
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            control.countdown -= 1
            advancedButton.enabled = false
            if (control.countdown < 0) {
                advancedButton.enabled = true
                stop()
            }
            if (advancedEditor.getCreateFinished()) {
                control.showEditProfileByFilter()
                advancedButton.enabled = true
                stop()
            }
        }
    }

    EditProfileByFilter {
        id: advancedEditor
        onValchangedAd: control.valchanged(key, value)
        onResetedAd: control.reseted()
        onSaveProfileAd: {
            control.saveProfile()
            control.reseted()
            control.resetValue()
        }
    }

    BasicDialog {
        id: messageWindow
        objectName: "invalidParameterMessage"
        width: 400
        height: 200
        titleHeight: 30
        title: qsTr("Message")

        Text {
            anchors.centerIn: parent
            text: qsTr("Invalid parameter!!")
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
            color: Constants.textColor
        }
    }
}
