// SPDX-License-Identifier: MIT
// A slider with a picture handle (the fan speed of the USB print dialog).
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Slider {
    id: control
    property real realFrom: 0.0
    property real realTo: 557
    property real valueText: 0
    property real realStepSize: 1.0
    property alias minimumValue: control.from
    property alias maximumValue: control.to
    property color incompleteColor: Constants.progressBarBgColor
    property string mysource: "qrc:/UI/photo/rangSliderPreview.png"
    property string mysource_d: "qrc:/UI/photo/rangSliderPreview_d.png"
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""

    from: realFrom
    to: realTo
    value: valueText
    stepSize: realStepSize
    padding: 6
    hoverEnabled: true
    // The form label just before the control, looked up once it is made.
    property var _labelItem: null
    // (in the next turn, once its siblings exist; no Component handler: a
    // control that goes with a popup must not hold one)
    readonly property bool _labelLookup: { Qt.callLater(function () { if (control) control._labelItem = ControlStyle.labelItemBefore(control) }); return true }
    Accessible.name: ControlStyle.accessibleName(accessibleName, (_labelItem ? _labelItem.text : ""), "", "")

    Parts.FocusFrame { shown: control.visualFocus }

    handle: Item {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width)
                                                      : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2
                                                     : control.visualPosition * (control.availableHeight - height))
        implicitWidth: control.horizontal ? 16 : 12
        implicitHeight: control.horizontal ? 12 : 16
        Image {
            anchors.centerIn: parent
            source: control.pressed || control.hovered ? control.mysource_d : control.mysource
        }
    }

    background: Rectangle {
        x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: control.horizontal ? 200 : 4
        implicitHeight: control.horizontal ? 4 : 200
        width: control.horizontal ? control.availableWidth : implicitWidth
        height: control.horizontal ? implicitHeight : control.availableHeight
        radius: 2
        color: control.incompleteColor
        Rectangle {
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.position * parent.width : parent.width
            height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
            radius: 3
            color: "#1E9BE2"
        }
    }

    ToolTip {
        parent: control.handle
        visible: control.pressed
        text: control.value.toFixed(1)
    }
}
