// SPDX-License-Identifier: MIT
// The mesh check of several models: invalid models, statistics, Repair.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property var errorModel: 0
    property bool isImage: false
    property var faceSize: "0"
    property var verticesSize: "0"
    property var errorEdges: "0"
    property var errorNormals: "0"
    property var errorHoles: "0"
    property var errorIntersects: "0"

    signal sigRepairBtnClicked()

    implicitWidth: 260
    implicitHeight: Math.max(rows.implicitHeight, 170)

    Column {
        id: rows
        spacing: 6
        Image {
            source: "qrc:/UI/photo/upload_msg.png"
        }
        InfoRow {
            objectName: "countRow"
            spacing: 0
            value: String(control.errorModel) + qsTr(" Model(s) Invalid")
        }
        InfoRow { caption: qsTr("Total Triangles:"); value: control.faceSize }
        InfoRow { caption: qsTr("Total Vertices:"); value: control.verticesSize }
        InfoRow { caption: qsTr("Illegal Edge:"); value: control.errorEdges }
        InfoRow { caption: qsTr("Illegal Normal:"); value: control.errorNormals }
        InfoRow { caption: qsTr("Hole num:"); value: control.errorHoles }
        InfoRow { caption: qsTr("Self_intersections num:"); value: control.errorIntersects; visible: false }
    }

    BasicDialogButton {
        objectName: "repairButton"
        x: 185
        y: 140
        width: 60
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: "#1E9BE2"
        hoveredBtnBgColor: "#1EB6E2"
        text: qsTr("Repair")
        onSigButtonClicked: control.sigRepairBtnClicked()
    }
}
