// SPDX-License-Identifier: MIT
// File rows: selected (with import and download), plain, busy; sizes from
// bytes to gigabytes.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    color: "white"
    Column {
        id: column
        x: 10
        y: 10
        spacing: 6
        ModelLibraryDetailIem { modelname: "dragon_body.stl"; modeSize: 1025; btnIsSelected: true }
        ModelLibraryDetailIem { modelname: "dragon_wing_left.stl"; modeSize: 3500000 }
        ModelLibraryDetailIem { modelname: "dragon_base.stl"; modeSize: 2400000000; btnIsSelected: true; busy: true }
        ModelLibraryDetailIem { modelname: "tiny.stl"; modeSize: 512 }
    }
}
