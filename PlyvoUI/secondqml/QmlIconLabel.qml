// SPDX-License-Identifier: MIT
// An icon and a text centred side by side as a pair.
import QtQuick 2.15

Item {
    id: control
    property alias source: icon.source
    property alias text: label.text
    property color color: "black"
    property font font: Qt.font({ family: "SimSun", pixelSize: 14 })
    property real spacing: 4
    readonly property alias controlImage: icon
    readonly property alias controlText: label
    readonly property alias controlRow: row
    readonly property bool hasIcon: String(icon.source) !== ""
    readonly property bool hasText: label.text !== ""

    implicitWidth: (hasIcon ? icon.width : 0) + (hasText ? label.implicitWidth : 0)
                   + (hasIcon && hasText ? spacing : 0)
    implicitHeight: 30

    Item {
        id: row
        anchors.fill: parent
        Image {
            id: icon
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: control.hasText ? -(label.width + control.spacing) / 2 : 0
            width: 24
            height: 24
            visible: control.hasIcon
            fillMode: Image.Pad
        }
        Text {
            id: label
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: control.hasIcon ? (icon.width + control.spacing) / 2 : 0
            width: Math.min(implicitWidth,
                            Math.max(0, row.width - (control.hasIcon ? icon.width + control.spacing : 0)))
            color: control.color
            font: control.font
            elide: Text.ElideRight
            renderType: Text.NativeRendering
        }
    }
}
