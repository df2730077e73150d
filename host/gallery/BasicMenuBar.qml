// SPDX-License-Identifier: MIT
// BasicMenuBar with the host's menus, signed out (top) and signed in (bottom).
import QtQuick 2.15
import PlyvoUI 1.0

Column {
    width: 1280
    spacing: 8
    BasicMenuBar {
        id: signedOut
        width: 1280
        Component.onCompleted: myMenubar.initMenuBar()
    }
    BasicMenuBar {
        id: signedIn
        width: 1280
        Component.onCompleted: {
            myMenubar.initMenuBar()
            printerBox.model = ["Plyvo Mini S1", "Plyvo Max"]
            printerBox.currentIndex = 0
            loginSuccess("10001", "Ann", "qrc:/UI/photo/userImg_d.png", 10, 100)
            printInfoButton.visible = true
        }
    }
}
