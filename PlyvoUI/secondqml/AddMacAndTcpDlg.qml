// SPDX-License-Identifier: MIT
// Adds a network printer by name, IP address and MAC address. "Ok" stays
// inert while a field is empty.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property alias myName: nameField.text
    property alias myIpAddress: ipField.text
    property alias myMacAddress: macField.text
    readonly property bool inputComplete: String(myName).trim() !== "" && String(myIpAddress).trim() !== ""
                                          && String(myMacAddress).trim() !== ""

    signal accept()
    signal cancel()

    width: 400
    height: 450
    title: qsTr("Add")

    component FieldLabel: Text {
        width: 100
        height: 28
        verticalAlignment: Text.AlignVCenter
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.weight: Constants.labelFontWeight
        font.pixelSize: Constants.labelFontPixelSize
    }

    Column {
        id: form
        x: 20
        y: 50
        spacing: 15

        Row {
            FieldLabel { text: qsTr("Name:") }
            BasicDialogTextField { id: nameField; objectName: "nameField"; width: 140; height: 28; limitEnable: false }
        }
        Row {
            FieldLabel { text: qsTr("Ip Address:") }
            BasicDialogTextField { id: ipField; objectName: "ipField"; width: 140; height: 28; limitEnable: false
                                   text: "127.0.0.1" }
        }
        Row {
            FieldLabel { text: qsTr("Mac Address:") }
            BasicDialogTextField { id: macField; objectName: "macField"; width: 140; height: 28; limitEnable: false
                                   text: "00-E0-4C-76-45-99" }
        }

        Text {
            objectName: "emptyWarning"
            height: 20
            visible: !control.inputComplete
            text: qsTr("input can not empty")
            color: "red"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }
    }

    Row {
        id: buttons
        x: 20
        y: 50 + 3 * 28 + 3 * 15 + 20 + 15
        spacing: 10
        readonly property real buttonWidth: (control.width - 40) / 2 - 5

        BasicDialogButton {
            objectName: "okButton"
            width: buttons.buttonWidth
            height: 32
            text: qsTr("Ok")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: {
                if (!control.inputComplete)
                    return
                control.accept()
                control.close()
            }
        }
        BasicDialogButton {
            objectName: "cancelButton"
            width: buttons.buttonWidth
            height: 32
            text: qsTr("Cancel")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: {
                control.cancel()
                control.close()
            }
        }
    }
}
