// SPDX-License-Identifier: MIT
// StyledToolBar with three command buttons.
import QtQuick 2.15
import PlyvoUI 1.0

StyledToolBar {
    width: 400
    mymodel: ListModel {
        ListElement { enabledIcon: "qrc:/UI/photo/closeBtn_d.png"; pressedIcon: "qrc:/UI/photo/closeBtn.png"; item: null; source: ""; name: qsTr("Close") }
        ListElement { enabledIcon: "qrc:/UI/photo/maxBtn.png"; pressedIcon: "qrc:/UI/photo/maxBtn.png"; item: null; source: ""; name: qsTr("Maximize") }
        ListElement { enabledIcon: "qrc:/UI/photo/minBtn.png"; pressedIcon: "qrc:/UI/photo/minBtn.png"; item: null; source: ""; name: qsTr("Minimize") }
    }
}
