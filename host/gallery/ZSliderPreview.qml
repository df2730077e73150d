// SPDX-License-Identifier: MIT
// ZSliderPreview: a selected range, and the upper handle's "Z:" label shown
// as while it is dragged.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    implicitWidth: 240
    implicitHeight: 440
    color: Constants.itemBackgroundColor
    ZSliderPreview {
        x: 30; y: 10
        myRealTo: 120
        Component.onCompleted: { mySecond.value = 90; myFirst.value = 20 }
    }
    ZSliderPreview {
        id: dragged
        x: 160; y: 10
        myRealTo: 120
        Component.onCompleted: {
            mySecond.value = 64
            rangeSlider.secondLabelItem.visible = true
        }
    }
}
