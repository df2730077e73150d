// SPDX-License-Identifier: MIT
// The themed text button. With a key it reports the key instead of a plain
// click, so one handler can serve a whole row of buttons.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

Item {
    id: control
    property string text
    readonly property Item btnText: caption
    property bool btnSelected: false
    property bool isListBtn: false
    property color defaultBtnBgColor: isListBtn ? Constants.dialogContentBgColor : Constants.buttonColor
    property color hoveredBtnBgColor: isListBtn ? Constants.typeBtnHoveredColor : Constants.hoveredColor
    property color selectedBtnBgColor: Constants.selectionColor
    property color btnTextColor: enabled ? Constants.textColor : Constants.textColor_disabled
    property var btnRadius: 14
    property var btnBorderW: 1
    property var pixSize: Constants.labelFontPixelSize
    property var fontFamily: Constants.labelFontFamily
    property var textBold: false
    property var keyStr: ""
    // The name screen readers speak when the button has no caption.
    property string accessibleName: ""
    readonly property alias hovered: button.hovered
    readonly property alias down: button.down

    signal sigButtonClicked()
    signal sigButtonClickedWithKey(var keystr)

    implicitWidth: 32
    implicitHeight: 32

    Button {
        id: button
        anchors.fill: parent
        hoverEnabled: true
        padding: 0
        horizontalPadding: padding
        verticalPadding: padding
        text: control.text
        Accessible.name: ControlStyle.accessibleName(control.accessibleName, control.text, "", "")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        FocusFrame {
            radius: control.btnRadius
            shown: button.visualFocus
        }

        background: Rectangle {
            radius: control.btnRadius
            color: ControlStyle.backgroundColor(control.btnSelected, button.hovered, control.defaultBtnBgColor,
                                                control.hoveredBtnBgColor, control.selectedBtnBgColor)
            border.width: control.btnBorderW
            border.color: ControlStyle.hoverColor(button.hovered, Constants.rectBorderColor, control.hoveredBtnBgColor)
            opacity: ControlStyle.enabledOpacity(control.enabled)
        }

        // The caption sits centred in its own box, so a width the caller
        // gives it (through btnText) survives resizes and stays centred.
        contentItem: Item {
            Text {
                id: caption
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                text: button.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: control.btnTextColor
                font.family: control.fontFamily
                font.weight: control.textBold ? Font.Bold : Constants.labelFontWeight
                font.pixelSize: control.pixSize
            }
        }

        onClicked: {
            if (control.keyStr === "" || control.keyStr === undefined || control.keyStr === null)
                control.sigButtonClicked()
            else
                control.sigButtonClickedWithKey(control.keyStr)
        }
    }
}
