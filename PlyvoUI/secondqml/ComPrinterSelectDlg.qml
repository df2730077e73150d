// SPDX-License-Identifier: MIT
// Where a sliced file goes: the cloud, or a printer on the local network.
// Choosing "Printer" asks for a search and opens the printer table; the
// choice then returns to the first entry.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var myTableModel
    readonly property alias wifiDialog: wifiDlg
    property var choices: [{ name: qsTr("PlyvoCloud") }, { name: qsTr("Printer") }]
    property string choiceLabel: qsTr("Upload to")
    property int comboWidth: 280
    property int rowSpacing: 0
    // The label and combo box are centred unless a left inset is given.
    property int leftInset: -1
    property int buttonWidth: 125
    property color buttonColor: Constants.profileBtnColor
    property color buttonHoverColor: Constants.profileBtnHoverColor

    signal searchWifi()
    signal sendFileFunction()
    signal accept()
    signal cancel()

    function _choose(index) {
        if (index !== 1)
            return
        searchWifi()
        wifiDlg.show()
        wifiDlg.raise()
        combo.currentIndex = 0
    }

    width: 500
    height: 160
    title: qsTr("Upload Select")

    Row {
        objectName: "choiceRow"
        x: control.leftInset >= 0 ? control.leftInset : (control.width - width) / 2
        y: 50
        spacing: control.rowSpacing

        Text {
            id: label
            objectName: "choiceLabel"
            width: 70
            height: 28
            verticalAlignment: Text.AlignVCenter
            text: control.choiceLabel
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
            // A new language: the shown choice follows.
            onTextChanged: combo.currentIndex = combo.currentIndex
        }
        BasicCombobox {
            id: combo
            objectName: "choiceCombo"
            width: control.comboWidth
            height: 28
            model: control.choices
            textRole: "name"
            currentIndex: 0
            onCurrentIndexChanged: control._choose(currentIndex)
        }
    }

    Row {
        objectName: "buttonRow"
        x: (control.width - width) / 2
        y: 50 + 28 + 20
        spacing: 10

        BasicDialogButton {
            objectName: "okButton"
            width: control.buttonWidth
            height: 32
            text: qsTr("OK")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: control.buttonColor
            hoveredBtnBgColor: control.buttonHoverColor
            onSigButtonClicked: control.accept()
        }
        BasicDialogButton {
            objectName: "cancelButton"
            width: control.buttonWidth
            height: 32
            text: qsTr("Cancel")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: control.buttonColor
            hoveredBtnBgColor: control.buttonHoverColor
            onSigButtonClicked: control.cancel()
        }
    }

    ComOnLineWifiDlg {
        id: wifiDlg
        objectName: "onLineWifiDlg"
        tableModel: control.myTableModel
        onSendFileCmd: control.sendFileFunction()
        onRefresh: control.searchWifi()
    }
}
