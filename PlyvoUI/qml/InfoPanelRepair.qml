// SPDX-License-Identifier: MIT
// The selected model's name, bounding box and mesh check, with Repair
// while the check found errors.
import QtQuick 2.15
import PlyvoUI 1.0
import "ModelInfo.js" as ModelInfo

Item {
    id: control
    property var modelName: "--"
    property real modelNameWidth: 160
    property var modelXSize
    property var modelYSize
    property var modelZSize
    property var displayFormat: "{0}x{1}x{2}mm"
    property var displayFormatImage: "{0}x{1}mm"
    property bool isImage: false
    property var modelSize: ModelInfo.sizeText(isImage, displayFormat, displayFormatImage, modelXSize, modelYSize,
                                               modelZSize)
    property var faceSize: "0"
    property var verticesSize: "0"
    property var errorEdges: "0"
    property var errorNormals: "0"
    property var errorHoles: "0"
    property var errorIntersects: "0"
    property var selected: false
    readonly property bool hasErrors: ModelInfo.hasErrors([errorNormals, errorEdges, errorHoles, errorIntersects])

    signal sigRepairBtnClicked()

    implicitWidth: 260
    implicitHeight: Math.max(rows.implicitHeight, 195)

    Column {
        id: rows
        spacing: 6
        Image {
            objectName: "warningIcon"
            source: "qrc:/UI/photo/upload_msg.png"
            visible: !!control.selected && control.hasErrors
        }
        InfoRow {
            objectName: "nameRow"
            caption: qsTr("Model:")
            value: control.modelName
            valueWidth: control.modelNameWidth
        }
        InfoRow {
            objectName: "sizeRow"
            caption: qsTr("Bounding Box:")
            value: control.modelSize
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
        y: 165
        width: 60
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: "#1E9BE2"
        hoveredBtnBgColor: "#1EB6E2"
        text: qsTr("Repair")
        visible: control.hasErrors
        onSigButtonClicked: control.sigRepairBtnClicked()
    }
}
