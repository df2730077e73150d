// SPDX-License-Identifier: MIT
// The upload dialog: the empty form, a filled form of an original work with
// its licence row, a local file (no "Combintion"), the progress step and the
// success step.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: fixture
    readonly property string categories: JSON.stringify({ code: 0, result: { list: [
        { id: 1, name: "Toys & Games" }, { id: 2, name: "Tools" }, { id: 3, name: "Art" }] } })
    property bool galleryReady: false

    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20

    Grid {
        id: grid
        x: 10
        y: 10
        columns: 3
        spacing: 10
        DialogSheet { id: empty; caption: "Form"; dialog: emptyDlg }
        DialogSheet { id: original; caption: "Original work, licence row"; dialog: originalDlg }
        DialogSheet { id: local; caption: "Local model file"; dialog: localDlg }
        DialogSheet { id: progress; caption: "Progress"; dialog: progressDlg }
        DialogSheet { id: success; caption: "Success"; dialog: successDlg }
    }

    UploadModelDlg { id: emptyDlg }
    UploadModelDlg { id: originalDlg }
    UploadModelDlg { id: localDlg }
    UploadModelDlg { id: progressDlg }
    UploadModelDlg { id: successDlg }

    Component.onCompleted: {
        emptyDlg.insertListModeData(categories, false)
        originalDlg.insertListModeData(categories, false)
        original.part("groupNameField").text = "Articulated_dragon"
        original.part("descriptionArea").text = "A print-in-place dragon, 42 joints, no supports."
        original.part("originalBox").checked = true
        original.part("shareBox").checked = true
        original.part("licenseBox").currentIndex = 3
        localDlg.insertListModeData(categories, true)
        local.part("groupNameField").text = "Cable_clip"
        local.part("descriptionArea").text = "Clip for 6 mm cables."
        progressDlg.insertListModeData(categories, false)
        progress.part("groupNameField").text = "Gear"
        progress.part("descriptionArea").text = "A gear"
        progressDlg.startUpload()
        progressDlg.progressValue = 42
        successDlg.insertListModeData(categories, false)
        success.part("groupNameField").text = "Gear"
        success.part("descriptionArea").text = "A gear"
        successDlg.startUpload()
        successDlg.uploadModelSuccess()
        galleryReady = true
    }
}
