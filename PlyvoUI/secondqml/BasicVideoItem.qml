// SPDX-License-Identifier: MIT
// The camera view of one printer: its camera stream through the host's
// player, or the preview picture of the running print with the printed share
// drawn brighter from the bottom up. Without a stream it offers to add a
// camera by its IP address.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import com.ovlk.SceneEditor3D 1.0

Rectangle {
    id: control

    property int selectMode: 0
    property string imagesource: ""
    property real rate: 0
    property string playUrl: ""
    property bool isMaxShow: false
    property string deviceID: ""
    property string xyStrDID: ""
    property string xyStrLicense: ""
    property bool hasVidew: false
    property bool isPreviewShow: false
    property int linkTimes: 0

    readonly property string noCameraText: qsTr("No camera detected, unable to use this function")
    readonly property alias player: player
    readonly property alias addCameraDialog: addDialog

    signal updatePreview(var productName)
    signal maxBtnClicked()
    signal minBtnClicked()

    function setImage(url) { imagesource = url }
    function setProgress(val) { rate = val }
    function initPreViewShow() {
        updatePreview(deviceID)
        previewTimer.restart()
    }
    function endPreViewShow() { previewTimer.stop() }
    function loadVideoUrl(urlStr) {
        playUrl = urlStr
        player.start(urlStr)
    }
    function stopVideo() { player.stop() }
    function restartVideo() {
        player.stop()
        restartTimer.restart()
    }

    // Height of the bright band for a view of height H.
    function bandHeight(r, H) {
        r = Math.round(r * 100) / 100
        if (r < 0.05)
            return 0
        if (r > 0.98)
            return H
        return 60 + (H - 150) * r
    }

    // "Add" in the add-camera dialog: a complete address only.
    function addCamera(ip) {
        if (!ipValidator.complete(ip))
            return false
        addDialog.close()
        noCameraMessage.text = qsTr("video loading ...")
        addButton.visible = false
        loadVideoUrl("rtsp://" + ip + "/ch0_0")
        linkTimes = 0
        linkCheck.restart()
        return true
    }

    function _checkLink() {
        if (linkTimes < 10) {
            if (player.getLinkState()) {
                hasVidew = true
                linkTimes = 0
            }
        } else {
            hasVidew = false
            linkCheck.stop()
            player.stop()
            noCameraMessage.text = noCameraText
            addButton.visible = true
        }
        linkTimes += 1
    }

    anchors.left: parent ? parent.left : undefined
    anchors.top: parent ? parent.top : undefined
    width: parent ? parent.width : 390
    height: parent ? parent.height : 300
    color: "#333333"
    clip: true

    Timer { id: previewTimer; interval: 10000; repeat: true; onTriggered: control.updatePreview(control.deviceID) }
    Timer { id: restartTimer; interval: 10000; onTriggered: control.loadVideoUrl(control.playUrl) }
    Timer { id: linkCheck; interval: 1000; repeat: true; onTriggered: control._checkLink() }

    QMLPlayer {
        id: player
        objectName: "videoPlayer"
        anchors.fill: parent
        visible: control.selectMode === 1 && control.visible
    }

    Rectangle {
        id: noCameraPanel
        objectName: "noCameraPanel"
        anchors.fill: parent
        color: "#333333"
        visible: !control.hasVidew
        Text {
            id: noCameraMessage
            objectName: "noCameraMessage"
            y: 90
            width: parent.width
            height: 28
            text: control.noCameraText
            color: "#d0d0d0"
            font.pixelSize: 14
            font.family: Constants.labelFontFamily
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        BasicButton {
            id: addButton
            objectName: "addCameraButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: noCameraMessage.y + noCameraMessage.height + 10
            width: 125; height: 28
            btnRadius: 3; btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            text: qsTr("Add")
            onSigButtonClicked: {
                ipField.text = ""
                addDialog.show()
            }
        }
    }

    Rectangle {
        id: previewPanel
        objectName: "previewPanel"
        anchors.fill: parent
        color: "#333333"
        visible: control.selectMode === 0
        readonly property real band: control.bandHeight(control.rate, height)
        Item {
            objectName: "previewDim"
            anchors.top: parent.top
            width: parent.width
            height: parent.height - previewPanel.band
            clip: true
            Image {
                width: previewPanel.width; height: previewPanel.height
                source: control.imagesource
                fillMode: Image.PreserveAspectCrop
                opacity: 0.5
                asynchronous: true
            }
        }
        Item {
            objectName: "previewBright"
            anchors.bottom: parent.bottom
            width: parent.width
            height: previewPanel.band
            clip: true
            Image {
                anchors.bottom: parent.bottom
                width: previewPanel.width; height: previewPanel.height
                source: control.imagesource
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
        }
    }

    component ViewButton: Button {
        id: viewButton
        property string picture: ""
        property bool lit: false
        width: 23; height: 23; padding: 0
        hoverEnabled: true
        background: Image {
            source: viewButton.lit || viewButton.hovered ? viewButton.picture + "_d.png" : viewButton.picture + ".png"
        }
        contentItem: Item {}
    }

    ViewButton {
        objectName: "imageModeButton"
        Accessible.name: qsTr("Picture")
        x: 15; y: 15
        picture: "qrc:/UI/photo/videoImage"
        lit: control.selectMode === 0
        onClicked: {
            control.selectMode = 0
            maxButton.visible = false
        }
    }
    ViewButton {
        objectName: "videoModeButton"
        Accessible.name: qsTr("Video")
        x: 15 + 23 + 15; y: 15
        picture: "qrc:/UI/photo/videoShow"
        lit: control.selectMode === 1
        onClicked: {
            control.selectMode = 1
            maxButton.visible = true
        }
    }
    ViewButton {
        id: maxButton
        objectName: "maxButton"
        Accessible.name: qsTr("Full screen")
        x: control.width - width - 15; y: 15
        picture: control.isMaxShow ? "qrc:/UI/photo/videoMin" : "qrc:/UI/photo/videoMax"
        onClicked: {
            if (control.isMaxShow) {
                control.isMaxShow = false
                control.minBtnClicked()
            } else {
                control.isMaxShow = true
                control.maxBtnClicked()
            }
        }
    }

    BasicDialog {
        id: addDialog
        objectName: "addCameraDialog"
        width: 400; height: 170
        title: qsTr("Add camera")
        visible: false
        Row {
            y: 70
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            StyledLabel {
                height: 28
                text: qsTr("IP address:")
                font.pixelSize: 18
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
            }
            BasicDialogTextField {
                id: ipField
                objectName: "ipField"
                width: 200; height: 28
                baseValidator: RegularExpressionValidator {
                    id: ipValidator
                    regularExpression: /((25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))\.){3}(25[0-5]|2[0-4]\d|((1\d{2})|([1-9]?\d)))/
                    function complete(text) {
                        return /^((25[0-5]|2[0-4]\d|1\d{2}|[1-9]?\d)\.){3}(25[0-5]|2[0-4]\d|1\d{2}|[1-9]?\d)$/.test(String(text))
                    }
                }
            }
        }
        Row {
            y: 70 + 28 + 20
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            BasicButton {
                objectName: "addCameraOk"
                width: 125; height: 28
                btnRadius: 3; btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Add")
                enabled: ipField.acceptableInput && ipValidator.complete(ipField.text)
                onSigButtonClicked: control.addCamera(ipField.text)
            }
            BasicButton {
                objectName: "addCameraCancel"
                width: 125; height: 28
                btnRadius: 3; btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Cancel")
                onSigButtonClicked: addDialog.close()
            }
        }
    }
}
