// SPDX-License-Identifier: MIT
// The profile box: five profiles, a printer's own one selected (deletable).
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 280
    implicitHeight: 350
    color: Constants.itemBackgroundColor
    ListModel {
        id: profiles
        function setSelectIndex(i) { }
        ListElement { modelDataName: "high"; modelDataLayer: 0.12 }
        ListElement { modelDataName: "middle"; modelDataLayer: 0.2 }
        ListElement { modelDataName: "low"; modelDataLayer: 0.28 }
        ListElement { modelDataName: "best"; modelDataLayer: 0.08 }
        ListElement { modelDataName: "Fine PETG"; modelDataLayer: 0.1 }
    }
    Folder.SelectPrinterModel {
        x: 10; y: 10
        width: 260; height: 330
        title: qsTr("Profile")
        model: profiles
        currentItemindex: 4
        supportBtnEnable: true
    }
}
