// SPDX-License-Identifier: MIT
// One drop-down menu of the main window, built from the host's command
// objects: plain entries with shortcuts, and sub-menus.
import QtQuick 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

BasicMenuStyle {
    id: control

    property var listObj

    function _component(url) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("BasicMenu: " + url + " not loaded: " + component.errorString())
            return null
        }
        return component
    }

    function createMenuItem(name, actionshortcut, actionsource, actionIcon, cmd, bSeparator) {
        var component = _component("BasicMenuItem.qml")
        if (!component)
            return null
        var entry = component.createObject(control.contentItem, {
            actionName: name !== undefined ? name : "",
            actionShortcut: actionshortcut,
            actionSource: actionsource,
            actionCmdItem: cmd,
            separatorVisible: !!bSeparator
        })
        if (!entry)
            return null
        if (actionIcon)
            entry.icon.source = actionIcon
        // The entry follows its command's name (the language changes).
        if (cmd && cmd.nameChanged !== undefined)
            entry.actionName = Qt.binding(function() { return cmd.name !== undefined ? cmd.name : "" })
        control.addItem(entry)
        return entry
    }

    function _createSubMenu(cmd) {
        var component = _component("BasicSubMenu.qml")
        if (!component)
            return null
        var menu = component.createObject(control, {
            title: cmd.name !== undefined ? cmd.name : "",
            mymodel: cmd.subMenuActionmodel,
            myItemObj: cmd,
            separator: cmd.bSeparator
        })
        if (menu && cmd.nameChanged !== undefined)
            menu.title = Qt.binding(function() { return cmd.name !== undefined ? cmd.name : "" })
        control.addMenu(menu)
        return menu
    }

    function _build() {
        if (!listObj)
            return
        for (var i = 0; i < listObj.length; ++i) {
            var cmd = listObj[i]
            if (!cmd)
                continue
            if (cmd.bSubMenu)
                _createSubMenu(cmd)
            else
                createMenuItem(cmd.name, cmd.shortcut, cmd.source, cmd.icon, cmd, cmd.bSeparator)
        }
        updateContentWidth()
    }

    Component.onCompleted: _build()

    background: Rectangle {
        implicitWidth: 240
        // A start height, so that the entry list lays out its first rows.
        implicitHeight: 40
        color: "white"
        radius: 3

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
