// SPDX-License-Identifier: MIT
// Explains the Creative Commons licences a model group can carry: one row per
// licence with its name, what it allows and its badge. Opened from the info
// buttons of the upload dialog and of the model library's detail view.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control
    objectName: "LicenseDescriptionDlg"

    // The licences in the order of the licence lists, with their texts.
    readonly property var licenses: [
        { name: "CC BY", picture: "qrc:/UI/photo/license_by.png",
          description: qsTr("This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format, so long as attribution is given to the creator. The license allows for commercial use.") },
        { name: "CC BY-SA", picture: "qrc:/UI/photo/license_by_sa.png",
          description: qsTr("This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format, so long as attribution is given to the creator. The license allows for commercial use. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.") },
        { name: "CC BY-NC", picture: "qrc:/UI/photo/license_by_nc.png",
          description: qsTr("This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator.") },
        { name: "CC BY-NC-SA", picture: "qrc:/UI/photo/license_by_nc_sa.png",
          description: qsTr("This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.") },
        { name: "CC BY-ND", picture: "qrc:/UI/photo/license_by_nd.png",
          description: qsTr("This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, and only so long as attribution is given to the creator. The license allows for commercial use.") },
        { name: "CC BY-NC-ND", picture: "qrc:/UI/photo/license_by_nc_nd.png",
          description: qsTr("This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, for noncommercial purposes only, and only so long as attribution is given to the creator.") },
        { name: "CC0", picture: "qrc:/UI/photo/license_cc0.png",
          description: qsTr("(aka CC Zero) is a public dedication tool, which allows creators to give up their copyright and put their works into the worldwide public domain.") }
    ]

    width: 760
    height: 520
    titleHeight: 30
    title: qsTr("Plyvo Cloud protect designer's copyrighted works")
    contentBackground: "#FFFFFF"

    ScrollView {
        id: scrollView
        objectName: "licenseScrollView"
        x: 5 + 26
        y: 5 + 65
        width: control.width - 10 - 26 - 10
        height: control.height - 10 - 65 - 20
        clip: true
        contentWidth: column.width
        contentHeight: column.height
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        Column {
            id: column
            width: 708
            spacing: 30

            Text {
                objectName: "licenseIntro"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("In Plyvo Cloud, your original work (inc 3D prints & articles) is restrictedly protected under Creative Commons Licenses 4.0. If you find any breach of agreement, please contact us to discuss further action.")
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.pixelSize: 14
            }

            Repeater {
                model: control.licenses
                Row {
                    objectName: "licenseRow_" + modelData.name
                    spacing: 20
                    Column {
                        width: column.width - 172 - 20
                        height: Math.max(60, implicitHeight)
                        spacing: 4
                        Text {
                            text: modelData.name
                            textFormat: Text.PlainText
                            color: "#333333"
                            font.family: Constants.labelFontFamily
                            font.pixelSize: 18
                            font.bold: true
                        }
                        Text {
                            width: parent.width
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: modelData.description
                            color: "#666666"
                            font.family: Constants.labelFontFamily
                            font.pixelSize: 12
                        }
                    }
                    Image {
                        width: 172
                        height: 60
                        source: modelData.picture
                    }
                }
            }
        }
    }
}
