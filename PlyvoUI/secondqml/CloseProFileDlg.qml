// SPDX-License-Identifier: MIT
// Asks, when the application closes, whether to save the project first.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    signal sigSaveFile()
    signal sigNoSaveFile()
    signal delDefaulltProject()

    width: 483
    height: 247
    title: qsTr("Close information")

    Column {
        y: 60
        width: control.width
        spacing: 20

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 54
            fillMode: Image.PreserveAspectFit
            source: "qrc:/UI/images/warning.png"
        }

        StyledLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Save Project Before Exiting?")
            font.pixelSize: Constants.labelFontPixelSize
            horizontalAlignment: Text.AlignHCenter
        }

        // Section line: 2 px with a darker top row.
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: control.width - 20
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        Row {
            x: 57
            spacing: 20

            BasicComButton {
                objectName: "closeSaveButton"
                width: 110
                height: 28
                text: qsTr("Save")
                onSigButtonClicked: {
                    control.close()
                    control.sigSaveFile()
                }
            }
            BasicComButton {
                objectName: "closeExitButton"
                width: 110
                height: 28
                text: qsTr("Exit")
                onSigButtonClicked: {
                    control.close()
                    control.sigNoSaveFile()
                    control.delDefaulltProject()
                }
            }
            BasicComButton {
                objectName: "closeCancelButton"
                width: 110
                height: 28
                text: qsTr("Cancel")
                onSigButtonClicked: control.close()
            }
        }
    }
}
