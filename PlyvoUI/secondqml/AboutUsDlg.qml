// SPDX-License-Identifier: MIT
// About the application: product, version, the maker's contacts and the
// open-source components. Only http and https addresses are opened.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string version: ""
    property string website: ""
    property string telnumber: "+00 000 0000 0000"
    property string email: "support@plyvo.invalid"
    property int spacing: 5

    width: 730
    height: Constants.languageType === 0 ? 450 : 400
    titleHeight: 30
    title: qsTr("About Us")

    function openWebsite() {
        var address = String(website)
        if (/^https?:\/\//i.test(address))
            Qt.openUrlExternally(address)
        else
            console.warn("AboutUsDlg: not opened, only http and https addresses are: " + address)
    }

    onVisibleChanged: console.log("Constants.languageType: " + Constants.languageType)

    component InfoLine: StyledLabel {
        font.pixelSize: Constants.labelFontPixelSize
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Column {
        y: 60
        width: control.width
        spacing: 20

        Row {
            x: 25
            spacing: 5
            Image {
                width: 25
                height: 28
                source: "qrc:/UI/photo/LOGO.png"
            }
            StyledLabel {
                height: 28
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Plyvo Print")
            }
        }

        StyledLabel {
            id: intro
            x: 25
            width: control.width - 55
            height: implicitHeight + 20
            wrapMode: Text.Wrap
            text: qsTr("Plyvo designs desktop 3D printers, laser engravers and pen plotters, and the slicer that prepares their jobs. Our aim is a workshop where an idea becomes a part within the hour.")
        }

        Column {
            x: 25
            spacing: 8
            topPadding: -10

            InfoLine { objectName: "aboutVersion"; width: 380; text: "Plyvo Print " + control.version }
            InfoLine { width: 600; text: qsTr("Copyright © 2026 Plyvo Technology Co., Ltd. All rights reserved.") }
            Item {
                objectName: "aboutWebsiteLine"
                width: 380
                height: websiteLabel.height
                Row {
                    id: websiteLabel
                    spacing: 2
                    InfoLine { text: qsTr("Website:") }
                    InfoLine {
                        objectName: "aboutWebsiteLink"
                        width: Math.min(implicitWidth, 380 - x)
                        text: control.website
                        color: "#1e9be2"
                        font.underline: true
                    }
                }
                MouseArea {
                    objectName: "aboutWebsiteArea"
                    x: 30
                    width: parent.width - 30
                    height: parent.height
                    cursorShape: Qt.PointingHandCursor
                    onClicked: control.openWebsite()
                }
            }
            InfoLine { text: qsTr("Tel:") + control.telnumber }
            InfoLine { text: qsTr("Email:") + control.email }
        }

        Rectangle {
            x: 7
            width: control.width - 14
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        Row {
            x: 230
            spacing: 10
            BasicButton {
                objectName: "portionsButton"
                width: 125
                height: 28
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Portions Copyright")
                onSigButtonClicked: copyRight.show()
            }
            BasicButton {
                objectName: "aboutCloseButton"
                width: 125
                height: 28
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Close")
                onSigButtonClicked: control.close()
            }
        }
    }

    CopyRightDlg {
        id: copyRight
        objectName: "copyRightDlg"
    }
}
