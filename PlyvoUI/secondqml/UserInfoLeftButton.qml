// SPDX-License-Identifier: MIT
// A group button of the user centre's navigation: a text button with a tip
// button right of its caption, shown while the group is selected, hovered
// and has something to explain.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml/ControlStyle.js" as ControlStyle

Item {
    id: control
    property string text
    readonly property Item btnText: caption
    property bool btnSelected: false
    property color defaultBtnBgColor: Constants.dialogContentBgColor
    property color hoveredBtnBgColor: Constants.typeBtnHoveredColor
    property color selectedBtnBgColor: "#1E9BE2"
    property color btnTextColor: enabled ? Constants.textColor : Constants.textColor_disabled
    property var btnRadius: 3
    property var btnBorderW: 0
    property var pixSize: 12
    property var fontFamily: Constants.labelFontFamily
    property bool isImageBtnShow: false
    // The tip button counts as part of the button: moving onto it keeps the hover.
    readonly property bool hovered: button.hovered || tipButton.hovered
    readonly property alias down: button.down

    signal sigButtonClicked()
    signal sigImageBtnClicked()

    implicitWidth: 140
    implicitHeight: 36

    Button {
        id: button
        anchors.fill: parent
        hoverEnabled: true
        padding: 0
        horizontalPadding: padding
        verticalPadding: padding
        text: control.text

        background: Rectangle {
            radius: control.btnRadius
            color: ControlStyle.backgroundColor(control.btnSelected, control.hovered, control.defaultBtnBgColor,
                                                control.hoveredBtnBgColor, control.selectedBtnBgColor)
            border.width: control.btnBorderW
            border.color: ControlStyle.hoverColor(control.hovered, Constants.rectBorderColor, control.hoveredBtnBgColor)
            opacity: ControlStyle.enabledOpacity(control.enabled)
        }

        contentItem: Item {
            Text {
                id: caption
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (tipButton.width + 4))
                height: parent.height
                text: button.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: control.btnTextColor
                font.family: control.fontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: control.pixSize
            }
        }

        onClicked: control.sigButtonClicked()
    }

    Button {
        id: tipButton
        objectName: "tipButton"
        Accessible.name: qsTr("Help")
        x: Math.min(control.width - width - 2, button.contentItem.x + caption.x + caption.width + 4)
        anchors.verticalCenter: parent.verticalCenter
        width: 18
        height: 19
        padding: 0
        hoverEnabled: true
        visible: control.isImageBtnShow && control.hovered && control.btnSelected
        background: Item {}
        contentItem: Image {
            source: "qrc:/UI/photo/user_info_left_btn_tip_image.png"
            fillMode: Image.PreserveAspectFit
        }
        onClicked: control.sigImageBtnClicked()
    }
}
