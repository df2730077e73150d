// SPDX-License-Identifier: MIT
// Preferences: the currency unit and the interval of the automatic project
// saving. The owner reads both on saveLanguageConfig().
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property alias cmbMoneyCurrentIndex: moneyBox.currentIndex
    property alias timeInterval: intervalField.text
    property int spacing: 5

    signal saveLanguageConfig()

    width: 450
    height: 200
    titleHeight: 30
    title: qsTr("Prefer Set")

    function save() {
        if (intervalField.text === "") {
            messageDlg.show()
            return
        }
        saveLanguageConfig()
        close()
    }

    component GridLabel: StyledLabel {
        width: 180
        height: 30
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }
    component DialogButton: BasicDialogButton {
        width: 110
        height: 30
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    Item {
        x: 20
        y: control.titleHeight + 20
        width: 400
        height: grid.height + 10 + buttons.height

        Grid {
            id: grid
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 10
            rowSpacing: 10

            GridLabel { text: qsTr("Monetary unit: ") }
            BasicCombobox {
                id: moneyBox
                objectName: "moneyBox"
                width: 160
                height: 30
                model: ["¥", "$"]
                currentIndex: 0
                onCurrentIndexChanged: console.log("idMonetary =" + (currentIndex >= 0 && currentIndex < 2 ? ["¥", "$"][currentIndex] : ""))
            }
            GridLabel { text: qsTr("Save Project Time Interval: ") }
            BasicDialogTextField {
                id: intervalField
                objectName: "intervalField"
                width: 160
                height: 30
                unitChar: qsTr("min")
                text: "10.0"
            }
        }

        Row {
            id: buttons
            anchors.top: grid.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            DialogButton {
                objectName: "preferSaveButton"
                text: qsTr("Save")
                onClicked: control.save()
            }
            DialogButton {
                objectName: "preferCancelButton"
                text: qsTr("Cancel")
                onClicked: control.close()
            }
        }
    }

    BasicDialog {
        id: messageDlg
        objectName: "preferMessageDlg"
        width: 400
        height: 200
        title: qsTr("Message")
        visible: false

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: parent.height / 2
            color: "#535353"
            Text {
                anchors.fill: parent
                anchors.margins: 5
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Save Project Time Interval can not be empty")
                color: "white"
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: Constants.labelFontPixelSize
            }
        }
    }
}
