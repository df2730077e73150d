// SPDX-License-Identifier: MIT
// LaserSliderRow: the adjustment rows of a picture.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    QtObject {
        id: picture
        property int threshold: 128
        property int contrastValue: 40
        property int brightnessValue: 60
    }
    Column {
        id: column
        x: 10; y: 10
        spacing: 6
        LaserSliderRow { label: qsTr("Threshold"); target: picture; propertyName: "threshold" }
        LaserSliderRow { label: qsTr("Contrast"); target: picture; propertyName: "contrastValue"; to: 100 }
        LaserSliderRow { label: qsTr("Brightness"); target: picture; propertyName: "brightnessValue"; to: 100 }
    }
}
