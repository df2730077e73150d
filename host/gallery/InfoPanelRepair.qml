// SPDX-License-Identifier: MIT
// InfoPanelRepair: a sound model (no Repair), a damaged selected model
// (icon and Repair).
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 580
    implicitHeight: 230
    Row {
        x: 10; y: 10
        spacing: 20
        InfoPanelRepair {
            modelName: "cube_1"; modelXSize: 20; modelYSize: 20; modelZSize: 20
            faceSize: "12"; verticesSize: "8"; selected: true
        }
        InfoPanelRepair {
            modelName: "damaged_2"; modelXSize: 25; modelYSize: 25; modelZSize: 37.5
            faceSize: "1284"; verticesSize: "640"; errorEdges: "6"; errorNormals: "3"; errorHoles: "2"
            selected: true
        }
    }
}
