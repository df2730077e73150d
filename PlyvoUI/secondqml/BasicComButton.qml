// SPDX-License-Identifier: MIT
// The dialog button as a plain item: rounder corners, a fixed 1-px border and
// no busy animation.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias text: button.text
    property var pixSize: 12
    property string enabledIconSource: ""
    property string pressedIconSource: ""
    property bool bottonSelected: false
    property color defaultBtnBgColor: Constants.buttonColor
    property color hoveredBtnBgColor: Constants.hoveredColor
    property color selectedBtnBgColor: Constants.selectionColor
    property color btnTextColor: Constants.textColor
    property color borderColor: Constants.rectBorderColor
    property var btnRadius: 6
    property var strTooptip: ""
    property real imgWidth: 24
    property real imgHeight: 24
    readonly property bool btnHovred: button.hovered
    property alias accessibleName: button.accessibleName

    signal sigButtonClicked()

    implicitWidth: 32
    implicitHeight: 32

    BasicDialogButton {
        id: button
        anchors.fill: parent
        pixSize: control.pixSize
        enabledIconSource: control.enabledIconSource
        pressedIconSource: control.pressedIconSource
        bottonSelected: control.bottonSelected
        defaultBtnBgColor: control.defaultBtnBgColor
        hoveredBtnBgColor: control.hoveredBtnBgColor
        selectedBtnBgColor: control.selectedBtnBgColor
        btnTextColor: control.btnTextColor
        borderColor: control.borderColor
        btnRadius: control.btnRadius
        btnBorderW: 1
        strTooptip: control.strTooptip
        imgWidth: control.imgWidth
        imgHeight: control.imgHeight
        onSigButtonClicked: control.sigButtonClicked()
    }
}
