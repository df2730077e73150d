// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

// A picture button of the picture processing modes: a framed picture with
// its caption below, blue while hovered or selected.
Item {
    id: control

    property var btnSelected: false
    property var isHovered: false
    property var btnText: "test"
    property var imgSrc: ""

    readonly property color accentColor: "#1E9BE2"
    readonly property bool lit: btnSelected || isHovered

    signal sigBtnClicked()

    width: 52
    height: 60

    Column {
        spacing: 8
        Rectangle {
            id: frame
            width: 52
            height: 40
            radius: 3
            color: "transparent"
            border.width: 1
            border.color: control.lit ? control.accentColor : Constants.modelAlwaysItemBorderColor
            Image {
                id: picture
                anchors.fill: parent
                anchors.margins: 1
                source: control.imgSrc
                fillMode: Image.Stretch
                visible: false
            }
            Rectangle {
                id: pictureMask
                anchors.fill: picture
                radius: 3
                visible: false
            }
            OpacityMask {
                anchors.fill: picture
                source: picture
                maskSource: pictureMask
            }
        }
        Text {
            width: 52
            height: 12
            text: control.btnText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: control.lit ? control.accentColor : Constants.textColor
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: control.isHovered = containsMouse
        onClicked: control.sigBtnClicked()
    }
}
