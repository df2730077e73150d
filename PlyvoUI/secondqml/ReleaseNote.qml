// SPDX-License-Identifier: MIT
// A newer version is out: its notes, a link to the download page, the
// start-up check and "Skip this version". Only http and https addresses
// are opened.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var url
    property var releaseNote: ""
    property var version: "V0.0.0"
    property var projectName: ""
    property var autocheck: false

    signal autochecked()
    signal unautochecked()
    signal skipVersion()

    width: 580
    height: 392
    title: qsTr("Check For Updates")

    function openDownloadPage() {
        console.log("curversion url:" + url)
        var address = url !== undefined && url !== null ? String(url) : ""
        if (/^https?:\/\//i.test(address))
            Qt.openUrlExternally(address)
        else
            console.warn("ReleaseNote: not opened, only http and https addresses are: " + address)
    }

    component NoteButton: BasicDialogButton {
        width: 110
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    Column {
        x: 5
        y: 35
        width: control.width - 10

        Row {
            height: 68
            leftPadding: 21
            spacing: 5
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                source: "qrc:/UI/photo/updateTip.png"
            }
            Text {
                objectName: "releaseNoteHeadline"
                anchors.verticalCenter: parent.verticalCenter
                width: 295
                height: 30
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Detected a new verion of ") + control.projectName + " " + control.version + qsTr(", Is it updated immediately?")
                color: Constants.textColor
                font.pointSize: 10
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
            }
            Item { width: 82; height: 1 }
            NoteButton {
                objectName: "releaseNoteYes"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Yes")
                onClicked: control.openDownloadPage()
            }
        }

        Item {
            width: parent.width
            height: 224
            Rectangle {
                x: 21
                width: parent.width - 42
                height: parent.height
                radius: 5
                color: "transparent"
                border.width: 1
                border.color: "#7F7F7F"
                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 3
                    clip: true
                    TextArea {
                        objectName: "releaseNoteText"
                        Accessible.name: control.title
                        readOnly: true
                        wrapMode: TextEdit.Wrap
                        textFormat: TextEdit.PlainText
                        text: control.releaseNote !== undefined && control.releaseNote !== null ? String(control.releaseNote) : ""
                        color: Constants.textColor
                        font.pointSize: 10
                        font.family: Constants.labelFontFamily
                        font.weight: Constants.labelFontWeight
                        background: null
                    }
                }
            }
        }

        Row {
            height: 68
            leftPadding: 21
            spacing: 252
            StyleCheckBox {
                id: autoBox
                objectName: "releaseNoteAutoCheck"
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                height: 30
                text: qsTr("Antomatically check the lastest version at startup")
                checked: !!control.autocheck
                Connections {
                    target: control
                    function onAutocheckChanged() { autoBox.checked = !!control.autocheck }
                }
                onCheckedChanged: checked ? control.autochecked() : control.unautochecked()
            }
            NoteButton {
                objectName: "releaseNoteSkip"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Skip this version")
                onClicked: {
                    control.skipVersion()
                    control.close()
                }
            }
        }
    }
}
