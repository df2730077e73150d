// SPDX-License-Identifier: MIT
// The themed combo box. Every index change is reported with the owner's key,
// and quality keys are shown by their translated names.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

ComboBox {
    id: control
    property var keyStr: ""
    property var strToolTip: ""
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    property color textColor: Constants.textColor
    property color backgroundTheme: Constants.dialogItemRectBgColor
    property color backgroundColor: hovered && !pressed ? Qt.lighter(backgroundTheme, 1.2) : backgroundTheme
    property color itemHighlightColor: Constants.cmbPopupColor_pressed
    property color itemNormalColor: Constants.cmbPopupColor
    property color itemBorderColor: Constants.dialogItemRectBgBorderColor
    property color itemBorderColor_H: "#1e9be2"
    property int cmbRadius: 0
    property int showCount: 5
    property int cmbHeight: 28
    property int popHeight: 25
    property var popRectWidth: width
    property var mysource: Constants.downBtnImg
    property int contentFontPixelsize: font.pixelSize
    // Height of the open list: all rows up to showCount, at least one row.
    readonly property real listHeight: Math.max(1, Math.min(count, showCount)) * popHeight

    signal comboBoxIndexChanged(var key, var value)

    function findTranslate(key) {
        switch (key) {
        case "high": return qsTr("High quality")
        case "middle": return qsTr("Middle quality")
        case "low": return qsTr("Low quality")
        case "best": return qsTr("Best quality")
        }
        return key
    }

    // The text of one list row; `row` is the delegate's model object.
    function rowText(row) {
        if (textRole) {
            var element = row.modelData
            if (Array.isArray(model) && element !== undefined && element !== null)
                return element[textRole] === undefined ? "" : element[textRole]
            return row[textRole] === undefined ? "" : row[textRole]
        }
        return findTranslate(row.modelData === undefined ? "" : row.modelData)
    }

    onCurrentIndexChanged: comboBoxIndexChanged(keyStr, currentIndex)

    implicitWidth: 220
    implicitHeight: cmbHeight
    leftPadding: 10
    rightPadding: indicator.width + spacing + 1
    font.family: Constants.labelFontFamily
    opacity: enabled ? 1 : 0.7
    hoverEnabled: true
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), findTranslate(displayText), strToolTip)
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strToolTip)

    FocusFrame { shown: control.visualFocus }

    contentItem: Text {
        // the text stops one indicator width (plus spacing) short of the indicator
        rightPadding: control.indicator.width + control.spacing
        // Entries come from the host or the cloud: shown as they are, never as markup.
        textFormat: Text.PlainText
        text: control.findTranslate(control.displayText)
        color: control.pressed ? "#17a81a" : control.textColor
        font.family: control.font.family
        font.pixelSize: control.contentFontPixelsize
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        x: control.width - width - 1
        y: 1
        width: control.height - 1
        height: control.height - 2
        color: control.pressed ? Constants.cmbIndicatorRectColor_pressed_basic : Constants.cmbIndicatorRectColor_basic
        Image {
            anchors.centerIn: parent
            width: 7
            height: 5
            source: control.mysource ? control.mysource : ""
            opacity: ControlStyle.enabledOpacity(control.enabled)
            visible: control.width > 20
        }
    }

    background: Rectangle {
        color: control.backgroundColor
        border.color: control.pressed ? control.itemNormalColor
                                      : ControlStyle.hoverColor(control.hovered, control.itemBorderColor,
                                                                control.itemBorderColor_H)
        border.width: control.visualFocus ? 2 : 1
        radius: control.cmbRadius
    }

    delegate: ItemDelegate {
        width: control.popRectWidth
        height: control.popHeight
        padding: 0
        highlighted: control.highlightedIndex === index
        background: Rectangle {
            color: parent.highlighted ? control.itemHighlightColor : control.itemNormalColor
        }
        contentItem: Text {
            leftPadding: 10
            textFormat: Text.PlainText
            text: control.rowText(model)
            color: "#333333"
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: Popup {
        y: control.height
        width: control.popRectWidth
        height: control.listHeight
        padding: 0
        contentItem: ListView {
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            snapMode: ListView.SnapToItem
            highlightFollowsCurrentItem: true
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                width: 10
                policy: control.count > control.showCount ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                visible: control.count > control.showCount
                contentItem: Rectangle {
                    implicitWidth: 10
                    radius: width / 2
                    color: Qt.rgba(0.6, 0.6, 0.6, parent.pressed ? 1 : 0.5)
                }
            }
        }
        background: Rectangle {
            color: control.itemNormalColor
            border.color: control.itemBorderColor
            radius: 2
        }
    }

    ToolTip {
        id: toolTip
        visible: control.hovered && !!control.strToolTip
        delay: 100
        width: 400
        height: (textItem ? textItem.contentHeight : 0) + 40
        padding: 0
        background: Item {}
        onAboutToShow: {
            if (!textItem) {
                // Made in the tip's own item, where its background is (the tip
                // itself as parent makes the engine warn).
                textItem = textComponent.createObject(toolTip.background.parent)
                contentItem = textItem
            }
            y = control.mapToItem(null, 0, 0).y >= height + 3 ? -height - 3 : control.height + 3
        }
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
