// SPDX-License-Identifier: MIT
// The tool bar: buttons with their pictures and separators, one disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: 60
    color: "#42bdd8"
    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: ["move", "rotate", "scale", "clone", "split"]
            Folder.ToolbarButton {
                enabled: index !== 4
                accessibleName: [qsTr("Move"), qsTr("Rotate"), qsTr("Scale"), qsTr("Clone"), qsTr("Split")][index]
                enabledIconSource: "qrc:/UI/photo/" + modelData + "_d.png"
                pressedIconSource: "qrc:/UI/photo/" + modelData + ".png"
            }
        }
    }
}
