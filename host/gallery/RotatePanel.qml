// SPDX-License-Identifier: MIT
// RotatePanel on a stand-in rotate object.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 300
    implicitHeight: 272
    QtObject {
        id: host
        property vector3d rotate: Qt.vector3d(0, 45, -90)
        property bool message: true
        function blockSignalScaleChanged(b) {}
    }
    RotatePanel { x: 10; y: 10; mrotate: host }
}
