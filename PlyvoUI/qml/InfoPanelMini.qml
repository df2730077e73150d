// SPDX-License-Identifier: MIT
// The number of invalid models, with a warning sign.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property var errorModel: 0

    implicitWidth: rows.implicitWidth
    implicitHeight: rows.implicitHeight

    Column {
        id: rows
        spacing: 6
        Image {
            source: "qrc:/UI/photo/upload_msg.png"
        }
        InfoRow {
            objectName: "countRow"
            caption: ""
            spacing: 0
            value: String(control.errorModel) + qsTr(" Model(s) Invalid")
        }
    }
}
