// SPDX-License-Identifier: MIT
// Asks for the name of a new project. The name is passed on as typed; the
// field keeps it for the next opening.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property alias projectName: nameField.text

    signal sigProject(var name)

    width: 400
    height: 150
    titleHeight: 30
    title: qsTr("New Project")

    StyledLabel {
        id: nameLabel
        objectName: "projectNameLabel"
        x: 30
        y: 20 + control.titleHeight
        width: 120
        height: 30
        text: qsTr("Project Name:")
        font.pixelSize: 16
        // The theme's text colour: white on the dark theme, readable on the light one.
        color: Constants.textColor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }

    BasicDialogTextField {
        id: nameField
        objectName: "projectNameField"
        x: nameLabel.x + nameLabel.width + 10
        y: nameLabel.y
        width: 200
        height: 30
        limitEnable: false
        color: Constants.textColor
        font.pixelSize: 16
        text: "Untitled"
    }

    BasicButton {
        objectName: "projectYesButton"
        x: control.width / 2 - 15 - width
        y: nameLabel.y + nameLabel.height + 20
        width: 100
        height: 32
        text: qsTr("Yes")
        onSigButtonClicked: {
            control.close()
            control.sigProject(nameField.text)
        }
    }

    BasicButton {
        objectName: "projectCancelButton"
        x: control.width / 2 + 15
        y: nameLabel.y + nameLabel.height + 20
        width: 100
        height: 32
        text: qsTr("Cancel")
        onSigButtonClicked: control.close()
    }
}
