// SPDX-License-Identifier: MIT
// A new material as a copy of a selected one: the name, then the source.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property string newtext: "new"
    property alias newmaterialtext: nameField.text
    property alias model_material: materialBox.model
    property alias currentIndex_printer: materialBox.currentIndex
    property alias currentText_printer: materialBox.currentText
    readonly property alias warning: warning

    signal materialadd()

    function _next() {
        var name = nameField.text
        if (!/^(?! +$).*$/.test(name) || name === "") {
            warningText.text = qsTr("The profile can not empty!!")
            warning.show()
            return
        }
        var names = materialBox.model || []
        for (var i = 0; i < names.length; ++i) {
            if (String(names[i]) === name) {
                warningText.text = qsTr("The material already exists! Please enter again.")
                warning.show()
                break
            }
        }
        if (!warning.visible) {
            materialadd()
            close()
        }
    }

    width: 400
    height: 250
    title: qsTr("New Material")

    StyledLabel { x: 7; y: 19; text: qsTr("New material:") }
    BasicDialogTextField {
        id: nameField
        objectName: "newMaterialName"
        x: 121; y: 11
        width: 238; height: 30
        text: control.newtext
        baseValidator: RegularExpressionValidator { regularExpression: /^[^\s][\w\s-]+$/ }
    }
    StyledLabel { x: 8; y: 66; font.pixelSize: 16; text: qsTr("Copy the selected slice parameter material") }
    StyledLabel { x: 11; y: 123; text: qsTr("Matrerial:") }
    BasicCombobox {
        id: materialBox
        objectName: "sourceMaterialBox"
        x: 121; y: 110
        width: 238; height: 35
    }
    BasicButton {
        objectName: "newMaterialNext"
        x: 151; y: 210
        width: 98; height: 32
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: qsTr("Next")
        onSigButtonClicked: control._next()
    }
    BasicButton {
        objectName: "newMaterialCancel"
        x: 270; y: 210
        width: 98; height: 32
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: qsTr("Cancel")
        onSigButtonClicked: control.close()
    }

    BasicDialog {
        id: warning
        objectName: "materialWarning"
        width: 400
        height: 200
        titleHeight: 30
        title: qsTr("Message")
        Text {
            id: warningText
            anchors.centerIn: parent
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }
    }
}
