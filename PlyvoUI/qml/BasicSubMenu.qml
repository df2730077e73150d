// SPDX-License-Identifier: MIT
// A sub-menu of a main-window menu, one entry per row of the command's
// sub-entry model. Choosing an entry closes the whole menu, then runs it.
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

    function _run(actionItem) {
        if (actionItem && typeof actionItem.execute === "function")
            actionItem.execute()
        else
            console.warn("BasicSubMenu: entry of \"" + title + "\" has no execute(); nothing done")
    }

    Component.onCompleted: {
        if (!mymodel)
            console.warn("BasicSubMenu: \"" + title + "\" has no sub-entry model; it stays empty")
    }

    contentWidth: maxImplicitWidth + 20

    // The title follows the command's name (the language changes); the
    // rows follow their model.
    Connections {
        target: control.myItemObj && control.myItemObj.nameChanged !== undefined ? control.myItemObj : null
        function onNameChanged() { control.title = control.myItemObj.name }
    }

    Instantiator {
        model: control.mymodel ? control.mymodel : 0
        delegate: BasicMenuItemStyle {
            text: model.actionName !== undefined ? model.actionName : ""
            height: 32
            width: control.maxImplicitWidth + 20
            separatorVisible: !!model.actionSeparator
            // The mark shows the model's state; a click does not toggle it.
            checked: !!model.actionChecked
            onToggled: checked = Qt.binding(function() { return !!model.actionChecked })
            onTriggered: {
                var item = model.actionItem
                control.dismiss()
                Qt.callLater(control._run, item)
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
        border.color: "white"
        radius: 4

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
