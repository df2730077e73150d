// SPDX-License-Identifier: MIT
// Tools > Simulation Controls: the switches of the simulated world that a
// real user would find on the desk, not in the slicer: the cloud printers'
// power, a failing print or an unknown state code, the USB printer's cable
// the phone that receives the sign-in codes, and the user centre's demo
// accounts.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Window {
    id: panel
    objectName: "simulationPanel"

    property var cloud: null   // the title bar's cloud side, with the simulated phone

    title: qsTr("Simulation Controls")
    width: 520
    height: 360
    flags: Qt.Tool
    color: Constants.dialogContentBgColor

    function stateText(device) {
        if (!device.online)
            return qsTr("Offline")
        switch (device.state) {
        case 1: return qsTr("Printing")
        case 5: return qsTr("Printing pause")
        default: return qsTr("Idle")
        }
    }

    Column {
        x: 12
        y: 12
        width: panel.width - 24
        spacing: 8

        Row {
            spacing: 8
            BasicButton {
                objectName: "printerCableButton"
                width: 140
                height: 26
                btnRadius: 3
                text: hostSerialPrinter.plugged ? qsTr("Unplug USB printer") : qsTr("Plug in USB printer")
                onSigButtonClicked: hostSerialPrinter.plugged ? hostSerialPrinter.unplug() : hostSerialPrinter.plug()
            }
            BasicButton {
                objectName: "cloudPhoneButton"
                width: 120
                height: 26
                btnRadius: 3
                enabled: panel.cloud !== null
                text: qsTr("Phone")
                onSigButtonClicked: {
                    if (panel.cloud.phoneWindow && panel.cloud.phoneWindow.visible)
                        panel.cloud.phoneWindow.hide()
                    else
                        panel.cloud.showPhone()
                }
            }
        }
        // The user centre's demo accounts (their slices, models and printers).
        Row {
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("User centre demo account:")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
            }
            Repeater {
                model: hostUserCentre.accounts
                BasicButton {
                    objectName: "demoSignIn_" + index
                    width: 110
                    height: 26
                    btnRadius: 3
                    text: modelData.nickName
                    onSigButtonClicked: hostUserCentre.signIn(modelData.id)
                    Component.onCompleted: btnText.textFormat = Text.PlainText
                }
            }
        }
        Text {
            text: qsTr("Cloud printers of the account")
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: 13
        }
        ListView {
            id: listView
            objectName: "simulatedPrinters"
            width: parent.width
            height: panel.height - y - 24
            clip: true
            model: hostDevices.devices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            delegate: Item {
                id: row
                objectName: "simulatedPrinter_" + modelData.deviceName
                readonly property var device: modelData
                width: listView.width
                height: 30
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Text {
                        width: 150
                        text: row.device.nickName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                    Text {
                        width: 90
                        text: panel.stateText(row.device)
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                    Text {
                        width: 36
                        text: row.device.online && (row.device.state === 1 || row.device.state === 5)
                              ? row.device.progress + "%" : ""
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    BasicButton {
                        objectName: "powerButton"
                        width: 62; height: 20; btnRadius: 2; pixSize: 10
                        text: row.device.online ? qsTr("Power off") : qsTr("Power on")
                        onSigButtonClicked: hostDevices.setPowered(row.device.deviceName, !row.device.online)
                    }
                    BasicButton {
                        objectName: "failButton"
                        width: 48; height: 20; btnRadius: 2; pixSize: 10
                        text: qsTr("Fail")
                        onSigButtonClicked: hostDevices.failPrint(row.device.deviceName)
                    }
                    BasicButton {
                        objectName: "codeButton"
                        width: 48; height: 20; btnRadius: 2; pixSize: 10
                        text: qsTr("Code 9")
                        onSigButtonClicked: hostDevices.reportCode(row.device.deviceName, 9)
                    }
                }
            }
        }
    }
}
