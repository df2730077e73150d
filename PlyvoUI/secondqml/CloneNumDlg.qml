// SPDX-License-Identifier: MIT
// Asks for a number of copies (1 to 9) when cloning from the menus.
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml" as Parts

BasicDialog {
    id: control
    readonly property alias numberField: numberField

    signal sigNumber(var clonenum)

    width: 400
    height: 150
    titleHeight: 30
    title: qsTr("Message")

    Text {
        id: caption
        x: 60
        y: control.titleHeight + 20
        width: 80
        height: 30
        text: qsTr("Clone Number:")
        color: Constants.textColor
        font.pixelSize: 16
        font.family: Constants.labelFontFamily
        verticalAlignment: Text.AlignVCenter
    }
    SizeTextField {
        id: numberField
        objectName: "cloneNumber"
        x: caption.x + caption.width + 30
        y: caption.y
        width: 150
        height: 30
        font.pixelSize: 16
        unitchar: ""
        text: "1"
        validator: RegularExpressionValidator {
            regularExpression: /[1-9]/
        }
        background: Rectangle {
            color: Constants.dialogItemRectBgColor
            border.width: 1
            border.color: Constants.dialogItemRectBgBorderColor
        }
    }
    Parts.ToolPanelButton {
        objectName: "yesButton"
        x: control.width / 2 - 5 - width
        y: caption.y + caption.height + 20
        width: 100
        height: 28
        text: qsTr("Yes")
        onSigButtonClicked: {
            control.close()
            control.sigNumber(numberField.text)
        }
    }
    Parts.ToolPanelButton {
        objectName: "cancelButton"
        x: control.width / 2 + 5
        y: caption.y + caption.height + 20
        width: 100
        height: 28
        text: qsTr("Cancel")
        onSigButtonClicked: control.close()
    }
}
