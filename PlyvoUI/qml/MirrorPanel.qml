// SPDX-License-Identifier: MIT
// The mirror pop-up: mirror the selection about one axis, or undo it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock

Rectangle {
    id: panel
    property var control: null
    property int buttonMargin: 5

    width: 140
    height: 200
    radius: 5
    color: Constants.itemBackgroundColor

    function _call(name) {
        if (EditLock.has("MirrorPanel", panel.control, [name]))
            panel.control[name]()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: panel.buttonMargin

        Text {
            width: 100
            height: 30
            text: qsTr("Mirror")
            color: Constants.textColor
            font.pixelSize: 18
            font.family: Constants.labelFontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Repeater {
            model: [
                { name: "mirrorX", label: qsTr("X Mirror") },
                { name: "mirrorY", label: qsTr("Y Mirror") },
                { name: "mirrorZ", label: qsTr("Z Mirror") },
                { name: "reset", label: "<font color='#000000'>" + qsTr("Reset") + "</font>" }
            ]
            Button {
                objectName: modelData.name + "Button"
                width: 100
                height: 30
                text: modelData.label
                onClicked: panel._call(modelData.name)
            }
        }
    }
}
