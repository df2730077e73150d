// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.impl 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

// The sign-in and search field: a text field with a picture at its head and
// a picture button at its tail (clear, show or hide the password, search).
TextField {
    id: control

    property var baseValidator: null
    property string unitChar: ""
    property var strToolTip: ""
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    property var radius: 0
    property color defaultBackgroundColor: Constants.dialogItemRectBgColor
    property color itemBorderColor: Constants.dialogItemRectBgBorderColor
    property var headImageSrc: ""
    property var tailImageSrc: ""
    property var hoveredTailImageSrc: ""
    // The name screen readers speak for the tail button (what its picture does).
    property string tailAccessibleName: ""

    signal tailBtnClicked()

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 8
    leftPadding: 16 + (headImage.visible ? headImage.width : 0)
    rightPadding: 16 + (tailButton.visible ? tailButton.width : 0)
                  + (unitLabel.visible ? unitLabel.implicitWidth + 4 : 0)
    opacity: ControlStyle.enabledOpacity(enabled)
    validator: baseValidator
    color: Constants.textColor
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), strToolTip, placeholderText)
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strToolTip)

    Parts.FocusFrame { shown: ControlStyle.keyboardFocus(control.activeFocus, control.focusReason) }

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

    Image {
        id: headImage
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        source: control.headImageSrc || ""
        visible: String(source) !== ""
    }

    Text {
        id: unitLabel
        x: control.width - control.rightPadding + 4
        y: control.height - control.bottomPadding - height
        text: control.unitChar
        visible: text !== ""
        font: control.font
        color: ControlStyle.textColor(control.enabled, "#999999", Qt.darker("#999999", 1 / 0.7))
        opacity: ControlStyle.enabledOpacity(control.enabled)
    }

    Button {
        id: tailButton
        x: control.width - 8 - width
        anchors.verticalCenter: parent.verticalCenter
        width: implicitContentWidth
        height: implicitContentHeight
        padding: 0
        visible: String(control.tailImageSrc || "") !== ""
        focusPolicy: Qt.NoFocus
        Accessible.name: control.tailAccessibleName
        onClicked: control.tailBtnClicked()
        background: Item {}
        contentItem: Image {
            source: tailButton.hovered && String(control.hoveredTailImageSrc || "") !== ""
                    ? control.hoveredTailImageSrc : (control.tailImageSrc || "")
        }
    }

    ToolTip {
        visible: control.hovered && String(control.strToolTip || "") !== ""
        delay: 100
        width: 400
        // Above the field when there is room, else below it, never over it
        // (that would take the hover away and close the tip again).
        onAboutToShow: y = control.mapToItem(null, 0, 0).y >= height + 3 ? -height - 3 : control.height + 3
        padding: 0
        background: Item {}

        contentItem: TextArea {
            text: String(control.strToolTip || "")
            readOnly: true
            wrapMode: TextEdit.Wrap
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: 14
            background: Rectangle {
                color: Constants.tooltipBgColor
                border.width: 1
                border.color: Constants.dialogItemRectBgBorderColor
            }
        }
    }

    background: Rectangle {
        radius: control.radius
        color: control.defaultBackgroundColor
        border.width: 1
        border.color: ControlStyle.hoverColor(control.hovered, control.itemBorderColor, "lightblue")
        opacity: control.enabled ? 1.0 : 0.7
    }
}
