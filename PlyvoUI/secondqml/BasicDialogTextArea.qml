// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.impl 2.15
import PlyvoUI 1.0
import "../qml/ControlStyle.js" as ControlStyle

// The multi-line text field of dialogs (notes, descriptions).
TextArea {
    id: control
    // The name screen readers speak for the field (its label is the owner's).
    property string accessibleName: ""

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: 10
    opacity: ControlStyle.enabledOpacity(enabled)
    color: Constants.textColor
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    selectByMouse: true
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), "", placeholderText)

    PlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: Qt.rgba(control.color.r, control.color.g, control.color.b, 0.5)
        opacity: control.enabled ? 1.0 : 0.7
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        renderType: control.renderType
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }

    background: Rectangle {
        color: Constants.itemBackgroundColor
        border.width: 1
        border.color: ControlStyle.hoverColor(control.hovered, Constants.dialogItemRectBgBorderColor, "lightblue")
    }
}
