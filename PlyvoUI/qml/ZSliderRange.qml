// SPDX-License-Identifier: MIT
// The vertical two-handle slider of the layer range: a gradient bar showing
// the selected range, picture handles, and a "Z:" label beside the handle
// being dragged. Value signals follow the user's moves only.
import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import PlyvoUI 1.0

T.RangeSlider {
    id: control
    Accessible.name: qsTr("Layers")
    property alias secondLabelText: secondLabel.text
    property alias firstLabelText: firstLabel.text
    readonly property alias firstLabelItem: firstLabel
    readonly property alias secondLabelItem: secondLabel
    property url mysource: Constants.sliderBtnimg
    property url mysource_d: "qrc:/UI/photo/rangSlider_d.png"

    signal firstMoved(var value)
    signal secondMoved(var value)

    orientation: Qt.Vertical
    from: 0
    to: 100
    stepSize: 1
    second.value: to
    implicitWidth: 20
    implicitHeight: 400
    hoverEnabled: true

    // Each handle's moved() signal comes from user interaction only.
    first.onMoved: control.firstMoved(first.value)
    second.onMoved: control.secondMoved(second.value)

    background: Rectangle {
        objectName: "rangeBar"
        x: (control.width - width) / 2
        y: control.topPadding
        width: 6
        height: control.availableHeight
        radius: 3
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Constants.sliderTopColor1 }
            GradientStop { position: 1.0; color: Constants.sliderTopColor2 }
        }
        // Above the upper handle and below the lower one the bar is covered.
        Rectangle {
            objectName: "coverAbove"
            width: parent.width
            height: control.second.visualPosition * parent.height
            radius: 3
            color: Constants.sliderBottomColor
        }
        Rectangle {
            objectName: "coverBelow"
            y: control.first.visualPosition * parent.height
            width: parent.width
            height: parent.height - y
            radius: 3
            color: Constants.sliderBottomColor
        }
    }

    first.handle: Rectangle {
        // Read as a slider of its own: its value and the range.
        readonly property real value: control.first.value
        readonly property real minimumValue: control.from
        readonly property real maximumValue: control.to
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Lowest layer")
        x: (control.width - width) / 2
        y: control.topPadding + control.first.visualPosition * (control.availableHeight - height)
        implicitWidth: 18
        implicitHeight: 15
        radius: 7.5
        color: "transparent"
        Image {
            anchors.centerIn: parent
            source: control.first.pressed || control.first.hovered ? control.mysource_d : control.mysource
        }
    }

    second.handle: Rectangle {
        // Read as a slider of its own: its value and the range.
        readonly property real value: control.second.value
        readonly property real minimumValue: control.from
        readonly property real maximumValue: control.to
        Accessible.role: Accessible.Slider
        Accessible.name: qsTr("Highest layer")
        x: (control.width - width) / 2
        y: control.topPadding + control.second.visualPosition * (control.availableHeight - height)
        implicitWidth: 18
        implicitHeight: 15
        radius: 7.5
        color: "transparent"
        Image {
            anchors.centerIn: parent
            source: control.second.pressed || control.second.hovered ? control.mysource_d : control.mysource
        }
    }

    Text {
        id: firstLabel
        objectName: "firstLabel"
        visible: control.first.pressed
        x: (control.width - 6) / 2 - 65
        y: control.implicitHeight * control.first.visualPosition - 15 * control.first.visualPosition
        width: 60
        height: 30
        horizontalAlignment: Text.AlignRight
        color: "white"
        text: qsTr("Z: ") + control.first.value.toFixed(1)
    }
    Text {
        id: secondLabel
        objectName: "secondLabel"
        visible: control.second.pressed
        x: (control.width - 6) / 2 - 65
        y: control.implicitHeight * control.second.visualPosition - 15 * control.second.visualPosition
        width: 60
        height: 30
        horizontalAlignment: Text.AlignRight
        color: "white"
        text: qsTr("Z: ") + control.second.value.toFixed(1)
    }
}
