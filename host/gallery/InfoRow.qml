// SPDX-License-Identifier: MIT
// Rows of the information panels: size, volume, triangles, a long name cut.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    color: Constants.itemBackgroundColor
    Column {
        id: column
        x: 10; y: 10
        spacing: 4
        Folder.InfoRow { caption: qsTr("Size:"); value: "20.00 x 20.00 x 20.00 mm" }
        Folder.InfoRow { caption: qsTr("Volume:"); value: "8000.00 mm³" }
        Folder.InfoRow { caption: qsTr("Total Triangles:"); value: 12 }
        Folder.InfoRow { caption: qsTr("Name:"); value: "calibration_cube_with_a_very_long_file_name.stl"; valueWidth: 160 }
    }
}
