// SPDX-License-Identifier: MIT
// The large slice button: a centred caption on a rounded fill that lightens
// under the pointer and greys out while disabled.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "ControlStyle.js" as ControlStyle

Button {
    id: control
    property color defaultBtnBgColor: "#1E9BE2"
    property color hoveredBtnBgColor: "#1EB6E2"
    property color btnTextColor: "white"
    property real btnRadius: 25

    signal sigButtonClicked()

    width: parent ? parent.width : implicitWidth
    height: parent ? parent.height : implicitHeight
    implicitWidth: 160
    implicitHeight: 48
    visible: width > 10
    hoverEnabled: true
    padding: 0

    contentItem: Text {
        text: control.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 16
        font.family: "Microsoft YaHei UI"
        color: control.btnTextColor
    }

    background: Rectangle {
        radius: control.btnRadius
        color: control.enabled ? ControlStyle.hoverColor(control.hovered, control.defaultBtnBgColor,
                                                         control.hoveredBtnBgColor)
                               : "#787878"
        opacity: ControlStyle.enabledOpacity(control.enabled)
    }

    onClicked: control.sigButtonClicked()
}
