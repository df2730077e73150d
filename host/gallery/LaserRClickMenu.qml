// SPDX-License-Identifier: MIT
// The canvas context menu with its actions enabled (left) and disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    implicitWidth: 420
    implicitHeight: 200
    color: Constants.themeColor
    LaserRClickMenu { id: enabledMenu; actionEnabled: true }
    LaserRClickMenu { id: disabledMenu; actionEnabled: false }
    property bool galleryReady: false
    // Menus open once the fixture is in its window.
    Timer {
        interval: 50
        running: true
        onTriggered: {
            enabledMenu.popup(20, 20)
            disabledMenu.popup(230, 20)
            parent.galleryReady = true
        }
    }
}
