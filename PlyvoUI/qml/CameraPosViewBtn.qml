// SPDX-License-Identifier: MIT
// The view cube as the host places it: a 3D view of the cube that mirrors
// the host's main camera and reports the user's turns of it.
import QtQuick 2.15
import QtQuick.Scene3D 2.15
import PlyvoUI 1.0

Item {
    id: control

    readonly property real margin: 12
    readonly property alias viewer: viewer
    readonly property alias scene: scene

    // The cube's camera moved because of the user (cube frame, y up).
    signal setViewShow(var posion, var upvector)

    // The host's camera changed: its view direction and up vector, z up.
    function cameraChaged(position, upVector) { viewer.setViewChange(position, upVector) }
    function resetViewer3D() { viewer.restView() }
    function setLanguage(langType) { viewer.setlanguage(langType) }
    function setTheme(themeType) { viewer.setTheme(themeType) }

    // The 3D scene renders in the window's own context: the rest of the
    // window is drawn from a clean state again.
    Scene3DGuard {}

    Scene3D {
        id: scene
        anchors.fill: parent
        aspects: ["input", "logic"]
        cameraAspectRatioMode: Scene3D.AutomaticAspectRatio
        hoverEnabled: true
        multisample: true
        focus: true

        Viewer3D {
            id: viewer
            onViewChanged: control.setViewShow(posion, upvector)
        }
    }
}
