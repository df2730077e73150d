// SPDX-License-Identifier: MIT
// The general message box: a type picture, a wrapped message and up to three
// buttons (OK, Ignore, Cancel) with texts its user may change. OK and Ignore
// only report, the box's user decides whether it closes; Cancel reports and
// closes it.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var msgText: qsTr("message contect")
    property var otherMsg: ""
    property bool cancelBtnVisible: true
    property bool ignoreBtnVisible: false
    property var okBtnText: qsTr("Ok")
    property var ignoreBtnText: qsTr("Ignore")
    property var cancelBtnText: qsTr("Cancel")
    property int messageType: 0
    property bool isInfo: false

    // The picture of the message type; the information picture wins.
    readonly property string iconSource: (messageType === 0 || isInfo)
                                         ? "qrc:/UI/photo/UploadSuccess.png"
                                         : messageType === 1 ? "qrc:/UI/photo/upload_msg.png"
                                                             : "qrc:/UI/photo/upload_success_image.png"
    // Where the button row starts: it is centred on three, two or one button.
    readonly property real buttonRowX: ignoreBtnVisible ? (width - 395) / 2
                                                        : cancelBtnVisible ? (width - 260) / 2
                                                                           : (width - 135) / 2

    signal sigOkButtonClicked()
    signal sigIgnoreButtonClicked()
    signal sigCancelButtonClicked()

    width: 500
    height: 160
    title: qsTr("Message")
    titleHeight: 30

    Row {
        id: messageRow
        objectName: "messageRow"
        x: (control.width - width) / 2
        y: 50
        spacing: 10

        Image {
            id: typeIcon
            objectName: "messageIcon"
            source: control.iconSource
        }

        Text {
            objectName: "messageText"
            width: Math.max(0, control.width - 130 - typeIcon.width)
            height: typeIcon.height
            text: control.msgText === undefined || control.msgText === null ? "" : String(control.msgText)
            // Messages may quote names from a printer, the cloud or a file.
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
        }
    }

    Row {
        objectName: "buttonRow"
        x: control.buttonRowX
        y: messageRow.y + messageRow.height + 25
        spacing: 10

        BasicButton {
            objectName: "okButton"
            width: 125
            height: 28
            text: control.okBtnText
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control.sigOkButtonClicked()
        }

        BasicButton {
            objectName: "ignoreButton"
            width: 125
            height: 28
            visible: control.ignoreBtnVisible
            text: control.ignoreBtnText
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control.sigIgnoreButtonClicked()
        }

        BasicButton {
            objectName: "cancelButton"
            width: 125
            height: 28
            visible: control.cancelBtnVisible
            text: control.cancelBtnText
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: {
                control.sigCancelButtonClicked()
                control.close()
            }
        }
    }
}
