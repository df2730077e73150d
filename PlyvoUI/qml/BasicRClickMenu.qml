// SPDX-License-Identifier: MIT
// The 3D view's context menu. It fills itself once, when created, from the
// host's context-menu commands (element 0 of getCommandsMap()).
import QtQuick 2.15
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
        for (var i = 0; i < list.length; ++i) {
            var cmd = list[i]
            if (!cmd || cmd.visible === false)
                continue
            var enabled = cmd.enabled === undefined ? true : !!cmd.enabled
            if (cmd.bSubMenu) {
                var component = _component("BasicRClickSubMenu.qml")
                if (!component)
                    continue
                var menu = component.createObject(control, {
                    title: cmd.name !== undefined ? cmd.name : "",
                    mymodel: cmd.subMenuActionmodel,
                    myItemObj: cmd,
                    separator: cmd.bSeparator,
                    enabled: enabled
                })
                if (menu && cmd.nameChanged !== undefined)
                    menu.title = Qt.binding(function(c) { return function() { return c.name !== undefined ? c.name : "" } }(cmd))
                control.addMenu(menu)
            } else {
                createMenuItem(cmd.name, cmd.shortcut, cmd.source, cmd.icon, cmd, cmd.bSeparator, enabled)
            }
        }
        updateContentWidth()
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
