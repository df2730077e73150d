import QtQuick 2.15
import PlyvoUI 1.0

// The host strip: a row of buttons under the (still missing) title bar that
// opens the dialogs the title bar and its hub will own. Each entry is a file
// of its own in strip/ (loaded in file-name order), so features add an entry
// without touching this file. The strip goes when the title bar lands.
Rectangle {
    id: strip
    objectName: "hostStrip"

    // The main window, for entries that need it (dialog parents, positions).
    property var mainWindow: null
    readonly property var entryUrls: hostShell.stripEntries()
    // Entries by their objectName, for tests and for entries that talk to
    // each other (e.g. the sign-in entry and the user centre).
    function entry(name) {
        for (var i = 0; i < entries.count; ++i) {
            var loader = entries.itemAt(i)
            if (loader && loader.item && loader.item.objectName === name)
                return loader.item
        }
        return null
    }

    // A dialog or window request that an entry owns until the title bar
    // and its hub land; false when no entry takes it.
    function openDialog(name) {
        return _ask("openDialog", name)
    }
    function handleUi(what) {
        return _ask("handleUi", what)
    }
    function _ask(method, arg) {
        for (var i = 0; i < entries.count; ++i) {
            var loader = entries.itemAt(i)
            if (loader && loader.item && typeof loader.item[method] === "function" && loader.item[method](arg))
                return true
        }
        return false
    }

    implicitHeight: entryUrls.length > 0 ? row.height + 6 : 0
    visible: entryUrls.length > 0
    color: Constants.itemBackgroundColor

    // Entries wrap onto a second line when the window is too narrow.
    Flow {
        id: row
        y: 3
        x: 8
        width: strip.width - 16
        spacing: 6
        Repeater {
            id: entries
            model: strip.entryUrls
            Loader {
                source: modelData
                onLoaded: {
                    if ("mainWindow" in item)
                        item.mainWindow = strip.mainWindow
                    if ("strip" in item)
                        item.strip = strip
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Constants.splitLineColor
    }
}
