// SPDX-License-Identifier: MIT
// The themed label. Hovering it shows the long tool tip when one is set.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Label {
    id: control
    property var strToolTip: ""
    property var borderColor: "transparent"
    property var bgColor: "transparent"
    readonly property alias hovered: hoverArea.containsMouse

    color: enabled ? Constants.textColor : Constants.disabledTextColor
    font.family: Constants.labelFontFamily
    font.weight: Constants.labelFontWeight
    font.pixelSize: Constants.labelFontPixelSize

    background: Rectangle {
        color: control.bgColor
        border.width: 1
        border.color: control.borderColor
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
    }

    ToolTip {
        id: toolTip
        visible: hoverArea.containsMouse && !!control.strToolTip
        delay: 100
        width: 400
        height: (textItem ? textItem.contentHeight : 0) + 40
        // Above the label when there is room, else below it: the tip must
        // never cover the label, or it would take the hover away.
        onAboutToShow: {
            if (!textItem) {
                // Made in the tip's own item, where its background is (the tip
                // itself as parent makes the engine warn).
                textItem = textComponent.createObject(toolTip.background.parent)
                contentItem = textItem
            }
            y = control.mapToItem(null, 0, 0).y >= height + 3 ? -height - 3 : control.height + 3
        }
        padding: 0
        background: Item {}
        // The text is made the first time the tip opens: most controls of a
        // settings page are never hovered.
        contentItem: null
        property Item textItem: null
        property Component textComponent: TextArea {
            readOnly: true
            wrapMode: TextEdit.Wrap
            text: control.strToolTip ? control.strToolTip : ""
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
}
