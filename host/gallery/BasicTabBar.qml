// SPDX-License-Identifier: MIT
// A tab bar (second tab current) and tab buttons with chosen border sides; a
// group box; a scroll view.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 420
    implicitHeight: 300
    BasicTabBar {
        x: 10; y: 10; width: 400
        currentIndex: 1
        BasicTabButton { text: qsTr("Basic"); tBorderwidth: 1 }
        BasicTabButton { text: qsTr("Advanced"); borderWidth: 1 }
        BasicTabButton { text: qsTr("Expert"); lBorderwidth: 1; rBorderwidth: 1 }
        BasicTabButton { text: qsTr("Disabled"); enabled: false }
    }
    BasicGroupBox {
        x: 10; y: 60; width: 190; height: 120
        title: qsTr("Walls"); borderWidth: 1
        StyledLabel { text: qsTr("Wall count") }
    }
    BasicScrollView {
        x: 220; y: 60; width: 190; height: 120
        Rectangle { implicitWidth: 300; implicitHeight: 300; color: Constants.itemBackgroundColor }
    }
    BasicSplitView {
        x: 10; y: 200; width: 400; height: 80; splitHandleSpacing: 4
        Rectangle { implicitWidth: 150; color: Constants.buttonColor }
        Rectangle { implicitWidth: 150; color: Constants.dialogContentBgColor }
    }
}
