// SPDX-License-Identifier: MIT
// The section separator of the preview panels: 2 px, its first pixel row (or
// column, when vertical) darker.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    property bool vertical: false
    implicitWidth: vertical ? 2 : 100
    implicitHeight: vertical ? 100 : 2
    color: Constants.splitLineColor
    Rectangle {
        width: control.vertical ? 1 : control.width
        height: control.vertical ? control.height : 1
        color: Constants.splitLineColorDark
    }
}
