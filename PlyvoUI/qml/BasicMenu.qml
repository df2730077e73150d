// SPDX-License-Identifier: MIT
// One drop-down menu of the main window, built from the host's command
// objects: plain entries with shortcuts, and sub-menus.
import QtQuick 2.15
import QtQml.Models 2.15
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

    // Adds the sub-menu made for cmd by subMenuMaker.
    function _addSubMenu(cmd, menu) {
        if (!menu) {
            console.warn("BasicMenu: sub-menu \"" + cmd.name + "\" not made")
            return null
        }
        control.addMenu(menu)
        return menu
    }

    function _build() {
        if (!listObj)
            return
        // The sub-menus are made first; then entries and sub-menus are added
        // in list order.
        var subCommands = []
        for (var s = 0; s < listObj.length; ++s) {
            if (listObj[s] && listObj[s].bSubMenu)
                subCommands.push(listObj[s])
        }
        subMenuMaker.model = subCommands
        var made = 0
        for (var i = 0; i < listObj.length; ++i) {
            var cmd = listObj[i]
            if (!cmd)
                continue
            if (cmd.bSubMenu)
                _addSubMenu(cmd, subMenuMaker.objectAt(made++))
            else
                createMenuItem(cmd.name, cmd.shortcut, cmd.source, cmd.icon, cmd, cmd.bSeparator)
        }
        updateContentWidth()
    }

    // The sub-menus are made here rather than by createObject(): so each is
    // this menu's own object (and goes with it) without the engine's warning
    // about a menu given as a graphical parent.
    Instantiator {
        id: subMenuMaker
        model: []
        delegate: BasicSubMenu {
            title: modelData && modelData.name !== undefined ? modelData.name : ""
            mymodel: modelData ? modelData.subMenuActionmodel : null
            myItemObj: modelData
            separator: modelData ? modelData.bSeparator : undefined
        }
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
