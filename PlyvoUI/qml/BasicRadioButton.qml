// SPDX-License-Identifier: MIT
// The themed radio button; owners group them in a button group.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

RadioButton {
    id: control
    property color checkLabelColor: Constants.radioCheckLabelColor
    property color checkRadiusColor: Constants.radioCheckRadiusColor
    // The name screen readers speak when the button has no caption.
    property string accessibleName: ""

    padding: 6
    horizontalPadding: padding
    verticalPadding: padding
    spacing: 6
    font.family: Constants.labelFontFamily
    font.pixelSize: 12
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, "", "")
    Accessible.checkable: checkable
    Accessible.checked: checked

    FocusFrame { shown: control.visualFocus }

    indicator: Rectangle {
        implicitWidth: 12
        implicitHeight: 12
        x: control.text ? (control.mirrored ? control.width - width - control.rightPadding : control.leftPadding)
                        : control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: width / 2
        color: Constants.radioInfillBgColor
        border.width: control.visualFocus ? 2 : 1
        border.color: Constants.radioBorderColor
        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: control.checkRadiusColor
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator && !control.mirrored ? control.indicator.width + control.spacing : 0
        rightPadding: control.indicator && control.mirrored ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: control.checkLabelColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
