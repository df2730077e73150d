// SPDX-License-Identifier: MIT
// PartPanel on a stand-in split object.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 300
    implicitHeight: 470
    PartPanel {
        x: 10; y: 10
        control: ({
            position: Qt.vector3d(0, 0, 12.5),
            dir: Qt.vector3d(0, 30, 0),
            defauletPos: Qt.vector3d(0, 0, 10),
            defauletDir: Qt.vector3d(0, 0, 0),
            blockSignalSplitChanged: function (b) {},
            undo: function () {},
            split: function () {}
        })
    }
}
