// SPDX-License-Identifier: MIT
// LaserShapeRow: the position and size rows of a canvas object.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Column {
        id: column
        x: 10; y: 10
        spacing: 6
        LaserShapeRow { label: qsTr("Position"); axis: "X"; fieldText: "25.0" }
        LaserShapeRow { label: qsTr("Position"); axis: "Y"; fieldText: "40.5" }
        LaserShapeRow { label: qsTr("Size"); axis: "W"; fieldText: "60.0" }
        LaserShapeRow { label: qsTr("Rotation"); unit: "°"; fieldText: "0" }
    }
}
