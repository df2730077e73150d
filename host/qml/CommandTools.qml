import QtQuick 2.15
import QtQml 2.15
import PlyvoUI 1.0

// View > Command Tool Bar: the most used commands on a bar under the title
// bar. A button runs its command as the menu entry does; the bar follows the
// menus' lock (a tour, a slice under way).
HostSlot {
    id: slot
    objectName: "commandToolSlot"
    component: "StyledToolBar"

    // The commands on the bar, by id, with their pictures (the hovered one
    // first, as the bar's buttons take them).
    readonly property var entries: [
        { command: "file.new", enabledIcon: "qrc:/UI/photo/cmdbar_new_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_new.png" },
        { command: "file.open", enabledIcon: "qrc:/UI/photo/cmdbar_open_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_open.png" },
        { command: "file.save", enabledIcon: "qrc:/UI/photo/cmdbar_save_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_save.png" },
        { command: "file.importImage", enabledIcon: "qrc:/UI/photo/cmdbar_import_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_import.png" },
        { command: "tools.slice", enabledIcon: "qrc:/UI/photo/cmdbar_slice_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_slice.png" },
        { command: "tools.preferences", enabledIcon: "qrc:/UI/photo/cmdbar_settings_h.png", pressedIcon: "qrc:/UI/photo/cmdbar_settings.png" }
    ]

    function findCommand(id) {
        var map = actionCommands.getCommandsMap()
        for (var key in map) {
            for (var i = 0; i < map[key].length; ++i) {
                if (map[key][i].objectName === id)
                    return map[key][i]
            }
        }
        return null
    }
    readonly property var toggleCommand: findCommand("view.commandTools")
    readonly property bool shown: !!toggleCommand && toggleCommand.checked
    readonly property alias commands: commandModel

    wanted: shown
    enabled: Constants.bMenuBarEnabled
    height: shown && item ? item.implicitHeight : 0

    ListModel {
        id: commandModel
    }
    function _fill() {
        commandModel.clear()
        for (var i = 0; i < entries.length; ++i) {
            var command = findCommand(entries[i].command)
            if (!command) {
                console.log("CommandTools: no command " + entries[i].command)
                continue
            }
            commandModel.append({
                item: command,
                source: "",
                enabledIcon: entries[i].enabledIcon,
                pressedIcon: entries[i].pressedIcon
            })
        }
    }
    Component.onCompleted: _fill()
    onLoaded: item.mymodel = commandModel
}
