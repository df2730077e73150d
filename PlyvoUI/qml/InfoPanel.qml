// SPDX-License-Identifier: MIT
// The selected model's name and bounding box.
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

    implicitWidth: 240
    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        spacing: 6
        InfoRow {
            objectName: "nameRow"
            caption: qsTr("Model:")
            value: control.modelName
            valueWidth: control.modelNameWidth
        }
        InfoRow {
            objectName: "sizeRow"
            caption: qsTr("size:")
            value: control.modelSize
        }
    }
}
