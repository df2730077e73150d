// SPDX-License-Identifier: MIT
// Title bar window buttons on the title bar colour: minimise, maximise,
// close, a disabled one.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: 50
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Folder.TitleBarBtn { width: 40; height: 30; normalIconSource: "qrc:/UI/photo/videoMin.png"; accessibleName: "Minimize" }
        Folder.TitleBarBtn { width: 40; height: 30; normalIconSource: "qrc:/UI/photo/videoMax.png"; accessibleName: "Maximize" }
        Folder.TitleBarBtn { width: 40; height: 30; normalIconSource: "qrc:/UI/photo/closeBtn.png"; accessibleName: "Close" }
        Folder.TitleBarBtn { width: 40; height: 30; normalIconSource: "qrc:/UI/photo/refresh.png"; enabled: false; opacity: 0.3 }
    }
}
