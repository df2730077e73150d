// SPDX-License-Identifier: MIT
// MovePanel on a stand-in move object.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 300
    implicitHeight: 305
    QtObject {
        id: host
        property vector3d position: Qt.vector3d(50, -12.5, 0)
        property bool message: true
        function blockSignalMoveChanged(b) {}
    }
    MovePanel { x: 10; y: 10; mtranslate: host }
}
