import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Window {
    id: mainWindow
    title: qsTr("Plyvo Slicer")
    width: 1280
    height: 800
    visible: true
    flags: Qt.FramelessWindowHint | Qt.Window
    color: "#2e2f30"
}
