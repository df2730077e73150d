// SPDX-License-Identifier: MIT
// The printers found on the local network: select, add by address, delete
// and send the file, optionally zipped. Every operation belongs to the
// host's table model.
import QtQuick 2.15
import PlyvoUI 1.0

ComWifiTableInfoDlg {
    id: control

    property var tableModel
    readonly property alias addDialog: addDlg

    signal sendFileCmd()
    signal cancel()

    function _modelCall(name, args) {
        if (!tableModel || typeof tableModel[name] !== "function") {
            console.warn("ComOnLineWifiDlg: the table model has no " + name + "()")
            return undefined
        }
        return tableModel[name].apply(tableModel, args || [])
    }

    // "Send" asks the model at the moment it is pressed.
    function sendSelected() {
        var count = Number(_modelCall("getSelectRowCount"))
        if (!(count > 0))
            return false
        sendFileCmd()
        return true
    }

    // A row the model refuses keeps the add dialog, with a notice naming
    // what the model did not take.
    function addPrinter(name, ip, mac) {
        var added = _modelCall("addTableData", [name, ip, mac])
        if (added === undefined)
            return false
        if (added)
            return true
        var field = typeof tableModel.lastAddError === "function" ? String(tableModel.lastAddError() || "") : ""
        refusal.msgText = field !== ""
                ? qsTr("The printer was not added: the %1 is not valid.").arg(field)
                : qsTr("The printer was not added: check its name, Ip Address and Mac Address.")
        addDlg.show()
        refusal.show()
        refusal.raise()
        return false
    }

    width: 500
    height: table.height + 120
    title: qsTr("Printer")

    onClosing: cancel()

    CusTableView {
        id: table
        objectName: "printerTable"
        x: 10
        y: 5 + 30 + 10
        width: 480
        height: 140
        myModel: control.tableModel
    }

    Row {
        objectName: "actionRow"
        x: control.width - 30 - width
        y: table.y + table.height + 20
        layoutDirection: Qt.RightToLeft
        spacing: 10

        BasicDialogButton {
            objectName: "deleteButton"
            width: 120
            height: 32
            text: qsTr("Delete")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control._modelCall("delAllSelectRow")
        }
        BasicDialogButton {
            objectName: "addButton"
            width: 120
            height: 32
            text: qsTr("Add")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: addDlg.show()
        }
        BasicDialogButton {
            objectName: "sendButton"
            width: 120
            height: 32
            text: qsTr("Send")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control.sendSelected()
        }
        StyleCheckBox {
            objectName: "zipCheck"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("zip")
            checked: false
            onCheckedChanged: control._modelCall("setTranslateZip", [checked])
        }
    }

    AddMacAndTcpDlg {
        id: addDlg
        objectName: "addPrinterDlg"
        width: 300
        height: 260
        onAccept: control.addPrinter(myName, myIpAddress, myMacAddress)
    }

    UploadMessageDlg {
        id: refusal
        objectName: "addRefusedDlg"
        messageType: 1
        cancelBtnVisible: false
        onSigOkButtonClicked: close()
    }
}
