import QtQuick 2.15

// The tool bar's pop-up while the chosen tool has nothing to work on: the
// notice that no model is selected (when the bundle has it).
Item {
    id: popup
    property var com
    readonly property alias notice: loader.item

    width: loader.item ? loader.item.width : 0
    height: loader.item ? loader.item.height : 0

    function execute() {
        if (loader.item)
            loader.item.control = com
    }

    Loader {
        id: loader
        y: -10
        source: hostShell.componentUrl("SelectModelDlg")
    }
}
