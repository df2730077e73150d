// SPDX-License-Identifier: MIT
// A plain tool bar of command buttons: one ToolbarButton per element of
// `mymodel` (roles enabledIcon, pressedIcon, item, source).
import QtQuick 2.15
import QtQuick.Controls 2.15

ToolBar {
    id: control

    property var mymodel: null
    readonly property alias buttons: list

    padding: 0

    background: Rectangle {
        implicitHeight: 40
        color: "#42bdd8"
    }

    contentItem: Item {
        implicitHeight: 40
        ListView {
            id: list
            objectName: "toolBarButtons"
            x: 12
            width: parent.width - 12
            height: parent.height
            orientation: ListView.Horizontal
            interactive: false
            model: control.mymodel
            delegate: ToolbarButton {
                enabledIconSource: enabledIcon
                pressedIconSource: pressedIcon
                // A "name" role names the picture button, else the command's name.
                accessibleName: model.name !== undefined && model.name !== null ? String(model.name)
                                : (typeof item !== "undefined" && item && item.name ? String(item.name) : "")
            }
        }
    }
}
