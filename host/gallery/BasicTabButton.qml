// SPDX-License-Identifier: MIT
// A tab bar of tab buttons: checked, plain, with an icon, with borders,
// disabled.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: bar.width + 20
    implicitHeight: bar.height + 20
    color: Constants.itemBackgroundColor
    TabBar {
        id: bar
        x: 10; y: 10
        currentIndex: 0
        background: Item { }
        Folder.BasicTabButton { width: 110; height: 32; text: qsTr("Printer") }
        Folder.BasicTabButton { width: 110; height: 32; text: qsTr("Extruder") }
        Folder.BasicTabButton { width: 110; height: 32; text: qsTr("Support"); icon.source: "qrc:/UI/photo/supportTabBtn.png" }
        Folder.BasicTabButton { width: 110; height: 32; text: qsTr("G-code"); borderWidth: 1 }
        Folder.BasicTabButton { width: 110; height: 32; text: qsTr("Disabled"); enabled: false; opacity: 0.3 }
    }
}
