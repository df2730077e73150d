// SPDX-License-Identifier: MIT
// Sliders at the minimum, half way and the maximum; the picture slider; the
// progress bar.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Column {
        id: column
        x: 10; y: 10
        spacing: 10
        StyledSlider { width: 200; minimumValue: 1; maximumValue: 255; value: 1; accessibleName: "Threshold" }
        StyledSlider { width: 200; minimumValue: 1; maximumValue: 255; value: 128; accessibleName: "Threshold" }
        StyledSlider { width: 200; minimumValue: 1; maximumValue: 255; value: 255; accessibleName: "Threshold" }
        BasicSlider { width: 200; minimumValue: 0; maximumValue: 100; value: 30; accessibleName: "Speed" }
        BasicSlider { width: 200; minimumValue: 0; maximumValue: 100; value: 30; enabled: false }
        CusProgressBar { width: 200; value: 40 }
    }
}
