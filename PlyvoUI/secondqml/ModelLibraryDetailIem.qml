// SPDX-License-Identifier: MIT
// A file row of the model library's detail view: the file name, its size
// and, while selected, buttons to import it or download it.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Row {
    id: control

    property var modelname: ""
    property var modelid: ""
    property var modeSize: 0
    property bool btnIsSelected: false
    property var keystr: 0
    property bool busy: false
    readonly property string sizeText: formatSize(modeSize)

    signal sigBtnDetailClicked(var key)
    signal sigBtnDownLoadDetailModel(var key, var name, var link)

    width: 280
    height: 36
    spacing: 20

    // Bytes as the next whole B, KB, MB or GB.
    function formatSize(value) {
        var s = Number(value)
        if (!isFinite(s) || s < 0)
            s = 0
        var kb = 1024, mb = 1024 * 1024, gb = 1024 * 1024 * 1024
        if (s > gb)
            return Math.ceil(s / gb) + "GB"
        if (s > mb)
            return Math.ceil(s / mb) + "MB"
        if (s > kb)
            return Math.ceil(s / kb) + "KB"
        return Math.round(s) + "B"
    }
    function setAnimatedImageStatus(value) { busy = !!value }

    component RowImageButton: Button {
        id: imageButton
        property string picture
        property string hoveredPicture
        property string tip
        width: 36
        height: 36
        padding: 0
        hoverEnabled: true
        Accessible.name: tip
        visible: control.btnIsSelected
        background: Image {
            source: imageButton.hovered || imageButton.pressed ? imageButton.hoveredPicture : imageButton.picture
        }
        contentItem: Item {}
        BasicTooltip {
            visible: imageButton.hovered
            text: imageButton.tip
        }
    }

    BasicButton {
        objectName: "fileNameButton"
        width: 140
        height: 36
        btnRadius: 3
        pixSize: 12
        btnBorderW: 0
        text: control.modelname === undefined || control.modelname === null ? "" : String(control.modelname)
        btnSelected: control.btnIsSelected
        btnTextColor: control.btnIsSelected ? "#FFFFFF" : "#666666"
        defaultBtnBgColor: "white"
        hoveredBtnBgColor: "#E1E1E1"
        selectedBtnBgColor: "#1E9BE2"
        // File names come from the cloud: plain text.
        Component.onCompleted: btnText.textFormat = Text.PlainText
        onSigButtonClicked: control.sigBtnDetailClicked(control.modelid)
    }
    Text {
        objectName: "fileSize"
        width: 80
        anchors.verticalCenter: parent.verticalCenter
        text: control.sizeText
        color: "#999999"
        font.family: Constants.labelFontFamily
        font.pixelSize: 12
    }
    RowImageButton {
        objectName: "fileImportButton"
        enabled: !control.busy
        picture: "qrc:/UI/photo/model_detail_item_import.png"
        hoveredPicture: "qrc:/UI/photo/model_detail_item_import_h.png"
        tip: qsTr("Import")
        onClicked: control.sigBtnDownLoadDetailModel(control.modelid, control.modelname, "import")
    }
    RowImageButton {
        objectName: "fileDownloadButton"
        enabled: !control.busy
        picture: "qrc:/UI/photo/model_detail_item_down.png"
        hoveredPicture: "qrc:/UI/photo/model_detail_item_down_h.png"
        tip: qsTr("Download")
        onClicked: control.sigBtnDownLoadDetailModel(control.modelid, control.modelname, "download")
    }
    AnimatedImage {
        objectName: "fileBusy"
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        visible: control.busy
        playing: control.busy
        source: "qrc:/UI/photo/loading.gif"
    }
}
