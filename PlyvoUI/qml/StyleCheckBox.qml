// SPDX-License-Identifier: MIT
// The classic check box of the setting pages. It reports its state with the
// owner's key as the text "true" or "false": `styleCheckClicked` for a user
// click, `styleCheckedChanged` for every change.
import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15 as C2
import PlyvoUI 1.0

CheckBox {
    id: control
    property var keyStr: ""
    property var strToolTip: ""
    property color textColor: Constants.textColor
    property var fontSize: 14

    signal styleCheckClicked(var key, var value)
    signal styleCheckedChanged(var key, var value)

    // The caption the label shows, taken over once bindings have settled: a
    // language switch re-evaluates every binding at once, and the classic
    // style would see its label grow while it measures itself (a binding loop).
    property string _caption: ""
    // (The box may be gone by then.)
    onTextChanged: Qt.callLater(function () { if (control) control._caption = control.text })
    Component.onCompleted: _caption = text

    onClicked: styleCheckClicked(keyStr, checked ? "true" : "false")
    onCheckedChanged: styleCheckedChanged(keyStr, checked ? "true" : "false")

    style: CheckBoxStyle {
        label: Text {
            text: control._caption
            color: control.enabled ? control.textColor : "gray"
            font.family: Constants.labelFontFamily
            font.pixelSize: control.fontSize
        }
        indicator: Rectangle {
            implicitWidth: 16
            implicitHeight: 16
            color: Constants.checkBoxBgColor
            border.width: 1
            border.color: Constants.checkBoxBorderColor
            opacity: control.enabled ? 1 : 0.7
            Image {
                anchors.centerIn: parent
                width: 9
                height: 6
                source: Constants.checkBtnImg
                visible: control.checked
            }
        }
    }

    C2.ToolTip {
        id: toolTip
        visible: control.hovered && !!control.strToolTip
        delay: 100
        width: 400
        height: (textItem ? textItem.contentHeight : 0) + 40
        padding: 0
        background: Item {}
        onAboutToShow: {
            if (!textItem) {
                textItem = textComponent.createObject(toolTip)
                contentItem = textItem
            }
            y = control.mapToItem(null, 0, 0).y >= height + 3 ? -height - 3 : control.height + 3
        }
        // The text is made the first time the tip opens: most controls of a
        // settings page are never hovered.
        contentItem: null
        property Item textItem: null
        property Component textComponent: C2.TextArea {
            readOnly: true
            wrapMode: TextEdit.Wrap
            text: control.strToolTip ? control.strToolTip : ""
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: 14
            background: Rectangle {
                color: Constants.tooltipBgColor
                border.width: 1
                border.color: Constants.dialogItemRectBgBorderColor
            }
        }
    }
}
