// SPDX-License-Identifier: MIT
// The button of dialogs and tool rows: optional icon beside the caption, a
// tool tip, and a busy animation while the owner works on the click.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Button {
    id: control
    property var pixSize: 12
    property string enabledIconSource: ""
    property string pressedIconSource: ""
    property bool bottonSelected: false
    property color defaultBtnBgColor: Constants.buttonColor
    property color hoveredBtnBgColor: Constants.hoveredColor
    property color selectedBtnBgColor: Constants.selectionColor
    property color btnTextColor: Constants.textColor
    property color borderColor: Constants.rectBorderColor
    property var btnRadius: 14
    property var btnBorderW: 1
    property var strTooptip: ""
    property real imgWidth: 24
    property real imgHeight: 24
    readonly property bool btnHovred: hovered
    property var isAnimatedImage: false
    property bool idAnimatedEnbale: false
    // true while the busy animation replaces the icon
    property bool animationShown: false
    readonly property string iconUrl: bottonSelected ? enabledIconSource : pressedIconSource
    readonly property bool hasIcon: enabledIconSource !== "" || pressedIconSource !== ""
    // The name screen readers speak when the button has no caption.
    property string accessibleName: ""

    signal sigButtonClicked()

    function setAnimatedImageStatus(value) {
        animationShown = !!value
        if (!idAnimatedEnbale)
            enabled = !animationShown
    }

    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    hoverEnabled: true
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight
    font.pixelSize: pixSize
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, strTooptip, "")
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strTooptip)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Parts.FocusFrame {
        radius: control.btnRadius
        shown: control.visualFocus
    }

    contentItem: Item {
        Image {
            id: icon
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: control.text !== "" ? -(caption.width + 4) / 2 : 0
            width: control.imgWidth
            height: control.imgHeight
            visible: control.hasIcon && !control.animationShown
            source: control.iconUrl
            fillMode: Image.Pad
        }
        AnimatedImage {
            anchors.centerIn: icon
            width: 16
            height: 16
            visible: control.animationShown
            playing: control.animationShown
            source: control.animationShown ? "qrc:/UI/photo/loading.gif" : ""
        }
        Text {
            id: caption
            anchors.centerIn: parent
            // the busy animation takes the icon's place, so it moves the caption too
            readonly property bool besideIcon: control.hasIcon || control.animationShown
            anchors.horizontalCenterOffset: besideIcon ? (control.imgWidth + 4) / 2 : 0
            width: Math.min(implicitWidth, Math.max(0, parent.width - (besideIcon ? control.imgWidth + 4 : 0)))
            text: control.text
            font: control.font
            color: control.btnTextColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    background: Rectangle {
        radius: control.btnRadius
        color: ControlStyle.backgroundColor(control.bottonSelected, control.hovered, control.defaultBtnBgColor,
                                            control.hoveredBtnBgColor, control.selectedBtnBgColor)
        border.width: control.btnBorderW
        border.color: control.borderColor
        opacity: ControlStyle.enabledOpacity(control.enabled)
    }

    BasicTooltip {
        visible: control.hovered && text !== ""
        text: control.strTooptip ? control.strTooptip : ""
        font: Constants.font
        height: 20
        width: text === "" ? 0 : contentItem.implicitWidth + 10
    }

    onClicked: {
        console.log("click")
        sigButtonClicked()
        if (isAnimatedImage)
            setAnimatedImageStatus(true)
    }
}
