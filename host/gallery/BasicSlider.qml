// SPDX-License-Identifier: MIT
// Layer sliders: at the start, part-way, disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 300
    implicitHeight: column.height + 20
    color: Constants.itemBackgroundColor
    Column {
        id: column
        x: 10; y: 10
        spacing: 12
        Folder.BasicSlider { width: 280; from: 0; to: 557; value: 0; accessibleName: "Fan speed" }
        Folder.BasicSlider { width: 280; from: 0; to: 557; value: 320; accessibleName: "Fan speed" }
        Folder.BasicSlider { width: 280; from: 0; to: 557; value: 120; enabled: false }
    }
}
