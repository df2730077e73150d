// SPDX-License-Identifier: MIT
// A sub-menu of the context menu: its entries can be checked and unchecked;
// choosing one runs its command once and then closes the whole menu.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Menu {
    id: control

    property var mymodel
    property var myItemObj
    property var separator
    property int maxImplicitWidth: 200

    Component.onCompleted: {
        if (!mymodel)
            console.warn("BasicRClickSubMenu: \"" + title + "\" has no sub-entry model; it stays empty")
    }

    contentWidth: maxImplicitWidth + 20

    Instantiator {
        model: control.mymodel ? control.mymodel : 0
        delegate: BasicRClickMenuItemStyle {
            text: model.actionName !== undefined ? model.actionName : ""
            height: 32
            width: control.maxImplicitWidth + 20
            separatorVisible: !!model.actionSeparator
            checkable: true
            checked: !!model.actionChecked
            onTriggered: {
                var item = model.actionItem
                if (item && typeof item.execute === "function")
                    item.execute()
                else
                    console.warn("BasicRClickSubMenu: entry \"" + text + "\" has no execute(); nothing done")
                control.dismiss()
            }
            // Grows by the entry's whole implicit width (text plus its
            // paddings), so that a long text is shown in full, not elided.
            Component.onCompleted: {
                if (implicitWidth > control.maxImplicitWidth)
                    control.maxImplicitWidth = Math.ceil(implicitWidth)
            }
        }
        onObjectAdded: control.insertItem(index, object)
        onObjectRemoved: control.removeItem(object)
    }

    background: Rectangle {
        implicitWidth: control.maxImplicitWidth + 20
        // A start height, so that the entry list lays out its first rows.
        implicitHeight: 40
        color: "white"
        border.width: 1
        border.color: "transparent"

        Rectangle {
            id: themeFill
            anchors.fill: parent
            anchors.margins: 5
            color: Constants.themeColor
        }

        DropShadow {
            anchors.fill: themeFill
            source: themeFill
            horizontalOffset: 5
            verticalOffset: 5
            radius: 8
            samples: 17
            color: "#333333"
        }
    }
}
