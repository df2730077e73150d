// SPDX-License-Identifier: MIT
// The right-hand panel with profiles listed, one selected, and models
// present (slicing enabled).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    implicitWidth: 280
    implicitHeight: 720

    QtObject {
        id: loader
        function isPopPage() { return true }
    }
    ListModel {
        id: profiles
        function setSelectIndex(i) { }
        ListElement { modelDataName: "high"; modelDataLayer: 0.12 }
        ListElement { modelDataName: "middle"; modelDataLayer: 0.2 }
        ListElement { modelDataName: "low"; modelDataLayer: 0.28 }
        ListElement { modelDataName: "best"; modelDataLayer: 0.08 }
        ListElement { modelDataName: "Fine PETG"; modelDataLayer: 0.1 }
    }
    Folder.RightInfoPanel {
        loadercontrol: loader
        Component.onCompleted: {
            selectProfile.model = profiles
            selectProfile.currentItemindex = 1
            modelList.labelShow(false)
        }
    }
}
