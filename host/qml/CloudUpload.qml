import QtQuick 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// Model upload, as the right-hand panel will hold it: "Upload Model" sends
// the scene's models, "Upload Local Model File…" a file; both need a
// signed-in user and ask for the sign-in first.
Column {
    id: upload
    objectName: "cloudUpload"

    property var account: hostCloudAccount
    property var library: hostLibrary
    // The upload waiting for a sign-in: "", "modelUpload" or "modelLocalFileUpload".
    property string pending: ""
    readonly property alias dialog: uploadDlg

    spacing: 6

    function showModelUpload(type) {
        if (!account.signedIn) {
            pending = type
            account.requestLogin(type)
            return
        }
        if (type === "modelLocalFileUpload") {
            fileChooser.active = true
            fileChooser.item.open()
            return
        }
        if (hostScene.modelCount === 0) {
            hostShell.notify(qsTr("The build plate is empty: add a model to upload"), true)
            return
        }
        openDialog(false)
    }
    function openDialog(localFile) {
        uploadDlg.insertListModeData(library.categoryListJson(), localFile)
        uploadDlg.show()
        uploadDlg.requestActivate()
    }

    Connections {
        target: upload.account
        function onLoginSucceeded() {
            var type = upload.pending
            upload.pending = ""
            if (type !== "")
                upload.showModelUpload(type)
        }
    }
    Connections {
        target: upload.library
        function onUploadProgress(value) { uploadDlg.progressValue = value }
        function onUploadFinished(ok, message) {
            hostShell.notify(message, !ok)
            if (ok) {
                uploadDlg.uploadModelSuccess()
            } else {
                uploadDlg.initDialogQMLData()
                uploadDlg.close()
            }
        }
    }

    BasicButton {
        objectName: "uploadModelButton"
        width: upload.width
        height: 28
        btnRadius: 3
        text: qsTr("Upload Model")
        onSigButtonClicked: upload.showModelUpload("modelUpload")
    }
    BasicButton {
        objectName: "uploadLocalModelButton"
        width: upload.width
        height: 28
        btnRadius: 3
        text: qsTr("Upload Local Model File…")
        onSigButtonClicked: upload.showModelUpload("modelLocalFileUpload")
    }

    UploadModelDlg {
        id: uploadDlg
        onModelUpload: upload.library.uploadModelToAliyun(categoryId, groupName, groupDesc, isShare, isOriginal,
                                                          modelType, license, isCombine)
        onViewMyModel: {
            upload.library.viewMyModel("mymodel")
            uploadDlg.close()
        }
    }

    Loader {
        id: fileChooser
        active: false
        sourceComponent: Dialogs.FileDialog {
            title: qsTr("Upload Local Model File")
            nameFilters: [qsTr("Model files (*.stl *.obj *.3mf)"), qsTr("All files (*)")]
            onAccepted: {
                upload.library.setUploadFile(String(fileUrl).replace(/^file:\/\//, ""))
                upload.openDialog(true)
            }
        }
    }
}
