// SPDX-License-Identifier: MIT
// New or copied printer: a name (letters, digits, underscores or CJK
// ideographs) and the printer whose profiles are copied.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string newPrinter: "new"
    property alias newprintertext: nameField.text
    property alias model_printer: printerBox.model
    property alias currentIndex_printer: printerBox.currentIndex
    property alias currentText_printer: printerBox.currentText
    readonly property alias message: message

    signal printeradd()

    function _next() {
        var name = nameField.text
        if (!/^[a-zA-Z0-9_\u4e00-\u9fa5]+$/.test(name)) {
            message.text = qsTr("The profile can not empty!!")
            message.show()
            return
        }
        var names = printerBox.model
        var n = names ? (names.length !== undefined ? names.length : (names.count || 0)) : 0
        for (var i = 0; i < n; ++i) {
            var entry = names.length !== undefined ? names[i] : names.get(i)
            if (String(entry) === name) {
                message.text = qsTr("The printer already exists! please enter again.")
                message.show()
                break
            }
        }
        if (!message.visible) {
            printeradd()
            close()
        }
    }

    width: 500
    height: 300
    titleHeight: 20
    title: qsTr("New/Copy Printer")

    StyledLabel { x: 48; y: 40; text: qsTr("New printer:") }
    BasicDialogTextField {
        id: nameField
        objectName: "newPrinterName"
        x: 188; y: 35
        width: 228; height: 30
        limitEnable: false
        text: control.newPrinter
    }
    StyledLabel { x: 48; y: 101; text: qsTr("Copy the selected slice parameter profile") }
    StyledLabel { x: 48; y: 159; text: qsTr("Printer:") }
    BasicCombobox {
        id: printerBox
        objectName: "copyPrinterBox"
        x: 185; y: 159
        width: 220; height: 30
    }
    BasicButton {
        objectName: "newPrinterNext"
        x: 180; y: 247
        width: 110; height: 32
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: qsTr("Next")
        onSigButtonClicked: control._next()
    }
    BasicButton {
        objectName: "newPrinterCancel"
        x: 310; y: 247
        width: 110; height: 32
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: qsTr("Cancel")
        onSigButtonClicked: control.close()
    }

    MessageDiagbasic {
        id: message
        objectName: "newPrinterMessage"
        onAccepted: close()
    }
}
