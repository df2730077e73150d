// SPDX-License-Identifier: MIT
// An action that runs a host command and reports its source.
import QtQuick 2.15
import QtQuick.Controls 2.15

Action {
    id: control

    property var actionCmdItem
    property var actionSource
    property var actionShortcut
    property var actionIconSource

    signal loadSouce(string title, var commd)

    shortcut: actionShortcut ? actionShortcut : ""
    icon.name: ""
    icon.width: 20

    onTriggered: {
        if (actionCmdItem && typeof actionCmdItem.execute === "function")
            actionCmdItem.execute()
        else
            console.warn("BasicAction: command has no execute(); nothing done")
        control.loadSouce(actionSource !== undefined ? String(actionSource) : "", actionCmdItem)
    }
}
