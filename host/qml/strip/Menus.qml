// SPDX-License-Identifier: MIT
// The command menus of the main window, in the strip until the title bar
// lands: one BasicMenu per menu of actionCommands. Titles and entries follow
// the interface language.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: entry
    objectName: "menusEntry"

    property var mainWindow: null
    property var strip: null
    // Once the title bar holds the menus, this entry builds none (their
    // shortcuts would be there twice).
    readonly property bool titleBarMenus: !!mainWindow && !!mainWindow.hasTitleBar
    readonly property var menuKeys: {
        var map = actionCommands.getCommandsMap()
        return Object.keys(map).sort()
    }

    implicitWidth: titleBarMenus ? 0 : bar.implicitWidth
    implicitHeight: 28
    visible: !titleBarMenus

    Folder.BasicMenuBarStyle {
        id: bar
        objectName: "mybasicmenubar"
        height: parent.height
        borderColor: "transparent"
    }

    Instantiator {
        model: entry.titleBarMenus ? [] : entry.menuKeys
        delegate: BasicMenu {
            objectName: "menu_" + modelData
            listObj: actionCommands.getCommandsMap()[modelData]
            title: {
                hostLanguage.language // titles are translated again on a switch
                return actionCommands.getMenuNameFromKey(modelData)
            }
        }
        onObjectAdded: bar.insertMenu(index, object)
        onObjectRemoved: bar.removeMenu(object)
    }
}
