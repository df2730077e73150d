// SPDX-License-Identifier: MIT
// A bare tree of file names (role `fileName`).
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic

Item {
    id: control
    property var modelModel
    readonly property alias treeView: treeView

    implicitWidth: 300
    implicitHeight: 200

    Classic.TreeView {
        id: treeView
        Accessible.role: Accessible.Tree
        Accessible.name: qsTr("Models")
        anchors.fill: parent
        model: control.modelModel ? control.modelModel : null
        Classic.TableViewColumn {
            role: "fileName"
            title: qsTr("Name")
            width: 300
        }
        // file names are shown as they are
        itemDelegate: Text {
            text: styleData.value !== undefined && styleData.value !== null ? String(styleData.value) : ""
            textFormat: Text.PlainText
            elide: styleData.elideMode
            color: styleData.textColor
            verticalAlignment: Text.AlignVCenter
        }
    }
}
