// SPDX-License-Identifier: MIT
// The message box: a picture, the message, one to three buttons and an
// optional "do not ask again" check box. Every button closes the box first
// and then reports the answer.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string messageText: qsTr("Save and exit ? ")
    property var isInfo: true
    property string yesBtnText: qsTr("yes")
    property string noBtnText: qsTr("no")
    property string ignoreBtnText: qsTr("ignore")
    property var btnCount: 1
    property var showChecked: false
    property bool checkedFlag: false
    property alias width_x: control.width
    property alias width_y: control.height

    readonly property real buttonWidth: control.width > 250 ? 110 : (control.width - 30) / 2

    signal accept()
    signal cancel()
    signal ignore()
    signal closeDlg()

    function showSingleBtn() {
        btnCount = 1
        width = 315
    }
    function showDoubleBtn() {
        btnCount = 2
        width = 480
    }
    function showTripleBtn() {
        btnCount = 3
        width = 480
    }
    function showCheckBox(isShow) {
        showChecked = isShow
        checkedFlag = false
    }

    width: 315
    height: 210
    title: qsTr("Message")

    onDialogClosed: closeDlg()
    onCheckedFlagChanged: checkBox.checked = checkedFlag

    Image {
        id: picture
        objectName: "messagePicture"
        x: control.width / 2 - message.width / 2 - width / 2
        y: control.height / 2 - 30 - height / 2
        source: control.isInfo ? "qrc:/UI/images/information.png" : "qrc:/UI/images/warning.png"
    }

    Text {
        id: message
        objectName: "messageText"
        x: picture.x + picture.width + 10
        anchors.verticalCenter: picture.verticalCenter
        // As wide as the text needs, wrapped where it would leave the window.
        width: Math.min(implicitWidth, Math.max(0, control.width - 60 - picture.width))
        text: control.messageText
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelFontPixelSize
        wrapMode: Text.WordWrap
    }

    BasicSeparator {
        id: separator
        x: 20
        y: picture.y + picture.height + 20
        width: control.width - 40
        height: 2
    }

    StyleCheckBox {
        id: checkBox
        objectName: "messageCheckBox"
        x: separator.x
        y: separator.y + 10
        width: 17
        height: 17
        visible: !!control.showChecked
        accessibleName: checkLabel.text
        onCheckedChanged: control.checkedFlag = checked
    }

    Text {
        id: checkLabel
        objectName: "messageCheckLabel"
        x: checkBox.x + checkBox.width + 5
        y: checkBox.y + 2
        width: 300
        height: 50
        visible: !!control.showChecked
        text: qsTr("Next time it will not pop up, remember that?")
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: 12
        wrapMode: Text.WordWrap
    }

    Repeater {
        id: buttons
        model: [
            { caption: control.yesBtnText, answer: "accept" },
            { caption: control.noBtnText, answer: "cancel" },
            { caption: control.ignoreBtnText, answer: "ignore" }
        ]
        delegate: BasicDialogButton {
            objectName: "messageButton" + index
            readonly property int count: Number(control.btnCount)
            x: control.width / 2 - (control.buttonWidth * count + 25 * (count - 1)) / 2
               + index * (control.buttonWidth + 15)
            y: control.height - 18 - height
            width: control.buttonWidth
            height: 30
            visible: index < count
            text: modelData.caption
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: {
                control.close()
                control[modelData.answer]()
            }
        }
    }
}
