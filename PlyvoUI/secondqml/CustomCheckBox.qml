// SPDX-License-Identifier: MIT
// A large dark check box.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

CheckBox {
    id: control
    text: qsTr("CheckBox")
    checked: true
    // The name screen readers speak when the box has no caption.
    property string accessibleName: ""
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, "", "")
    Accessible.checkable: checkable
    Accessible.checked: checked

    Parts.FocusFrame { shown: control.visualFocus }

    indicator: Rectangle {
        implicitWidth: 28
        implicitHeight: 28
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: 3
        color: "#424242"
        border.color: control.down ? "#444444" : "#333333"
        Image {
            anchors.fill: parent
            anchors.margins: 1
            source: "qrc:/UI/images/check.png"
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.down ? "#FDFDFD" : "#FFFFFF"
        opacity: control.enabled ? 1.0 : 0.3
        verticalAlignment: Text.AlignVCenter
    }
}
