// SPDX-License-Identifier: MIT
// The calling-code chooser of the sign-in dialog: each row shows the code and
// the country name. The owner sets the shown text ("+" and the code).
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

ComboBox {
    id: control
    property var keyStr: ""
    property var strToolTip: ""
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    Accessible.name: ControlStyle.accessibleName(accessibleName, displayText, strToolTip, "")
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, strToolTip)

    Parts.FocusFrame { shown: control.visualFocus }
    property color textColor: Constants.textColor
    property color backgroundTheme: Constants.dialogItemRectBgColor
    property color backgroundColor: hovered && !pressed ? Qt.lighter(backgroundTheme, 1.2) : backgroundTheme
    property color itemHighlightColor: Constants.cmbPopupColor_pressed
    property color itemNormalColor: Constants.cmbPopupColor
    property color itemBorderColor: Constants.dialogItemRectBgBorderColor
    property int cmbRadius: 0
    property int showCount: 5
    property int cmbHeight: 28
    property int popHeight: 25
    property var popRectWidth: width
    property var leftItemWidth: popRectWidth / 5
    property var mysource: Constants.areaCodeComboboxImg
    property int contentFontPixelsize: font.pixelSize
    property var headImageSrc: ""
    property var borderWidth: 1
    readonly property real listHeight: Math.max(1, Math.min(count, showCount)) * popHeight

    signal comboBoxIndexChanged(var key, var value)

    function findTranslate(key) {
        switch (key) {
        case "high": return qsTr("High quality")
        case "middle": return qsTr("Middle quality")
        case "low": return qsTr("Low quality")
        }
        return key
    }

    // The calling code and country name of a row; elements come as model
    // roles (`key`, `modelData`) or as objects of an array model.
    function rowField(row, field) {
        var element = row.modelData
        if (Array.isArray(model) && element !== null && typeof element === "object")
            return element[field] === undefined ? "" : element[field]
        return row[field] === undefined ? "" : row[field]
    }

    onCurrentIndexChanged: comboBoxIndexChanged(keyStr, currentIndex)

    implicitWidth: 220
    implicitHeight: cmbHeight
    leftPadding: 0
    rightPadding: indicator.width + spacing + 1
    font.family: Constants.labelFontFamily
    opacity: enabled ? 1 : 0.7
    hoverEnabled: true

    contentItem: Item {
        Image {
            id: headImage
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            source: control.headImageSrc ? control.headImageSrc : ""
            visible: source != ""
        }
        Text {
            x: headImage.visible ? headImage.x + headImage.width + 10 : 10
            y: headImage.visible ? headImage.y : 0
            // stops one indicator width (plus spacing) short of the indicator, as in BasicCombobox
            width: Math.max(0, parent.width - x - control.indicator.width - control.spacing)
            height: headImage.visible ? headImage.height : parent.height
            text: control.findTranslate(control.displayText)
            color: control.pressed ? "#17a81a" : control.textColor
            font.family: control.font.family
            font.pixelSize: control.contentFontPixelsize
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    indicator: Rectangle {
        x: control.width - width - 1
        y: 1
        width: control.height - 1
        height: control.height - 2
        color: "transparent"
        radius: control.cmbRadius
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
        border.color: control.pressed ? control.itemNormalColor : control.itemBorderColor
        border.width: control.visualFocus ? 2 : control.borderWidth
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
        contentItem: Item {
            Text {
                x: 10
                width: control.leftItemWidth
                height: parent.height
                text: control.rowField(model, "key")
                color: "#333333"
                font: control.font
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: 10 + control.leftItemWidth
                width: Math.max(0, control.popRectWidth - control.leftItemWidth - 25)
                height: parent.height
                text: control.rowField(model, "modelData")
                color: "#333333"
                font: control.font
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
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
        }
    }

    ToolTip {
        visible: control.hovered && !!control.strToolTip
        delay: 100
        width: 400
        height: contentItem.contentHeight + 40
        padding: 0
        background: Item {}
        onAboutToShow: y = control.mapToItem(null, 0, 0).y >= height + 3 ? -height - 3 : control.height + 3
        contentItem: TextArea {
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
