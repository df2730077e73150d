// SPDX-License-Identifier: MIT
// One command entry of a menu. Its shortcut works whenever the window that
// holds the menu has the focus, also while the menu is closed, unless the
// menu bar is blocked.
//
// The same command often shows in a main-window menu and in the context
// menu with the same key. Two shortcuts with one key make Qt report the
// press as ambiguous to one of them instead of activating it; that one runs
// its command, so each press still runs exactly one entry.
import QtQuick 2.15
import PlyvoUI 1.0

BasicMenuItemStyle {
    id: control

    property string actionName
    property var actionShortcut
    property var actionSource
    property var actionCmdItem

    readonly property string _sequence: actionShortcut ? String(actionShortcut) : ""

    function _execute() {
        if (actionCmdItem && typeof actionCmdItem.execute === "function")
            actionCmdItem.execute()
    }

    text: actionName

    onTriggered: _execute()

    Component.onCompleted: {
        if (actionCmdItem && typeof actionCmdItem.execute !== "function")
            console.warn("BasicMenuItem: command \"" + actionName + "\" has no execute(); the entry does nothing")
    }

    Shortcut {
        objectName: "menuItemShortcut"
        sequence: control._sequence
        // Not while the menu bar is blocked (a tour, a slice under way).
        enabled: control._sequence !== "" && control.enabled && Constants.bMenuBarEnabled
        context: Qt.WindowShortcut
        onActivated: control.triggered()
        onActivatedAmbiguously: if (enabled) control.triggered()
    }
}
