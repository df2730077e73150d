// SPDX-License-Identifier: MIT
// The clone pop-up: a number of copies (1 to 9) and Add.
import QtQuick 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock

Rectangle {
    id: panel
    property var control: null
    property var modelText: qsTr("Clone")
    readonly property alias numberField: numberField

    y: -10
    width: 280
    height: 185
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.dialogBorderColor

    function add() {
        var host = panel.control
        if (!EditLock.has("ClonePanel", host, ["isSelect", "clone", "open"]))
            return
        if (host.isSelect())
            host.clone(parseInt(numberField.text, 10))
        else
            host.open()
    }

    Column {
        y: 1
        width: parent.width
        spacing: 20

        ToolPanelTitle {
            text: panel.modelText
        }
        Row {
            topPadding: 10
            leftPadding: 25
            spacing: 10
            StyledLabel {
                width: 90
                height: 28
                text: qsTr("Clone Number:")
                color: Constants.textColor
                verticalAlignment: Text.AlignVCenter
            }
            BasicDialogTextField {
                id: numberField
                objectName: "cloneNumber"
                width: 140
                height: 28
                text: "1"
                baseValidator: RegularExpressionValidator {
                    regularExpression: /[1-9]/
                }
            }
        }
        ToolPanelSeparator {
            x: 22
            width: panel.width - 38
        }
        Row {
            leftPadding: 25
            spacing: 10
            ToolPanelButton {
                objectName: "addButton"
                width: 110
                height: 32
                text: qsTr("Add")
                onSigButtonClicked: panel.add()
            }
            ToolPanelButton {
                objectName: "deleteButton"
                width: 110
                height: 32
                text: qsTr("Delete")
                onSigButtonClicked: {
                    numberField.text = ""
                    numberField.forceActiveFocus()
                }
            }
        }
    }
}
