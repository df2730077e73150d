// SPDX-License-Identifier: MIT
// The classic check box of the setting pages. It reports its state with the
// owner's key as the text "true" or "false": `styleCheckClicked` for a user
// click, `styleCheckedChanged` for every change.
import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15 as C2
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

CheckBox {
    id: control
    property var keyStr: ""
    property var strToolTip: ""
    property color textColor: Constants.textColor
    property var fontSize: 14
    // The name screen readers speak when the box has no caption (its label
    // is a separate text of the owner's).
    property string accessibleName: ""

    signal styleCheckClicked(var key, var value)
    signal styleCheckedChanged(var key, var value)

    // The caption the label shows, taken over once bindings have settled: a
    // language switch re-evaluates every binding at once, and the classic
    // style would see its label grow while it measures itself (a binding loop).
    property string _caption: ""
    onTextChanged: captionLater.restart()
    Component.onCompleted: _caption = text
    // (in the next turn, once its siblings exist)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    // Goes with the check box: a caption change of a box that is destroyed
    // meanwhile is dropped.
    Timer {
        id: captionLater
        interval: 0
        onTriggered: control._caption = control.text
    }

    onClicked: styleCheckClicked(keyStr, checked ? "true" : "false")
    onCheckedChanged: styleCheckedChanged(keyStr, checked ? "true" : "false")

    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, (_labelItem ? _labelItem.text : ""), strToolTip)
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strToolTip)

    // The classic box takes the focus from the keyboard only (not on press).
    FocusFrame {
        anchors.margins: -2
        shown: control.activeFocus
    }

    style: CheckBoxStyle {
        // The indicator and the label side by side, measured directly: the
        // classic style's own row layout re-measures itself while a language
        // switch re-evaluates every binding (a binding loop).
        panel: Item {
            implicitWidth: indicatorLoader.implicitWidth + spacing + labelLoader.implicitWidth
            implicitHeight: Math.max(indicatorLoader.implicitHeight, labelLoader.implicitHeight)
            baselineOffset: labelLoader.item ? labelLoader.y + labelLoader.item.baselineOffset : 0
            Loader {
                id: indicatorLoader
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: indicator
            }
            Loader {
                id: labelLoader
                x: indicatorLoader.implicitWidth + spacing
                width: Math.max(0, parent.width - x)
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: label
            }
        }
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
                // Made in the tip's own item, where its background is (the tip
                // itself as parent makes the engine warn).
                textItem = textComponent.createObject(toolTip.background.parent)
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
