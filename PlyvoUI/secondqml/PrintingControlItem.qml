// SPDX-License-Identifier: MIT
// One row of the printing list: the printer's name, whether it has a camera,
// the elapsed print time, the progress and "View Print".
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control

    property var deviceName: ""
    property var deviceID: ""
    property var deviceTBId: ""
    property bool isCameraShow: false
    property var printTime: "- - -"
    property var printProgress: ""

    signal sigViewPrintBtnClicked(var name, var id, var tbId)

    width: 637
    height: 60
    color: "#D7D7D7"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        spacing: 20

        Text {
            objectName: "nameText"
            width: 120
            height: parent.height
            // A name given by the user in the cloud: shown as it is.
            text: control.deviceName === undefined || control.deviceName === null ? "" : String(control.deviceName)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#000000"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        Item {
            width: 40
            height: parent.height
            Image {
                objectName: "cameraIcon"
                x: 10
                width: 20
                height: 24
                anchors.verticalCenter: parent.verticalCenter
                source: control.isCameraShow ? "qrc:/UI/photo/print_camera_h.png" : "qrc:/UI/photo/print_camera.png"
            }
        }

        Text {
            objectName: "timeText"
            width: 120
            height: parent.height
            text: control.printTime === undefined || control.printTime === null ? "" : String(control.printTime)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#000000"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        Text {
            objectName: "progressText"
            width: 120
            height: parent.height
            text: (control.printProgress === undefined || control.printProgress === null ? "" : String(control.printProgress)) + "%"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#000000"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        BasicButton {
            objectName: "viewPrintButton"
            width: 140
            height: 36
            text: qsTr("View Print")
            btnRadius: 3
            btnBorderW: 0
            pixSize: 12
            defaultBtnBgColor: "#BEBEBE"
            hoveredBtnBgColor: "#1E9BE2"
            btnTextColor: "#000000"
            onSigButtonClicked: control.sigViewPrintBtnClicked(control.deviceName, control.deviceID, control.deviceTBId)
        }
    }
}
