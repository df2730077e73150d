// SPDX-License-Identifier: MIT
// The pages of the tour: each title, where its note points and its text.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 640
    implicitHeight: column.height + 20
    color: Constants.itemBackgroundColor
    Folder.CusWizardHome { id: home }
    Column {
        id: column
        x: 10; y: 10
        width: parent.width - 20
        spacing: 8
        Repeater {
            model: home.wizardModel
            Column {
                width: column.width
                Text {
                    text: qsTranslate("CusWizardHome", name) + "  →  " + targetObjectName
                    color: Constants.textColor
                    font.bold: true
                    font.pixelSize: 13
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTranslate("CusWizardHome", descript)
                    color: Constants.textColor
                    font.pixelSize: 12
                }
            }
        }
    }
}
