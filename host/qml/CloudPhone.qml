import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

// The simulated phone of the demo account of the current region: it
// receives the verification codes (they are never logged) and scans the
// sign-in QR code.
Window {
    id: phone
    objectName: "cloudPhone"

    property var account: null

    title: qsTr("Simulated phone")
    width: 300
    height: 460
    flags: Qt.Tool
    color: "#1b1c1e"

    Column {
        x: 14
        y: 14
        width: phone.width - 28
        spacing: 10

        Text {
            width: parent.width
            text: qsTr("Simulated phone")
            color: "white"
            font.pixelSize: 16
            font.bold: true
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: phone.account ? phone.account.phoneOwner : ""
            color: "#b8b8b8"
            font.pixelSize: 12
        }
        BasicButton {
            objectName: "phoneScanButton"
            width: parent.width
            height: 32
            btnRadius: 3
            enabled: !!phone.account && phone.account.qrActive
            text: qsTr("Scan the QR code on the screen")
            onSigButtonClicked: phone.account.scanQrCode()
        }
        Text {
            text: qsTr("Messages")
            color: "white"
            font.pixelSize: 13
        }
        ListView {
            objectName: "phoneMessages"
            width: parent.width
            height: phone.height - y - 60
            clip: true
            spacing: 6
            model: phone.account ? phone.account.phoneMessages : []
            delegate: Rectangle {
                width: ListView.view.width
                height: messageText.implicitHeight + 16
                radius: 8
                color: "#2f3134"
                Text {
                    id: messageText
                    x: 8
                    y: 8
                    width: parent.width - 16
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: modelData.time + "  " + modelData.text
                    color: "#e6e6e6"
                    font.pixelSize: 12
                }
            }
        }
    }
}
