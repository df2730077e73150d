// SPDX-License-Identifier: MIT
// Uploads a sliced G-code file to the user's cloud space in three steps:
// the name (confirm or edit it), the progress the owner feeds in, and the
// success panel with its two follow-ups. Closing, or either follow-up,
// returns to the name step.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    // 0 to 100; anything else is shown clamped (not a number shows 0).
    property var progressValue: 0
    property var uploadSuccessGcodeId: ""
    // 1 name, 2 progress, 3 success.
    readonly property int uploadStep: _step
    readonly property real shownProgress: _clampedProgress(progressValue)
    readonly property string fileName: nameField.text
    readonly property bool uploadEnabled: String(nameField.text).trim() !== ""

    property int _step: 1

    signal sigFileName(var filename)
    signal sigViewMyUpload()
    signal sigCloudPrinting(var id)

    function _clampedProgress(value) {
        var v = Number(value)
        if (value === null || value === undefined || value === "" || isNaN(v))
            return 0
        return Math.max(0, Math.min(100, v))
    }

    function setFileName(name) {
        nameField.text = name === undefined || name === null ? "" : String(name)
    }

    function initDialogQMLData() {
        _step = 1
        progressValue = 0
        uploadSuccessGcodeId = ""
        height = 263
    }

    // The server's answer to the upload. Only an answer that reports success
    // (code 0) and names the uploaded file, met on the progress step, leads
    // to the success step; anything else leaves the dialog as it is.
    // Returns whether the answer was taken.
    function uploadGcodeSuccess(strjson) {
        if (_step !== 2) {
            console.warn("UploadGCodeDlg: an upload answer arrived outside the progress step; dropped")
            return false
        }
        var doc
        try {
            doc = JSON.parse(strjson)
        } catch (e) {
            console.warn("UploadGCodeDlg: the upload answer is not JSON; still waiting")
            return false
        }
        if (!doc || typeof doc !== "object" || (doc.code !== 0 && doc.code !== "0")) {
            console.warn("UploadGCodeDlg: the upload failed (code " + (doc && doc.code !== undefined ? doc.code : "missing") + ")")
            return false
        }
        var list = doc.result && Array.isArray(doc.result.list) ? doc.result.list : []
        var id = list.length > 0 && list[0] ? list[0].id : undefined
        if (id === undefined || id === null || String(id) === "") {
            console.warn("UploadGCodeDlg: the upload answer names no file id")
            return false
        }
        uploadSuccessGcodeId = String(id)
        _step = 3
        return true
    }

    function _upload() {
        if (!uploadEnabled || _step !== 1)
            return
        var name = String(nameField.text).trim()
        height = 223
        progressValue = 0
        _step = 2
        sigFileName(name)
    }

    width: 600
    height: 263
    title: qsTr("Upload Gcode")
    titleHeight: 30

    onDialogClosed: initDialogQMLData()

    // Step 1: the band with the cloud's name and the name form.
    Item {
        objectName: "cloudBand"
        x: 5
        y: 30
        width: control.width - 10
        height: 74
        visible: control._step === 1

        Row {
            anchors.centerIn: parent
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: "qrc:/UI/photo/CloudLogo.png"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Plyvo Cloud")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 20
            }
        }

        BasicSeparator {
            x: 5
            y: parent.height
            width: parent.width - 10
            height: 2
        }
    }

    Column {
        id: nameForm
        objectName: "nameForm"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: 25
        visible: control._step === 1

        Row {
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Name")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 12
            }
            BasicDialogTextField {
                id: nameField
                objectName: "nameField"
                width: 408
                height: 28
                font.pixelSize: 12
                // Limits typing to 100 characters; whether the name can be
                // uploaded is decided by its content, not by this pattern.
                baseValidator: RegularExpressionValidator { regularExpression: /^.{100}$/ }
                onAccepted: control._upload()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            BasicButton {
                objectName: "uploadButton"
                width: 125
                height: 28
                text: qsTr("Upload")
                enabled: control.uploadEnabled
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                onSigButtonClicked: control._upload()
            }
            BasicButton {
                objectName: "cancelButton"
                width: 125
                height: 28
                text: qsTr("Cancel")
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                onSigButtonClicked: {
                    control.close()
                    control.initDialogQMLData()
                }
            }
        }
    }

    // Step 2: the progress the owner feeds in.
    Column {
        objectName: "progressPanel"
        x: 96
        y: 108
        width: 408
        spacing: 8
        visible: control._step === 2

        Text {
            objectName: "progressText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Math.round(control.shownProgress) + "%"
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: 12
        }
        Rectangle {
            objectName: "progressBar"
            width: 408
            height: 3
            color: "#303030"
            Rectangle {
                objectName: "progressFill"
                width: parent.width * control.shownProgress / 100
                height: parent.height
                color: "#1E9BE2"
            }
        }
    }

    // Step 3: success, with the two follow-ups.
    Item {
        objectName: "successPanel"
        x: 5
        y: 35
        width: control.width - 10
        height: control.height - 30
        visible: control._step === 3

        Column {
            anchors.centerIn: parent
            spacing: 27
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/UI/photo/upload_success_image.png"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Uploaded Successfully")
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 14
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                BasicButton {
                    objectName: "viewUploadsButton"
                    width: 125
                    height: 28
                    text: qsTr("View My Uploads")
                    btnRadius: 0
                    btnBorderW: 0
                    pixSize: 12
                    onSigButtonClicked: {
                        control.sigViewMyUpload()
                        control.initDialogQMLData()
                    }
                }
                BasicButton {
                    objectName: "cloudPrintingButton"
                    width: 125
                    height: 28
                    text: qsTr("Cloud Printing")
                    btnRadius: 0
                    btnBorderW: 0
                    pixSize: 12
                    onSigButtonClicked: {
                        control.sigCloudPrinting(control.uploadSuccessGcodeId)
                        control.initDialogQMLData()
                    }
                }
            }
        }
    }
}
