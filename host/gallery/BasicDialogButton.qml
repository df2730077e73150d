// SPDX-License-Identifier: MIT
// BasicDialogButton: caption, icon + caption, icon only, selected, busy, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        BasicDialogButton { width: 90; height: 28; text: qsTr("Cancel") }
        BasicDialogButton { width: 110; height: 28; text: qsTr("Refresh"); imgWidth: 16; imgHeight: 16
                            pressedIconSource: "qrc:/UI/photo/closeBtn.png" }
        BasicDialogButton { width: 28; height: 28; accessibleName: qsTr("Close"); pressedIconSource: "qrc:/UI/photo/closeBtn.png" }
        BasicDialogButton { width: 90; height: 28; text: qsTr("Selected"); bottonSelected: true }
        BasicDialogButton { width: 90; height: 28; text: qsTr("Busy"); Component.onCompleted: setAnimatedImageStatus(true) }
        BasicDialogButton { width: 90; height: 28; text: qsTr("Disabled"); enabled: false }
        BasicComButton { width: 90; height: 28; text: qsTr("ComButton") }
    }
}
