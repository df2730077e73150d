// SPDX-License-Identifier: MIT
// PreviewNumberBox: the layer boxes of the preview, one disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        Folder.PreviewNumberBox { accessibleName: qsTr("First layer"); realTo: 250; realValue: 1 }
        Folder.PreviewNumberBox { accessibleName: qsTr("Last layer"); realTo: 250; realValue: 250 }
        Folder.PreviewNumberBox { accessibleName: qsTr("Layer"); realTo: 250; realValue: 12; enabled: false }
    }
}
