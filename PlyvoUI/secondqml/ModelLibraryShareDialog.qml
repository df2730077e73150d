// SPDX-License-Identifier: MIT
// The share pop-up of the model library: a frameless, modal window on its
// own background picture. The library dialog puts the link and the buttons
// into it and tells it which group it shares.
import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: control
    objectName: "ModelLibraryShareDialog"

    property var groupId: ""

    width: 408
    height: 148
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: "transparent"

    Image {
        anchors.fill: parent
        source: "qrc:/UI/photo/mode_library_share_bg.png"
    }
}
