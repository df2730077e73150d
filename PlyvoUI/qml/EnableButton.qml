// SPDX-License-Identifier: MIT
// The tool button of the tool bars: a picture that lights up on hover or
// selection, with a boxed tool tip. Right clicks are swallowed.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

Item {
    id: control
    property string enabledIconSource
    property string pressedIconSource
    // Kept for the tool bars, which pass one per tool; the button draws
    // itself at reduced opacity while disabled.
    property string disabledIconSource
    property string text
    property bool bottonSelected: false
    property color defaultBgColor: "transparent"
    property color hoveredBgColor: "transparent"
    property color selectedBgColor: "transparent"
    // The name screen readers speak when the button has no tool tip text.
    property string accessibleName: ""
    readonly property alias hovered: button.hovered
    readonly property alias down: button.down

    signal enabledButtonClicked()

    implicitWidth: 16
    implicitHeight: 16

    Button {
        id: button
        width: control.width
        height: control.height - 1
        padding: 0
        horizontalPadding: padding
        verticalPadding: padding
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.name: ControlStyle.accessibleName(control.accessibleName, control.text, "", "")

        background: Rectangle {
            implicitWidth: 48
            implicitHeight: 48
            radius: 6
            color: ControlStyle.backgroundColor(control.bottonSelected, button.hovered, control.defaultBgColor,
                                                control.hoveredBgColor, control.selectedBgColor)
            opacity: ControlStyle.enabledOpacity(control.enabled)
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: 48
                height: 48
                fillMode: Image.Pad
                autoTransform: true
                source: control.enabled && (button.hovered || control.bottonSelected)
                        ? control.pressedIconSource : control.enabledIconSource
            }
        }
        onClicked: control.enabledButtonClicked()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: console.log("RightButton Click do nothing")
    }

    ToolTip {
        visible: button.hovered && control.text !== ""
        delay: 100
        timeout: button.down ? 100 : 2000
        x: 38
        y: 45
        padding: 0
        width: tipText.implicitWidth + 20
        height: 24
        background: Item {
            Rectangle {
                id: tipBox
                anchors.fill: parent
                color: "white"
                border.width: 1
                border.color: "#767676"
            }
            DropShadow {
                anchors.fill: tipBox
                source: tipBox
                radius: 8
                samples: 17
                horizontalOffset: 3
                verticalOffset: 3
                color: Constants.enabledBtnShadowColor
                z: -1
            }
        }
        contentItem: Text {
            id: tipText
            text: control.text
            color: "#333333"
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
