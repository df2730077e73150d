// SPDX-License-Identifier: MIT
// The share pop-up as the library fills it.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    property bool galleryReady: false
    implicitWidth: 440
    implicitHeight: 190
    DialogSheet { id: sheet; x: 10; y: 10; caption: "Share"; dialog: library.sharePopup }
    ModelLibraryInfoDlg { id: library }
    Component.onCompleted: {
        library.modelCurrentGroupId = "mg10040"
        library.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "mg10040", license: "CC BY" } } }),
                                  "https://share.plyvo.invalid/model/")
        galleryReady = true
    }
}
