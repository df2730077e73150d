// SPDX-License-Identifier: MIT
// The classic slider of the layer preview and picture settings. Owners set
// minimumValue / maximumValue / value directly and follow onValueChanged.
import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15 as C2
import PlyvoUI 1.0
import "ControlStyle.js" as ControlStyle

Slider {
    id: control
    property real realFrom: 0.0
    property real realTo: 557
    property real valueText: 0
    property real realStepSize: 1.0
    property int defaultHeight: 20
    property var sliderHeight: 4
    property color incompleteColor: Constants.progressBarBgColor
    property color handleBorderColor: Constants.handleBorderColor
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    // Share of the range up to the current value, 0 to 1.
    readonly property real fraction: maximumValue > minimumValue
                                     ? Math.max(0, Math.min(1, (value - minimumValue) / (maximumValue - minimumValue))) : 0

    minimumValue: realFrom
    maximumValue: realTo
    value: valueText
    stepSize: realStepSize
    height: defaultHeight
    // Role and value (value, minimumValue, maximumValue) come with the slider.
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), "", "")

    FocusFrame { shown: control.activeFocus }

    style: SliderStyle {
        groove: Rectangle {
            implicitHeight: control.sliderHeight
            radius: control.sliderHeight / 2
            color: control.incompleteColor
            Rectangle {
                width: parent.width * control.fraction
                height: parent.height
                radius: 3
                color: "#1E9BE2"
            }
        }
        handle: Rectangle {
            implicitWidth: 10
            implicitHeight: 10
            radius: 5
            color: "#1E9BE2"
            border.width: control.pressed ? 1 : 0
            border.color: control.handleBorderColor
        }
    }

    C2.ToolTip {
        visible: control.pressed
        text: control.value.toFixed(1)
        x: (control.width - 10) * control.fraction + 5 - width / 2
        y: -height - 3
    }
}
