// SPDX-License-Identifier: MIT
// MirrorPanel on a stand-in mirror object.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 160
    implicitHeight: 220
    MirrorPanel {
        x: 10; y: 10
        control: QtObject {
            function mirrorX() {}
            function mirrorY() {}
            function mirrorZ() {}
            function reset() {}
        }
    }
}
