// SPDX-License-Identifier: MIT
// The detail view of one model group in the model library: pictures with
// their thumbnail strip, name, upload time, author, collect, share, import
// and download, the file rows and the licence. The library dialog fills it
// and listens to its signals.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: control

    property string busyKind: ""
    property bool collected: false
    property string licenseImage: ""
    property int currentPicture: 1
    property int pictureCount: 0
    readonly property alias thumbRow: thumbRowItem
    readonly property alias fileColumn: fileColumnItem
    readonly property alias mainImage: mainImageItem
    readonly property alias detailName: nameText
    readonly property alias detailTime: timeText
    readonly property alias detailAvatar: avatarImage
    readonly property alias detailAuthor: authorText

    signal backClicked()
    signal previousClicked()
    signal nextClicked()
    signal collectClicked()
    signal shareClicked()
    signal importClicked()
    signal downloadClicked()
    signal licenseInfoClicked()

    x: 5 + 26
    y: 5 + 35
    width: 1210 - 10 - 52
    height: 752 - 10 - 35 - 10

    component PictureButton: Button {
        id: pictureButton
        property string picture
        property string hoveredPicture
        // The name screen readers speak for the picture-only button.
        property string accessibleName: ""
        padding: 0
        hoverEnabled: true
        Accessible.name: accessibleName
        background: Image {
            source: pictureButton.hovered || pictureButton.pressed ? pictureButton.hoveredPicture : pictureButton.picture
        }
        contentItem: Item {}
    }
    component PlainText: Text {
        textFormat: Text.PlainText
        font.family: Constants.labelFontFamily
        elide: Text.ElideRight
    }

    Item {
        id: backRow
        width: parent.width
        height: 58
        PictureButton {
            objectName: "detailBackButton"
            accessibleName: qsTr("Back")
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 18
            picture: "qrc:/UI/photo/model_library_detail_back.png"
            hoveredPicture: "qrc:/UI/photo/model_library_detail_back_h.png"
            onClicked: control.backClicked()
        }
    }

    Column {
        id: leftColumn
        y: backRow.height
        width: 442
        Rectangle {
            width: 442
            height: 399
            color: "#E9E9E9"
            Image {
                id: mainImageItem
                objectName: "detailMainImage"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                cache: false
                asynchronous: true
            }
        }
        Rectangle {
            width: 442
            height: 101
            color: "white"
            PictureButton {
                objectName: "previousPictureButton"
                accessibleName: qsTr("Previous picture")
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 16
                enabled: control.currentPicture > 1
                opacity: enabled ? 1 : 0.3
                picture: "qrc:/UI/photo/model_library_detail_left.png"
                hoveredPicture: "qrc:/UI/photo/model_library_detail_left_h.png"
                onClicked: control.previousClicked()
            }
            Row {
                id: thumbRowItem
                objectName: "thumbnailRow"
                anchors.centerIn: parent
                spacing: 10
            }
            PictureButton {
                objectName: "nextPictureButton"
                accessibleName: qsTr("Next picture")
                x: parent.width - 12 - width
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 16
                enabled: control.currentPicture < control.pictureCount
                opacity: enabled ? 1 : 0.3
                picture: "qrc:/UI/photo/model_library_detail_right.png"
                hoveredPicture: "qrc:/UI/photo/model_library_detail_right_h.png"
                onClicked: control.nextClicked()
            }
        }
    }

    Rectangle {
        id: rightPanel
        x: leftColumn.width + 10
        y: backRow.height
        width: 706
        height: 500
        color: "white"
        Column {
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 10
            PlainText {
                id: nameText
                objectName: "detailName"
                width: parent.width
                color: "#333333"
                font.pixelSize: 18
                font.bold: true
            }
            PlainText {
                id: timeText
                objectName: "detailTime"
                color: "#666666"
                font.pixelSize: 12
            }
            Row {
                spacing: 10
                height: 60
                BaseCircularImage {
                    id: avatarImage
                    objectName: "detailAvatar"
                    width: 60
                    height: 60
                    isPreserveAspectCrop: true
                }
                PlainText {
                    id: authorText
                    objectName: "detailAuthor"
                    width: 160
                    anchors.verticalCenter: parent.verticalCenter
                    color: "#333333"
                    font.pixelSize: 18
                }
                Button {
                    id: collectButton
                    objectName: "collectButton"
                    Accessible.name: control.collected ? qsTr("UnCollect") : qsTr("Collect")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    padding: 0
                    hoverEnabled: true
                    background: Rectangle { color: "white"; border.color: "#E7E7E7" }
                    contentItem: Item {
                        Image {
                            anchors.centerIn: parent
                            source: control.collected ? "qrc:/UI/photo/model_library_collect.png"
                                                      : "qrc:/UI/photo/model_library_uncollect.png"
                        }
                    }
                    onClicked: control.collectClicked()
                    BasicTooltip {
                        visible: collectButton.hovered
                        text: control.collected ? qsTr("UnCollect") : qsTr("Collect")
                    }
                }
                Button {
                    id: shareButton
                    objectName: "shareButton"
                    Accessible.name: qsTr("Share")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    padding: 0
                    hoverEnabled: true
                    background: Rectangle { color: "white"; border.color: "#E7E7E7" }
                    contentItem: Item {
                        Image {
                            anchors.centerIn: parent
                            source: shareButton.hovered ? "qrc:/UI/photo/model_library_share_h.png"
                                                        : "qrc:/UI/photo/model_library_share.png"
                        }
                    }
                    onClicked: control.shareClicked()
                    BasicTooltip {
                        visible: shareButton.hovered
                        text: qsTr("Share")
                    }
                }
                Button {
                    id: importButton
                    objectName: "importModelButton"
                    Accessible.name: qsTr("Import Model")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 140
                    height: 36
                    padding: 0
                    hoverEnabled: true
                    enabled: control.busyKind === ""
                    background: Rectangle { radius: 3; color: importButton.hovered ? "#1EB6E2" : "#1E9BE2" }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: control.busyKind !== "downimport"
                                source: "qrc:/UI/photo/model_library_detail_import.png"
                            }
                            AnimatedImage {
                                objectName: "importBusy"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                visible: control.busyKind === "downimport"
                                playing: visible
                                source: "qrc:/UI/photo/loading.gif"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Import Model")
                                color: importButton.enabled ? Constants.textColor : "#666666"
                                font.family: Constants.labelFontFamily
                                font.pixelSize: 12
                            }
                        }
                    }
                    onClicked: control.importClicked()
                }
                Button {
                    id: downloadButton
                    objectName: "downloadModelButton"
                    Accessible.name: qsTr("DownLoad Model")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 140
                    height: 36
                    padding: 0
                    hoverEnabled: true
                    enabled: control.busyKind === ""
                    background: Rectangle {
                        radius: 3
                        color: downloadButton.hovered ? "#1E9BE2" : "white"
                        border.color: "#E7E7E7"
                    }
                    contentItem: Item {
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: control.busyKind !== "downlocall"
                                source: downloadButton.hovered ? "qrc:/UI/photo/model_library_detail_download.png"
                                                               : "qrc:/UI/photo/model_library_detail_item_down.png"
                            }
                            AnimatedImage {
                                objectName: "downloadBusy"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                height: 20
                                visible: control.busyKind === "downlocall"
                                playing: visible
                                source: "qrc:/UI/photo/loading.gif"
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("DownLoad Model")
                                color: !downloadButton.enabled ? "#666666" : downloadButton.hovered ? "white" : "#ACACAC"
                                font.family: Constants.labelFontFamily
                                font.pixelSize: 12
                            }
                        }
                    }
                    onClicked: control.downloadClicked()
                }
            }
            Text {
                text: qsTr("Model List")
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.pixelSize: 16
            }
            ScrollView {
                objectName: "fileScroll"
                width: parent.width
                height: 252
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                Column {
                    id: fileColumnItem
                    objectName: "fileColumn"
                    spacing: 4
                }
            }
        }
    }

    Rectangle {
        id: licensePanel
        objectName: "licensePanel"
        y: backRow.height + 500 + 10
        width: 1158 - 10
        height: 123
        color: "white"
        Column {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Row {
                spacing: 8
                Text {
                    text: qsTr("Creative Commons License")
                    color: "#333333"
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 18
                    font.bold: true
                }
                PictureButton {
                    objectName: "detailLicenseInfoButton"
                    accessibleName: qsTr("License")
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    picture: "qrc:/UI/photo/model_library_license.png"
                    hoveredPicture: "qrc:/UI/photo/model_library_license_h.png"
                    onClicked: control.licenseInfoClicked()
                }
            }
            Text {
                text: qsTr("Please check the copyright information in the description.")
                color: "#666666"
                font.family: Constants.labelFontFamily
                font.pixelSize: 14
            }
        }
        Image {
            objectName: "licenseImage"
            x: parent.width - 20 - width
            anchors.verticalCenter: parent.verticalCenter
            width: 172
            height: 60
            source: control.licenseImage
            visible: control.licenseImage !== ""
        }
    }
}
