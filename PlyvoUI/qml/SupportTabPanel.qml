// SPDX-License-Identifier: MIT
// The support editor of the right-hand panel: automatic generation with the
// print settings' defaults, adding and deleting supports by hand, clearing
// them, and on to slicing.
import QtQuick 2.15
import PlyvoUI 1.0
import "../secondqml" as Dialogs
import "EditLock.js" as EditLock
import "SupportGrid.js" as SupportGrid

Rectangle {
    id: panel
    property var control: null
    property var defaultSupportGird: SupportGrid.minimumGrid(SettingJson.minimum_support_area)
    property alias enableSlice: sliceButton.enabled
    readonly property int checkboxWidth: 15
    readonly property int textfileWidth: 60
    readonly property int margin: 10
    readonly property int panelFontSize: 18
    readonly property int resetButtonHeight: 23
    readonly property int resetButtonWidth: 160
    readonly property alias gridField: gridField
    readonly property alias angleField: angleField
    readonly property alias bedCheck: bedCheck
    readonly property alias autoButton: autoButton
    readonly property alias addButton: addButton
    readonly property alias deleteButton: deleteButton
    readonly property alias sliceButton: sliceButton
    readonly property alias question: question

    anchors.fill: parent
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.rightPanelRectBgBorderColor

    function _call(name, args) {
        if (!EditLock.has("SupportTabPanel", control, [name]))
            return false
        control[name].apply(control, args || [])
        return true
    }
    function _clampFinished() {
        var t = SupportGrid.finished(gridField.text, defaultSupportGird)
        if (t !== null)
            gridField.text = t
    }
    function _generate() {
        _call("autoAddSupport", [SupportGrid.number(gridField.text), SupportGrid.number(angleField.text), bedCheck.checked])
    }
    function automaticSupport() {
        if (!SupportGrid.canGenerate(gridField.text, angleField.text))
            return
        if (!EditLock.has("SupportTabPanel", control, ["hasSupport", "autoAddSupport"]))
            return
        if (control.hasSupport())
            question.show()
        else
            _generate()
    }
    function confirmed() {
        question.close()
        if (_call("removeAll"))
            _generate()
    }
    function addMode() {
        if (gridField.text === "" || gridField.text === "0")
            gridField.text = "0.1"
        if (_call("addMode")) {
            addButton.enabled = false
            deleteButton.enabled = true
        }
    }
    function deleteMode() {
        if (_call("deleteMode")) {
            deleteButton.enabled = false
            addButton.enabled = true
        }
    }

    component GroupLabel: Text {
        width: 100
        height: 28
        color: Constants.textColor
        verticalAlignment: Text.AlignVCenter
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelFontPixelSize
    }
    component Separator: Item {
        x: -9
        width: panel.width - 3
        height: 2
        Rectangle { width: parent.width; height: 2; color: Constants.splitLineColor }
        Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
    }

    Column {
        x: 10
        y: 20
        width: panel.width - 20
        spacing: 20

        BasicGroupBox {
            width: parent.width
            height: 130
            title: qsTr("Support Parameter")

            Row {
                y: 10
                spacing: 5
                GroupLabel { text: qsTr("Support Grid") }
                SizeTextField {
                    id: gridField
                    objectName: "gridField"
                    width: 130
                    height: 28
                    text: String(panel.defaultSupportGird)
                    placeholderText: qsTr("Side length")
                    onActiveFocusChanged: panel._clampFinished()
                    onEditingFinished: panel._clampFinished()
                    onTextChanged: {
                        var t = SupportGrid.typing(text, panel.defaultSupportGird)
                        if (t !== null) {
                            text = t
                            return
                        }
                        if (panel.control)
                            panel._call("changeSize", [text])
                    }
                }
            }
            Row {
                y: 40
                spacing: 5
                GroupLabel { text: qsTr("Maximum Angle") }
                SizeTextField {
                    id: angleField
                    objectName: "angleField"
                    width: 130
                    height: 28
                    unitchar: "(°)"
                    text: String(SettingJson.support_angle)
                    placeholderText: qsTr("Enter Angle")
                    onTextChanged: {
                        if (panel.control)
                            panel._call("changeAngle", [text])
                    }
                }
            }
            StyleCheckBox {
                id: bedCheck
                objectName: "bedCheck"
                y: 75
                width: 240
                height: 28
                text: qsTr("Only add support to the hot bed")
            }
        }
        Separator {}
        BasicGroupBox {
            width: parent.width
            height: 60
            title: qsTr("Automatic Support")
            ToolPanelButton {
                id: autoButton
                objectName: "autoButton"
                width: 230
                height: 28
                text: qsTr("Automatic Support")
                enabled: SupportGrid.canGenerate(gridField.text, angleField.text)
                onSigButtonClicked: panel.automaticSupport()
            }
        }
        Separator {}
        BasicGroupBox {
            width: parent.width
            height: 60
            title: qsTr("Custom Support")
            Row {
                spacing: 10
                ToolPanelButton {
                    id: addButton
                    objectName: "addButton"
                    width: 110
                    height: 28
                    text: qsTr("Add")
                    onSigButtonClicked: panel.addMode()
                }
                ToolPanelButton {
                    id: deleteButton
                    objectName: "deleteButton"
                    width: 110
                    height: 28
                    text: qsTr("Delete")
                    onSigButtonClicked: panel.deleteMode()
                }
            }
        }
        Separator {}
        ToolPanelButton {
            objectName: "clearButton"
            x: 10
            width: 230
            height: 28
            text: qsTr("Clear All Supports")
            onSigButtonClicked: panel._call("removeAll")
        }
        Separator {}
        Item {
            width: parent.width
            height: 80
            ToolPanelButton {
                objectName: "backButton"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 230
                height: 28
                text: qsTr("Back to Printer config")
                onSigButtonClicked: panel._call("onSliceClicked", [false])
            }
        }
        Item {
            x: 10
            width: 250
            height: 70
            SliceExecute {
                id: sliceButton
                objectName: "sliceButton"
                anchors.centerIn: parent
                width: 230
                height: 48
                btnRadius: 3
                text: qsTr("Start Slice")
                onSigButtonClicked: panel._call("onSliceClicked", [true])
                onEnabledChanged: {
                    if (!enabled)
                        panel._call("onSliceClicked", [false])
                }
            }
        }
    }

    Dialogs.UploadMessageDlg {
        id: question
        objectName: "supportQuestion"
        messageType: 1
        msgText: qsTr("Do you want to clear existing  supports before create new supports?")
        cancelBtnVisible: true
        onSigOkButtonClicked: panel.confirmed()
    }
}
