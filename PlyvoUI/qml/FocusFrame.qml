// SPDX-License-Identifier: MIT
// The keyboard focus frame of a control: a ring over the control's edge in
// the theme's focus colour, shown while `shown` (controls bind it to
// ControlStyle.keyboardFocus, so a click never shows it).
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: frame
    property bool shown: false

    objectName: "focusFrame"
    anchors.fill: parent
    z: 100
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: Constants.focusFrameColor
}
