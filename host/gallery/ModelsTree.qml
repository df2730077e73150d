// SPDX-License-Identifier: MIT
// ModelsTree: a few file names.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 320
    implicitHeight: 140
    ListModel {
        id: files
        ListElement { fileName: "bracket.stl" }
        ListElement { fileName: "gear_40t.3mf" }
        ListElement { fileName: "hinge_left.obj" }
    }
    ModelsTree { x: 10; y: 10; width: 300; height: 120; modelModel: files }
}
