import QtQuick 2.15
import PlyvoUI 1.0

// The tool bar's pop-up while the chosen tool has nothing to work on: the
// notice that no model is selected.
Item {
    id: popup
    property var com
    readonly property alias notice: notice

    width: notice.width
    height: notice.height

    function execute() {
        notice.control = com
    }

    SelectModelDlg {
        id: notice
        y: -10
    }
}
