// SPDX-License-Identifier: MIT
// Publishes the scene's models, or a local model file, as a model group in
// the user's cloud space: form -> progress -> success. The owner fills the
// group types and opens the dialog (insertListModeData, show), feeds the
// progress (progressValue) and the end (uploadModelSuccess), and carries
// modelUpload to the host.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control
    objectName: "UploadModelDlg"

    property var progressValue: 0
    property bool m_isLocalFile: false

    readonly property alias groupTypeModel: groupTypes
    readonly property alias renderColorModel: renderColors
    readonly property alias licenseModel: licenses
    // The licence sent with the upload: only an original work carries one.
    readonly property string licenseValue: originalBox.checked && licenses.count > 0
                                           ? licenses.get(Math.max(0, licenseBox.currentIndex)).text : ""
    readonly property bool canUpload: groupNameField.text !== "" && descriptionArea.text !== ""
                                      && groupTypes.count > 0 && groupTypeBox.currentIndex >= 0

    signal modelUpload(var categoryId, var groupName, var groupDesc, var isShare, var isOriginal, var modelType,
                       var license, var isCombine)
    signal viewMyModel()

    width: 600
    height: 400
    titleHeight: 30
    title: qsTr("Upload Model")

    // Refills the group types from the host's category list (a JSON document
    // with result.list entries holding id and name) and rebuilds the
    // rendering colours, so their texts follow the language.
    function insertListModeData(data, isLocalFile) {
        groupTypes.clear()
        var doc = null
        try {
            doc = typeof data === "string" ? JSON.parse(data) : data
        } catch (e) {
            console.warn("upload dialog: the group type list is not JSON")
            doc = null
        }
        var list = doc && doc.result && Array.isArray(doc.result.list) ? doc.result.list : []
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i]
            if (!entry || entry.id === undefined || entry.id === null)
                continue
            groupTypes.append({ "key": String(entry.id),
                                "modelData": entry.name === undefined || entry.name === null ? "" : String(entry.name) })
        }
        groupTypeBox.currentIndex = groupTypes.count > 0 ? 0 : -1
        m_isLocalFile = !!isLocalFile

        renderColors.clear()
        renderColors.append({ "key": 1, "modelData": qsTr("Rendering Blue") })
        renderColors.append({ "key": 2, "modelData": qsTr("Rendering Light Green") })
        renderColors.append({ "key": 3, "modelData": qsTr("Rendering Green") })
        renderColors.append({ "key": 4, "modelData": qsTr("Rendering Yellow") })
        renderColors.append({ "key": 5, "modelData": qsTr("Rendering Pink") })
        renderColorBox.currentIndex = 0
    }

    // A language switch: the colour names in the new language.
    function updateLanguage() {
        var names = [qsTr("Rendering Blue"), qsTr("Rendering Light Green"), qsTr("Rendering Green"),
                     qsTr("Rendering Yellow"), qsTr("Rendering Pink")]
        for (var i = 0; i < renderColors.count; ++i) {
            var key = renderColors.get(i).key
            if (key >= 1 && key <= names.length)
                renderColors.setProperty(i, "modelData", names[key - 1])
        }
    }

    function uploadModelSuccess() {
        formPanel.visible = false
        progressPanel.visible = false
        successPanel.visible = true
    }

    function initDialogQMLData() {
        groupNameField.text = ""
        descriptionArea.text = ""
        progressValue = 0
        originalBox.checked = false
        shareBox.checked = false
        combineBox.checked = true
        licenseBox.currentIndex = 0
        height = 400
        formPanel.visible = true
        progressPanel.visible = false
        successPanel.visible = false
    }

    function startUpload() {
        if (!canUpload)
            return
        var category = groupTypes.get(groupTypeBox.currentIndex).key
        var colour = renderColors.count > 0 ? renderColors.get(Math.max(0, renderColorBox.currentIndex)).key : 1
        var license = licenseValue
        var combine = m_isLocalFile ? 3 : combineBox.checked
        formPanel.visible = false
        height = 223
        progressPanel.visible = true
        modelUpload(category, groupNameField.text, descriptionArea.text, shareBox.checked, originalBox.checked,
                    colour, license, combine)
    }

    onDialogClosed: initDialogQMLData()

    ListModel { id: groupTypes }
    ListModel { id: renderColors }
    ListModel {
        id: licenses
        ListElement { text: "CC BY" }
        ListElement { text: "CC BY-SA" }
        ListElement { text: "CC BY-NC" }
        ListElement { text: "CC BY-NC-SA" }
        ListElement { text: "CC BY-ND" }
        ListElement { text: "CC BY-NC-ND" }
        ListElement { text: "CC0" }
    }

    component FormLabel: Text {
        width: 100
        height: 28
        verticalAlignment: Text.AlignVCenter
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: 12
    }

    component FooterButton: BasicButton {
        width: 125
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    Item {
        id: formPanel
        objectName: "uploadFormPanel"
        x: 5
        y: 5 + control.titleHeight
        width: control.width - 10
        height: control.height - 10 - control.titleHeight

        Item {
            id: header
            objectName: "uploadHeader"
            width: parent.width
            height: 74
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
                    font.pixelSize: 20
                }
            }
        }

        // Split line: 2 px, its top row a darker line.
        Rectangle {
            id: separator
            x: 6
            y: header.height
            width: parent.width - 12
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        Column {
            id: form
            x: 55
            y: separator.y + separator.height + 25
            spacing: 5

            Row {
                FormLabel { text: qsTr("Group Name:") }
                BasicDialogTextField {
                    id: groupNameField
                    objectName: "groupNameField"
                    width: 390
                    height: 28
                    font.pixelSize: 12
                    placeholderText: qsTr("Please enter the model group name")
                    // No blanks; at most 100 characters (shorter text is intermediate, so it can be typed).
                    baseValidator: RegularExpressionValidator { regularExpression: /^\S{100}$/ }
                }
            }
            Row {
                FormLabel { id: descriptionLabel; text: qsTr("Description:") }
                Rectangle {
                    width: 390
                    height: 56
                    color: Constants.dialogItemRectBgColor
                    border.width: 1
                    border.color: Constants.dialogItemRectBgBorderColor
                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 1
                        clip: true
                        TextArea {
                            id: descriptionArea
                            objectName: "descriptionArea"
                            Accessible.name: descriptionLabel.text.replace(/\s*[:\uFF1A]$/, "")
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                            selectByMouse: true
                            font.family: Constants.labelFontFamily
                            font.pixelSize: 12
                            color: Qt.lighter(Constants.textColor, 0.8)
                            placeholderText: qsTr("Please enter the model group description")
                            placeholderTextColor: Qt.lighter(Constants.textColor, 0.8)
                            background: null
                        }
                    }
                }
            }
            Row {
                FormLabel { text: qsTr("Group Type:") }
                BasicCombobox {
                    id: groupTypeBox
                    objectName: "groupTypeBox"
                    width: 390
                    height: 28
                    cmbHeight: 28
                    font.pixelSize: 12
                    model: groupTypes
                    textRole: "modelData"
                }
            }
            Row {
                FormLabel { text: qsTr("Rendering color:") }
                BasicCombobox {
                    id: renderColorBox
                    objectName: "renderColorBox"
                    width: 390
                    height: 28
                    cmbHeight: 28
                    font.pixelSize: 12
                    model: renderColors
                    textRole: "modelData"
                }
            }
            Row {
                x: 100
                spacing: 30
                StyleCheckBox {
                    id: originalBox
                    objectName: "originalBox"
                    width: 100
                    height: 18
                    fontSize: 12
                    text: qsTr("Original")
                    onCheckedChanged: control.height = checked ? 433 : 400
                }
                StyleCheckBox {
                    id: shareBox
                    objectName: "shareBox"
                    width: 100
                    height: 18
                    fontSize: 12
                    text: qsTr("Share")
                }
                StyleCheckBox {
                    id: combineBox
                    objectName: "combineBox"
                    width: 100
                    height: 18
                    fontSize: 12
                    checked: true
                    visible: !control.m_isLocalFile
                    text: qsTr("Combintion")
                }
            }
            Row {
                id: licenseRow
                objectName: "licenseRow"
                visible: originalBox.checked
                spacing: 4
                FormLabel { width: 96; text: qsTr("License Type:") }
                BasicCombobox {
                    id: licenseBox
                    objectName: "licenseBox"
                    width: 390
                    height: 28
                    cmbHeight: 28
                    font.pixelSize: 12
                    model: licenses
                    textRole: "text"
                }
                Button {
                    id: licenseInfoButton
                    objectName: "licenseInfoButton"
                    Accessible.name: qsTr("License")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    padding: 0
                    hoverEnabled: true
                    background: Image {
                        source: licenseInfoButton.hovered || licenseInfoButton.pressed
                                ? "qrc:/UI/photo/model_library_license_h.png" : "qrc:/UI/photo/model_library_license.png"
                    }
                    contentItem: Item {}
                    onClicked: {
                        licenseDescription.show()
                        licenseDescription.requestActivate()
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: form.y + form.height + 25
            spacing: 10
            FooterButton {
                objectName: "uploadButton"
                text: qsTr("Upload")
                enabled: control.canUpload
                onSigButtonClicked: control.startUpload()
            }
            FooterButton {
                objectName: "uploadCancelButton"
                text: qsTr("Cancel")
                onSigButtonClicked: {
                    control.close()
                    control.initDialogQMLData()
                }
            }
        }
    }

    Item {
        id: progressPanel
        objectName: "uploadProgressPanel"
        visible: false
        x: 5
        y: 5
        width: control.width - 10
        height: control.height - 10

        Text {
            objectName: "uploadProgressText"
            x: progressBar.x + (progressBar.width - width) / 2
            y: 108 - 5
            text: Math.round(Number(control.progressValue) || 0) + "%"
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: 12
        }
        ProgressBar {
            id: progressBar
            objectName: "uploadProgressBar"
            x: 96 - 5
            y: 108 - 5 + 24
            width: 408
            height: 3
            from: 0
            to: 100
            value: Math.max(0, Math.min(100, Number(control.progressValue) || 0))
            background: Rectangle { implicitHeight: 3; color: "#303030" }
            contentItem: Item {
                Rectangle {
                    width: progressBar.visualPosition * parent.width
                    height: parent.height
                    color: "#1E9BE2"
                }
            }
        }
    }

    Item {
        id: successPanel
        objectName: "uploadSuccessPanel"
        visible: false
        x: 5
        y: 5 + control.titleHeight + 35
        width: control.width - 10

        Row {
            id: successRow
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
        BasicButton {
            objectName: "viewMyModelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: successRow.height + 27
            width: 125
            height: 28
            btnRadius: 0
            btnBorderW: 0
            pixSize: 12
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            text: qsTr("View My Model")
            onSigButtonClicked: {
                control.viewMyModel()
                control.initDialogQMLData()
            }
        }
    }

    LicenseDescriptionDlg {
        id: licenseDescription
    }
}
