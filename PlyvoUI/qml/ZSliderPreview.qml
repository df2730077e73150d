// SPDX-License-Identifier: MIT
// The Z range slider beside the 3D view of the preview.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    property alias myRealFrom: range.from
    property alias myRealTo: range.to
    property alias myFirst: range.first
    property alias mySecond: range.second
    readonly property alias rangeSlider: range

    signal sliderFirstValueChanged(var value)
    signal sliderSecondValueChanged(var value)
    signal sliderMaxChanged()

    width: 50
    height: 400
    color: "transparent"

    ZSliderRange {
        id: range
        x: 3
        y: 5
        width: 20
        height: control.height
        onFirstMoved: control.sliderFirstValueChanged(value)
        onSecondMoved: control.sliderSecondValueChanged(value)
        onToChanged: control.sliderMaxChanged()
    }
}
