// SPDX-License-Identifier: MIT
// A percentage bar with its value written in the middle.
import QtQuick 2.15
import QtQuick.Controls 2.15

ProgressBar {
    id: control
    from: 0
    to: 100
    padding: 2

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 20
        color: "#e6e6e6"
        radius: 3
    }
    contentItem: Item {
        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: "#17a81a"
        }
        Text {
            anchors.centerIn: parent
            text: control.value + "%"
            color: "blue"
        }
    }
}
