// SPDX-License-Identifier: MIT
// A picture button whose picture follows its state.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Button {
    id: control
    property string btnImgNormal
    property string btnImgHovered
    property string btnImgPressed
    property string btnImgDisbaled
    property bool selected: false
    property string btnImgUrl: ControlStyle.statePicture(enabled, down || selected, hovered, btnImgNormal,
                                                         btnImgHovered, btnImgPressed, btnImgDisbaled)
    property alias tipText: tip.text
    property alias tipItem: tip
    property alias tipVisible: tip.visible
    property alias tipDelay: tip.delay
    property alias tipTimeout: tip.timeout
    // The name screen readers speak when neither caption nor tool tip is set.
    property string accessibleName: ""

    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    hoverEnabled: true
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, tipText, "")
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, tipText)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Parts.FocusFrame { shown: control.visualFocus }

    background: null
    contentItem: Image {
        source: control.btnImgUrl
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: true
        cache: false
    }

    ToolTip {
        id: tip
        visible: control.hovered && text !== ""
        delay: 500
    }
}
