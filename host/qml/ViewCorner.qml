import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Bundle

// The view cube in the top right corner of the 3D view, with the home
// button below it. The cube follows the host's camera (hostCamera.moved)
// and turns it (setViewShow, taken without being sent back); language and
// theme reach it only through setLanguage and setTheme.
Item {
    id: corner
    objectName: "viewCorner"

    readonly property alias cube: cube
    readonly property alias homeButton: homeButton

    width: 120
    height: 120 + 8 + homeButton.height

    function applyLanguage() { cube.setLanguage(hostShell.language) }
    // After the theme follower has switched Constants.
    function applyTheme() { Qt.callLater(cube.setTheme, hostShell.theme) }

    CameraPosViewBtn {
        id: cube
        objectName: "viewCube"
        width: 120
        height: 120
        onSetViewShow: hostCamera.followCube(posion, upvector)
        Component.onCompleted: {
            corner.applyLanguage()
            setTheme(hostShell.theme)
            cameraChaged(hostCamera.direction, hostCamera.up)
        }
    }

    Bundle.CameraPosButton {
        id: homeButton
        objectName: "viewHomeButton"
        accessibleName: qsTr("Home view")
        anchors.top: cube.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: cube.horizontalCenter
        normalIconSource: Constants.homeImg
        hoveredIconSource: Constants.homeImg_Hovered
        onButtonClicked: {
            hostCamera.reset()
            cube.resetViewer3D()
        }
    }

    Connections {
        target: hostCamera
        function onMoved(direction, up) { cube.cameraChaged(direction, up) }
    }
    Connections {
        target: hostShell
        function onLanguageChanged() { corner.applyLanguage() }
        function onThemeChanged() { corner.applyTheme() }
    }
}
