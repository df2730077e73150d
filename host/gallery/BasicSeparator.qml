// SPDX-License-Identifier: MIT
// BasicSeparator horizontal and vertical, the tool bar separator, the pointer
// triangle with and without its hidden edge.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml"

Item {
    implicitWidth: 300
    implicitHeight: 80
    BasicSeparator { x: 10; y: 10; width: 120; height: 2 }
    BasicSeparator { x: 140; y: 10; width: 2; height: 60 }
    ToolbarSeparator { x: 160; y: 10 }
    Item { x: 180; y: 10; width: 20; height: 30; Triangle {} }
    Item { x: 220; y: 10; width: 20; height: 30; Triangle { hideEdge: true; borderColor: "#1E9BE2" } }
}
