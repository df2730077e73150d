// SPDX-License-Identifier: MIT
// SupportTabPanel before editing (Add and Delete enabled) and in add mode,
// with an empty angle (Automatic Support disabled).
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 580
    implicitHeight: 720
    QtObject {
        id: host
        function changeSize(s) {}
        function changeAngle(a) {}
        function hasSupport() { return false }
        function autoAddSupport(g, a, b) {}
        function addMode() {}
        function deleteMode() {}
        function removeAll() {}
        function onSliceClicked(s) {}
    }
    Item {
        x: 10; y: 10; width: 270; height: 700
        SupportTabPanel { control: host }
    }
    Item {
        x: 300; y: 10; width: 270; height: 700
        SupportTabPanel {
            id: second
            control: host
            Component.onCompleted: {
                addMode()
                angleField.text = ""
            }
        }
    }
}
