// SPDX-License-Identifier: MIT
// A split view with a plain, optionally hidden handle.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

SplitView {
    id: control
    property int splitHandleSpacing: 0
    property bool isVisible: true

    handle: Rectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? control.splitHandleSpacing : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : control.splitHandleSpacing
        color: Constants.itemBackgroundColor
        visible: control.isVisible
    }
}
