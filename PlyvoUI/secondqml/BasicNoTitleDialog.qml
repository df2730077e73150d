// SPDX-License-Identifier: MIT
// The title-less dialog frame: the same window settings as BasicDialog, a
// rounded content rectangle and its drop shadow in the 5-px margin.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Window {
    id: control

    property string contentBackground: Constants.dialogContentBgColor

    width: 300
    height: 200
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: "transparent"

    Rectangle {
        id: contentArea
        objectName: "dialogContentArea"
        // Sized from the window, so the layout holds before the first show.
        x: 5
        y: 5
        width: control.width - 10
        height: control.height - 10
        radius: 5
        color: control.contentBackground
    }

    DropShadow {
        anchors.fill: contentArea
        source: contentArea
        radius: 8
        samples: 17
        color: "#333333"
    }
}
