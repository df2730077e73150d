// SPDX-License-Identifier: MIT
// The three preview legends for a host that shows them over its 3D view;
// colorSelectIndex picks one: 0 speed, 1 structure, 2 nozzle.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    objectName: "fdmcolor"
    property int colorSelectIndex: 1
    property alias nozzlenum: nozzleLegend.nozzlenum
    readonly property alias speedLegend: speedLegend
    readonly property alias structureLegend: structureLegend
    readonly property alias nozzleLegend: nozzleLegend

    signal changeShowColor(var type, var bShow)

    width: parent ? parent.width : 300
    height: parent ? parent.height : 300
    color: "transparent"

    SpeedColorPanel {
        id: speedLegend
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 20
        visible: control.colorSelectIndex === 0
    }
    StructureColorPanel {
        id: structureLegend
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 20
        width: 190
        visible: control.colorSelectIndex === 1
        onChangeShowColor: control.changeShowColor(type, bShow)
    }
    NozzleColorPanel {
        id: nozzleLegend
        objectName: "NozzleColorPanel"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: 20
        visible: control.colorSelectIndex === 2
    }
}
