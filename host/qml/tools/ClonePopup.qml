import QtQuick 2.15
import PlyvoUI 1.0

// The clone tool's pop-up: binds the tool's host object to ClonePanel.
Item {
    id: popup
    property var com
    readonly property alias panel: panel

    width: panel.width
    height: panel.height

    function execute() {
        if (!com || !com.control) {
            console.log("ClonePopup: the tool has no host object")
            return
        }
        panel.control = com.control
    }

    ClonePanel {
        id: panel
    }
}
