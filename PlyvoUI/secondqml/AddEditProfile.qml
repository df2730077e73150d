// SPDX-License-Identifier: MIT
// The new-profile dialog: name, printer, material and the profile to copy
// from. The host checks the name (confirmNewName -> qmlFunction) before the
// profile is created and opened in the basic editor.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string newProfile: "new"
    property alias model: printerBox.model
    property alias currentIndex: printerBox.currentIndex
    property alias currentText: printerBox.currentText
    property alias modelmaterial: materialBox.model
    property alias modelmaterialIndex: materialBox.currentIndex
    property alias modelprofile: profileBox.model
    property alias modelprofileIndex: profileBox.currentIndex

    signal printerchanged(string currenttext)
    signal confirmNewName(string newName)
    signal saveProfile(string newProfile, string printer, string material, string oldProfile)
    signal openEditMenu()
    signal openWarring()

    width: 500
    height: 330
    titleHeight: 20
    title: qsTr("New")
    objectName: "addeditprofileobj"

    // The host's answer to confirmNewName: "new" accepts the name.
    function qmlFunction(msg) {
        if (msg === "new") {
            saveProfile(nameField.text, printerBox.textAt(printerBox.currentIndex),
                        materialBox.textAt(materialBox.currentIndex), profileBox.textAt(profileBox.currentIndex))
            close()
            openEditMenu()
        } else {
            openWarring()
        }
    }

    component FormLabel: StyledLabel {
        width: 160
        height: 30
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }

    component FormBox: BasicCombobox {
        width: 180
        height: 30
        cmbHeight: 30
    }

    component FooterButton: BasicButton {
        width: 100
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    Grid {
        id: form
        width: 350
        x: (control.width - width) / 2 - 50
        y: 5 + control.titleHeight + 30
        columns: 2
        rowSpacing: 10
        columnSpacing: 10

        FormLabel { id: nameLabel; text: qsTr("New profile:") }
        BasicDialogTextField {
            id: nameField
            objectName: "newProfileName"
            accessibleName: nameLabel.text
            width: 180
            height: 30
            text: control.newProfile
            // A first character that is not white space, then letters,
            // digits, underscores, white space or hyphens.
            baseValidator: RegExpValidator { regExp: /^[^\s][\w\s-]+$/ }
        }
        FormLabel { id: printerLabel; text: qsTr("Printer:") }
        FormBox {
            id: printerBox
            objectName: "printerBox"
            accessibleName: printerLabel.text
            onComboBoxIndexChanged: control.printerchanged(textAt(value))
        }
        FormLabel { id: materialLabel; text: qsTr("Material:") }
        FormBox {
            id: materialBox
            objectName: "materialBox"
            accessibleName: materialLabel.text
        }
        FormLabel { id: profileLabel; text: qsTr("Copy profile from:") }
        FormBox {
            id: profileBox
            objectName: "profileBox"
            accessibleName: profileLabel.text
        }
    }

    BasicSeparator {
        x: 20
        y: control.height - 70
        width: control.width - 40
        height: 2
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: control.height - 52
        spacing: 30

        FooterButton {
            objectName: "nextButton"
            height: 30
            text: qsTr("Next")
            onSigButtonClicked: {
                if (!/^(?! +$).*$/.test(nameField.text) || nameField.text === "") {
                    messageText.text = qsTr("The input can't be empty!!")
                    messageWindow.show()
                    return
                }
                control.confirmNewName(nameField.text)
            }
        }
        FooterButton {
            objectName: "cancelButton"
            height: 32
            text: qsTr("Cancel")
            onSigButtonClicked: control.close()
        }
    }

    BasicDialog {
        id: messageWindow
        objectName: "emptyNameMessage"
        width: 400
        height: 200
        titleHeight: 30
        title: qsTr("Message")

        Text {
            id: messageText
            anchors.centerIn: parent
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
            color: Constants.textColor
        }
    }
}
