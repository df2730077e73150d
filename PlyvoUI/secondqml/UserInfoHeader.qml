// SPDX-License-Identifier: MIT
// The header row of the user centre: avatar, nickname and id, the storage
// in use with its bar, and "Quit".
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    id: header
    property string nickName: ""
    property string userId: ""
    property string avatarUrl: ""
    property string storageText: ""
    property real storagePercent: 0

    signal quit()

    spacing: 10
    height: 70

    BaseCircularImage {
        objectName: "avatarImage"
        width: 70
        height: 70
        img_src: header.avatarUrl
    }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            objectName: "nickNameText"
            width: 130
            text: header.nickName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: 14
        }
        Text {
            objectName: "userIdText"
            width: 120
            text: header.userId === "" ? "" : qsTr("ID: ") + header.userId
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: 12
        }
    }

    // a fixed place, so "Quit" stays put whatever the storage text
    Item {
        width: 200
        height: 70
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                id: spaceLabel
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Remaining Space:")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 12
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                // the bar takes what the label leaves of 170 px; the text may be wider
                readonly property real barWidth: Math.max(40, 170 - spaceLabel.width)
                width: Math.max(barWidth, storageLine.implicitWidth)
                spacing: 3
                Text {
                    id: storageLine
                    objectName: "storageText"
                    width: parent.width
                    text: header.storageText
                    horizontalAlignment: Text.AlignHCenter
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.weight: Constants.labelFontWeight
                    font.pixelSize: 12
                }
                CusProgressBar {
                    id: storageBar
                    objectName: "storageBar"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.barWidth
                    height: 3
                    padding: 0
                    value: header.storagePercent
                    background: Rectangle { color: Constants.progressBarBgColor }
                    contentItem: Item {
                        Rectangle {
                            width: storageBar.visualPosition * parent.width
                            height: parent.height
                            color: "#1E9BE2"
                        }
                    }
                }
            }
        }

    }

    Item {
        width: 100
        height: 1
    }

    BasicButton {
        objectName: "quitButton"
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        height: 36
        btnRadius: 3
        btnBorderW: 0
        pixSize: 12
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: qsTr("Quit")
        onSigButtonClicked: header.quit()
    }
}
