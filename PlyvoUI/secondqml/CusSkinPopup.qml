// SPDX-License-Identifier: MIT
// A pop-up hung below its parent, with a pointer joining the two.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias popupVisible: popup.visible
    property alias contentItem: popup.contentItem
    property color barColor: Constants.tipBackgroundColor
    property real backgroundWidth: 200
    property real backgroundHeight: 160
    property color borderColor: barColor
    property real borderWidth: 0
    property real verticalOffset: 24

    function show() {
        popup.x = (control.width - popup.width) / 2
        popup.y = control.height + control.verticalOffset
        popup.open()
    }
    function hide() {
        popup.close()
    }

    anchors.fill: parent

    Rectangle {
        width: control.verticalOffset
        height: control.verticalOffset
        rotation: 45
        x: (control.width - width) / 2
        y: control.height + control.verticalOffset - height / 2
        z: 100
        color: control.barColor
        border.width: 2
        border.color: control.borderColor
        visible: popup.visible
    }

    Popup {
        id: popup
        width: control.backgroundWidth
        height: control.backgroundHeight
        // the content lays out its own margins inside the given size
        padding: 0
        background: Rectangle {
            radius: 8
            color: control.barColor
            border.width: control.borderWidth
            border.color: control.borderColor
        }
    }
}
