// SPDX-License-Identifier: MIT
// The printer manager: choose a printer, edit its machine settings, save,
// reset, delete it, or make a new printer as a copy (the host opens the
// new/copy dialog by object name).
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property alias cmbModel: printerBox.model
    property alias currentCmbIndex: printerBox.currentIndex
    property alias currentCmbText: printerBox.currentText
    property alias managerFdmvisable: machine.managerFdmvisable
    readonly property alias machineSettings: machine
    readonly property alias addEditPrinter: addEditPrinter

    signal delMachine(var machineName)
    signal valuechanged(string key, string value)
    signal resetConfig()
    signal saveConfig()
    signal saveExtruder(int nextruder)
    signal addNewPrinterConfig(string str)
    signal machineChange(string name)

    // A field still being edited finishes first, so its value reaches the
    // host before Save or Cancel does.
    function _finishEditing() {
        if (activeFocusItem)
            activeFocusItem.focus = false
        contentItem.forceActiveFocus()
    }

    width: 650
    height: 515
    titleHeight: 20
    title: qsTr("Manage Printer")
    objectName: "managerPrinterDlg"

    Grid {
        x: 30
        y: 20 + control.titleHeight + 10
        columns: 1
        spacing: 10

        Row {
            spacing: 10
            StyledLabel {
                width: 120; height: 30
                text: qsTr("Printer Type:")
                font.pixelSize: 16
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
            BasicCombobox {
                id: printerBox
                objectName: "machineManagerCommbox"
                width: 300; height: 30
                onCurrentTextChanged: control.machineChange(currentText)
            }
        }
        SplitLine { width: 590 }
        Item {
            width: 615
            height: 345
            ManagerFdmGroupShow {
                id: machine
                anchors.fill: parent
                onValchanged: control.valuechanged(key, value)
            }
        }
        SplitLine { width: 590 }
        Row {
            spacing: 20
            x: (590 - 4 * 100 - 3 * 20) / 2
            Repeater {
                model: [ { text: qsTr("Save"), name: "managerSaveButton" }, { text: qsTr("Reset"), name: "managerResetButton" },
                         { text: qsTr("Delete"), name: "managerDeleteButton" }, { text: qsTr("Cancel"), name: "managerCancelButton" } ]
                BasicButton {
                    objectName: modelData.name
                    width: 100; height: 30
                    btnRadius: 3
                    btnBorderW: 0
                    defaultBtnBgColor: Constants.profileBtnColor
                    hoveredBtnBgColor: Constants.profileBtnHoverColor
                    text: modelData.text
                    onSigButtonClicked: {
                        if (index === 0) {
                            control._finishEditing()
                            var shown = machine.visible
                            control.close()
                            control.saveConfig()
                            if (shown)
                                control.saveExtruder(parseInt(machine.machine_extruder_count) || 1)
                        } else if (index === 1) {
                            control.resetConfig()
                        } else if (index === 2) {
                            control.delMachine(printerBox.currentText)
                        } else {
                            control._finishEditing()
                            control.close()
                            control.resetConfig()
                        }
                    }
                }
            }
        }
    }

    AddEditPrinter {
        id: addEditPrinter
        objectName: "addeditprinterobj"
        model_printer: printerBox.model
        currentIndex_printer: printerBox.currentIndex
        onPrinteradd: control.addNewPrinterConfig(newprintertext)
    }

    component SplitLine: Rectangle {
        height: 2
        color: Constants.splitLineColor
        Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
    }
}
