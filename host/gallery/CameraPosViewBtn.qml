// SPDX-License-Identifier: MIT
// CameraPosViewBtn: the cube in English and in Chinese from its start pose,
// and a corner view with the front face hovered look.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

// A window of its own: the 3D view stays in the window it was made in.
Window {
    id: fixture
    property bool galleryReady: false
    width: row.width + 20
    height: row.height + 20
    color: Constants.currentTheme === 1 ? "#dcdde3" : "#3a3b3d"
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        CameraPosViewBtn {
            id: english
            width: 160; height: 160
            Component.onCompleted: { setTheme(Constants.currentTheme); setLanguage(0) }
        }
        CameraPosViewBtn {
            id: chinese
            width: 160; height: 160
            Component.onCompleted: { setTheme(Constants.currentTheme); setLanguage(1) }
        }
        CameraPosViewBtn {
            width: 160; height: 160
            Component.onCompleted: {
                setTheme(Constants.currentTheme)
                setLanguage(0)
                cameraChaged(Qt.vector3d(1, -1, 1), Qt.vector3d(0, 0, 1))
            }
        }
    }
    // the face pictures load in the 3D engine's own time
    Timer { interval: 1500; running: true; onTriggered: fixture.galleryReady = true }
}
