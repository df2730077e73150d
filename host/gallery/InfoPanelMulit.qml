// SPDX-License-Identifier: MIT
// InfoPanelMulit: the statistics of two invalid models with Repair.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 280
    implicitHeight: 200
    InfoPanelMulit {
        x: 10; y: 10
        errorModel: 2
        faceSize: "2568"
        verticesSize: "1280"
        errorEdges: "12"
        errorNormals: "6"
        errorHoles: "4"
    }
}
