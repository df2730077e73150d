// SPDX-License-Identifier: MIT
// A confirmation box. "Confirm" reports and leaves the box open for its
// owner to close; "Cancle" reports and closes it.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string text

    signal accepted()
    signal accepted_cancel()

    width: 300
    height: 220
    title: qsTr("Message")

    Rectangle {
        x: 15
        y: 52
        width: 271
        height: 117
        radius: 5
        color: "#303030"
        border.width: 1
        border.color: Constants.dialogBorderColor

        Text {
            objectName: "messageText"
            anchors.fill: parent
            anchors.margins: 5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: control.text
            color: "white"
            font.family: Constants.labelFontFamily
            font.pixelSize: 18
        }
    }

    BasicDialogButton {
        objectName: "confirmButton"
        x: control.width - 159 - width
        y: control.height - 12 - height
        width: 100
        height: 32
        text: qsTr("Confirm")
        onSigButtonClicked: control.accepted()
    }

    BasicDialogButton {
        objectName: "cancelButton"
        x: control.width - 53 - width
        y: control.height - 12 - height
        width: 100
        height: 32
        text: qsTr("Cancle")
        onSigButtonClicked: {
            control.accepted_cancel()
            control.close()
        }
    }
}
