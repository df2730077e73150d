// SPDX-License-Identifier: MIT
// ScalePanel on a stand-in scale object: uniform on, uniform off.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 590
    implicitHeight: 290
    QtObject {
        id: uniform
        property vector3d scale: Qt.vector3d(2, 2, 2)
        property vector3d size: Qt.vector3d(40, 20, 10)
        property vector3d orgSize: Qt.vector3d(20, 10, 5)
        property bool uniformCheck: true
        property bool message: true
        function blockSignalScaleChanged(b) {}
    }
    QtObject {
        id: free
        property vector3d scale: Qt.vector3d(1, 0.5, 1.0004)
        property vector3d size: Qt.vector3d(20, 5, 5.002)
        property vector3d orgSize: Qt.vector3d(20, 10, 5)
        property bool uniformCheck: false
        property bool message: true
        function blockSignalScaleChanged(b) {}
    }
    ScalePanel { x: 10; y: 10; msale: uniform }
    ScalePanel { x: 300; y: 10; msale: free }
}
