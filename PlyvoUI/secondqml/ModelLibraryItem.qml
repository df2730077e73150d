// SPDX-License-Identifier: MIT
// A card of the model library: cover, group name, author and a download
// button (a busy animation while the group is being fetched). The pictures
// are made only while the card is near the visible part of its grid
// (plyvoModelImage / destroyModelImage). Names come from the cloud and are
// shown as plain text.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Item {
    id: control

    property var btnNameText: ""
    property var btnAuthorText: ""
    property var btnModelImage: ""
    property var btnAvtarImage: ""
    property var modelGroupId: ""
    property var modelCount: 0
    property var modelTime: 0
    property bool busy: false
    readonly property bool hasPictures: coverImage !== null
    property Item coverImage: null
    property Item avatarImage: null

    signal sigButtonClicked(var id, var name, var count, var author, var avtar, var ctime)
    signal sigButtonDownClicked(var groupid, var count)

    width: 235
    height: 295

    function plyvoModelImage() {
        if (String(btnModelImage || "") === "")
            return
        if (!coverImage)
            coverImage = coverComponent.createObject(coverArea)
        if (!avatarImage)
            avatarImage = avatarComponent.createObject(avatarArea)
    }
    function destroyModelImage() {
        if (coverImage) {
            coverImage.destroy()
            coverImage = null
        }
        if (avatarImage) {
            avatarImage.destroy()
            avatarImage = null
        }
    }
    function setAnimatedImageStatus(value) { busy = !!value }

    Component {
        id: coverComponent
        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            mipmap: true
            cache: false
            asynchronous: true
            sourceSize.width: 225
            sourceSize.height: 225
            source: control.btnModelImage || ""
        }
    }
    Component {
        id: avatarComponent
        BaseCircularImage {
            anchors.centerIn: parent
            width: 25
            height: 25
            isPreserveAspectCrop: true
            img_src: control.btnAvtarImage || ""
        }
    }

    // The glow is made while the pointer is over the card only.
    Loader {
        anchors.fill: frame
        active: cardMouse.containsMouse
        sourceComponent: DropShadow {
            source: frame
            radius: 12
            samples: 30
            color: "#1E9BE2"
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        color: "white"
        border.width: 1
        border.color: Constants.modleItemBorderColor

        MouseArea {
            id: cardMouse
            objectName: "cardMouse"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: control.sigButtonClicked(control.modelGroupId, control.btnNameText, control.modelCount,
                                                control.btnAuthorText, control.btnAvtarImage, control.modelTime)
        }

        Rectangle {
            id: coverArea
            objectName: "coverArea"
            x: 5
            y: 5
            width: 225
            height: 225
            clip: true
            color: "#E9E9E9"
        }

        Item {
            x: 5
            y: 230
            width: 225
            height: 60
            Text {
                objectName: "groupName"
                x: 8
                y: 8
                width: 147
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: control.btnNameText === undefined || control.btnNameText === null ? "" : String(control.btnNameText)
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
            }
            Item {
                id: avatarArea
                x: 8
                y: 30
                width: 24
                height: 24
            }
            Text {
                objectName: "authorName"
                x: 38
                anchors.verticalCenter: avatarArea.verticalCenter
                width: 118
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: control.btnAuthorText === undefined || control.btnAuthorText === null ? "" : String(control.btnAuthorText)
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
            }
            Button {
                id: downButton
                objectName: "cardDownloadButton"
                Accessible.name: qsTr("Download")
                x: parent.width - 10 - width
                anchors.verticalCenter: avatarArea.verticalCenter
                width: 16
                height: 16
                padding: 0
                hoverEnabled: true
                visible: !control.busy
                background: Image {
                    source: downButton.hovered || downButton.pressed ? "qrc:/UI/photo/model_library_download_h.png"
                                                                     : "qrc:/UI/photo/model_library_download.png"
                }
                contentItem: Item {}
                onClicked: control.sigButtonDownClicked(control.modelGroupId, control.modelCount)
                BasicTooltip {
                    visible: downButton.hovered
                    text: qsTr("Download")
                }
            }
            AnimatedImage {
                objectName: "cardBusy"
                x: parent.width - 12 - width
                anchors.verticalCenter: avatarArea.verticalCenter
                width: 20
                height: 20
                visible: control.busy
                playing: control.busy
                source: "qrc:/UI/photo/loading.gif"
            }
        }
    }
}
