// SPDX-License-Identifier: MIT
// A device card of the user centre: the printer's picture and name, its
// device name and id, online, card and printer state, and a progress bar
// while it prints. Only an enabled card reports clicks.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Button {
    id: control
    property var equipmentName: ""
    property var equipmentID: ""
    property var printerName: ""
    property var equipmentStatus: ""
    property var tFCardStatus: ""
    property var printerStatus: ""
    property var printerStatusShow: ""
    property var printerImage: ""
    property real progressValue: 0
    property bool progressVisible: false
    property bool itemEnable: false
    readonly property string defaultPrinterImage: "qrc:/UI/photo/machineImage_Plyvo Core 3.png"

    signal sigButtonClicked(var deviceName, var deviceID)

    function plain(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    width: 498
    height: 200
    padding: 15
    Accessible.name: String(printerName || equipmentName || "")
    hoverEnabled: true

    background: Rectangle {
        color: Constants.userInfoPrintItem
        opacity: control.itemEnable ? 1 : 0.2
        border.width: !control.itemEnable ? 0 : control.hovered ? 2 : 1
        border.color: control.hovered ? "#1E9BE2" : Constants.modleItemBorderColor
    }

    contentItem: Row {
        spacing: 10

        Column {
            width: 200
            Image {
                objectName: "printerPicture"
                width: 200
                height: 140
                source: control.plain(control.printerImage) !== "" ? control.plain(control.printerImage)
                                                                    : control.defaultPrinterImage
                fillMode: Image.PreserveAspectFit
                mipmap: true
                cache: false
                asynchronous: true
                opacity: control.itemEnable ? 1 : 0.2
            }
            Text {
                objectName: "printerNameText"
                width: 200
                height: 30
                text: control.plain(control.printerName)
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 12
            }
        }

        Column {
            id: details
            width: control.availableWidth - 210
            spacing: 10

            Repeater {
                model: [
                    { label: qsTr("Device Name:"), name: "deviceNameText" },
                    { label: qsTr("Device ID:"), name: "deviceIdText" },
                    { label: qsTr("Status:"), name: "statusText" },
                    { label: qsTr("TF Card Status:"), name: "tfCardText" },
                    { label: qsTr("Printer Status:"), name: "printerStatusText" }
                ]
                Row {
                    height: 20
                    Text {
                        width: 100
                        height: 20
                        text: modelData.label
                        verticalAlignment: Text.AlignVCenter
                        color: "#333333"
                        font.family: Constants.labelFontFamily
                        font.weight: Constants.labelFontWeight
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: modelData.name
                        width: details.width - 100
                        height: 20
                        text: control.plain([control.equipmentName, control.equipmentID, control.equipmentStatus,
                                             control.tFCardStatus, control.printerStatusShow][index])
                        textFormat: Text.PlainText
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: "#333333"
                        font.family: Constants.labelFontFamily
                        font.weight: Constants.labelFontWeight
                        font.pixelSize: 12
                    }
                }
            }

            CusProgressBar {
                id: progress
                objectName: "printProgressBar"
                width: details.width - 10
                height: 3
                from: 0
                to: 100
                value: control.progressValue
                visible: control.progressVisible
                padding: 0
                background: Rectangle { color: "#BABABA" }
                contentItem: Item {
                    Rectangle {
                        width: progress.visualPosition * parent.width
                        height: parent.height
                        color: "#1E9BE2"
                    }
                }
            }
        }
    }

    onClicked: {
        if (control.itemEnable)
            control.sigButtonClicked(control.equipmentName, control.equipmentID)
    }
}
