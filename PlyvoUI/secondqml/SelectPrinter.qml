// SPDX-License-Identifier: MIT
// The printer box: the printer combo box with "Add Printer" and "Manage
// printer" under it. The combo box's own Add and Manage do the same.
import QtQuick 2.15
import PlyvoUI 1.0

BasicGroupBox {
    id: control

    property alias model: printerBox.model
    property alias currentCmbIndex: printerBox.currentIndex
    property alias cmbCount: printerBox.count
    readonly property alias printerBox: printerBox

    signal addPrinter()
    signal managerPrinter()

    implicitWidth: 260
    implicitHeight: 280
    visible: width > 10

    Column {
        spacing: 10
        PrinterCommbox {
            id: printerBox
            objectName: "machineCommbox"
            width: control.width - 20 - control.leftPadding - control.rightPadding + 20
            height: 28
            font.pixelSize: 14
            onSigAddPrinter: control.addPrinter()
            onSigManagerPrinter: control.managerPrinter()
        }
        Row {
            spacing: 10
            BasicButton {
                objectName: "addPrinterButton"
                width: control.width / 2 - 15
                height: 28
                btnRadius: 14
                text: qsTr("Add Printer")
                onSigButtonClicked: control.addPrinter()
            }
            BasicButton {
                objectName: "managePrinterButton"
                width: control.width / 2 - 15
                height: 28
                btnRadius: 14
                text: qsTr("Manage printer")
                onSigButtonClicked: control.managerPrinter()
            }
        }
    }
}
