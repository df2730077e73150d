// SPDX-License-Identifier: MIT
// The pointers of pop-ups: default colours, a border, the hidden edge, and
// turned to each side.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 14
        Folder.Triangle { width: 24; height: 16 }
        Folder.Triangle { width: 24; height: 16; triangleColor: Constants.themeColor; borderColor: "#1e9be2" }
        Folder.Triangle { width: 24; height: 16; triangleColor: Constants.themeColor; borderColor: "#1e9be2"; hideEdge: true }
        Folder.Triangle { width: 24; height: 16; rotation: 90; triangleColor: "#1e9be2" }
        Folder.Triangle { width: 24; height: 16; rotation: 180; triangleColor: "#1e9be2" }
    }
}
