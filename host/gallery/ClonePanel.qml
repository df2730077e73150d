// SPDX-License-Identifier: MIT
// ClonePanel on a stand-in clone object.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 300
    implicitHeight: 205
    ClonePanel {
        x: 10; y: 20
        control: QtObject {
            function isSelect() { return true }
            function clone(n) {}
            function open() {}
        }
    }
}
