// SPDX-License-Identifier: MIT
// The 3D view's context menu. It fills itself once, when created, from the
// host's context-menu commands (element 0 of getCommandsMap()).
import QtQuick 2.15
import QtQml.Models 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

BasicMenuStyle {
    id: control

    property int maxImplicitWidth: 200
    // Where the commands come from; the host's context object by default.
    property var commandSource: typeof rClickComandsData !== "undefined" ? rClickComandsData : null

    function _component(url) {
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn("BasicRClickMenu: " + url + " not loaded: " + component.errorString())
            return null
        }
        return component
    }

    function createMenuItem(name, actionshortcut, actionsource, actionIcon, cmd, bSeparator, bEnable) {
        var component = _component("BasicMenuItem.qml")
        if (!component)
            return null
        var entry = component.createObject(control.contentItem, {
            actionName: name !== undefined ? name : "",
            actionShortcut: actionshortcut,
            actionSource: actionsource,
            actionCmdItem: cmd,
            separatorVisible: !!bSeparator,
            enabled: bEnable === undefined ? true : !!bEnable
        })
        if (!entry)
            return null
        if (actionIcon)
            entry.icon.source = actionIcon
        if (cmd && cmd.nameChanged !== undefined)
            entry.actionName = Qt.binding(function() { return cmd.name !== undefined ? cmd.name : "" })
        control.addItem(entry)
        return entry
    }

    function _commandList() {
        var source = commandSource
        if (!source || typeof source.getCommandsMap !== "function") {
            // A host without context-menu commands gives an empty menu.
            console.log("BasicRClickMenu: no context-menu commands (getCommandsMap() missing)")
            return []
        }
        var map = source.getCommandsMap()
        var list = map ? map[0] : undefined
        return list ? list : []
    }

    function initMenu() {
        var list = _commandList()
        // The sub-menus are made first; then entries and sub-menus are added
        // in list order.
        var subCommands = []
        for (var s = 0; s < list.length; ++s) {
            if (list[s] && list[s].visible !== false && list[s].bSubMenu)
                subCommands.push(list[s])
        }
        subMenuMaker.model = subCommands
        var made = 0
        for (var i = 0; i < list.length; ++i) {
            var cmd = list[i]
            if (!cmd || cmd.visible === false)
                continue
            var enabled = cmd.enabled === undefined ? true : !!cmd.enabled
            if (cmd.bSubMenu) {
                var menu = subMenuMaker.objectAt(made++)
                if (!menu) {
                    console.warn("BasicRClickMenu: sub-menu \"" + cmd.name + "\" not made")
                    continue
                }
                menu.enabled = enabled
                control.addMenu(menu)
            } else {
                createMenuItem(cmd.name, cmd.shortcut, cmd.source, cmd.icon, cmd, cmd.bSeparator, enabled)
            }
        }
        updateContentWidth()
    }

    // The sub-menus are made here rather than by createObject(): so each is
    // this menu's own object (and goes with it) without the engine's warning
    // about a menu given as a graphical parent.
    Instantiator {
        id: subMenuMaker
        model: []
        delegate: BasicRClickSubMenu {
            title: modelData && modelData.name !== undefined ? modelData.name : ""
            mymodel: modelData ? modelData.subMenuActionmodel : null
            myItemObj: modelData
            separator: modelData ? modelData.bSeparator : undefined
        }
    }

    objectName: "mybasicmenubar"

    Component.onCompleted: {
        if (implicitContentWidth > maxImplicitWidth)
            maxImplicitWidth = implicitContentWidth
        initMenu()
    }

    background: Rectangle {
        implicitWidth: control.maxImplicitWidth + 20
        // A start height, so that the entry list lays out its first rows.
        implicitHeight: 40
        color: Constants.itemBackgroundColor
        border.width: 1
        border.color: "black"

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
