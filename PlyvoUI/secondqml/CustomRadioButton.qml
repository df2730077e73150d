// SPDX-License-Identifier: MIT
// A dark radio button with a larger mark.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle
import PlyvoUI 1.0

RadioButton {
    id: control
    text: qsTr("RadioButton")
    checked: true
    // The name screen readers speak when the box has no caption.
    property string accessibleName: ""
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, "", "")
    Accessible.checkable: checkable
    Accessible.checked: checked

    Parts.FocusFrame { shown: control.visualFocus }
    font.family: Constants.labelFontFamily
    font.pixelSize: 14

    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 8
        color: "transparent"
        border.color: "#333333"
        Rectangle {
            x: 4
            y: 4
            width: 8
            height: 8
            radius: 4
            color: "#424242"
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.down ? "#FFFFFF" : "#FDFDFD"
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
    }
}
