// SPDX-License-Identifier: MIT
// A card of the user centre: the picture of a slice or model group and a bar
// with its name and the import, share, print and delete buttons. The card
// only reports; its page decides what each button means.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Rectangle {
    id: control
    property var baseName: ""
    property var baseImage: ""
    property var baseId: ""
    property var downloadlink: ""
    property var modelcount: ""
    property int baseType: 1
    property bool printVisible: true
    property bool shareVisible: !printVisible
    property bool deleteVisible: true
    property int useType: 0
    property bool isPreserveAspectCrop: false
    // true from the import until the owner ends the import
    property bool busy: false

    signal importCurrentItem(var id, var name, var downloadlink)
    signal importModel(var id, var count)
    signal sigShareModel(var id)
    signal sigGcodePrint(var id)
    signal deleteCurrentItem(var id)

    function setAnimatedImageStatus(value) {
        busy = !!value
    }

    component CardButton: Button {
        id: cardButton
        property string picture: ""
        property string hoveredPicture: ""
        property string tip: ""
        padding: 0
        hoverEnabled: true
        Accessible.name: tip
        background: Item {}
        contentItem: Image {
            source: cardButton.hovered && cardButton.hoveredPicture !== "" ? cardButton.hoveredPicture : cardButton.picture
            fillMode: Image.PreserveAspectFit
            mipmap: true
        }
        BasicTooltip {
            visible: cardButton.hovered && text !== ""
            text: cardButton.tip
        }
    }

    width: 241
    height: 202
    color: "transparent"
    border.width: 1
    border.color: Constants.modleItemBorderColor

    Rectangle {
        x: 1
        y: 1
        width: 239
        height: 164
        color: "#D7D7D7"
        Image {
            objectName: "cardPicture"
            anchors.fill: parent
            source: control.baseImage ? String(control.baseImage) : ""
            fillMode: control.isPreserveAspectCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            clip: control.isPreserveAspectCrop
            mipmap: true
            cache: false
            asynchronous: true
        }
    }

    Rectangle {
        x: 1
        y: 165
        width: 239
        height: 36
        color: Constants.userinfoBasicItemRecColor

        Row {
            id: bar
            x: 10
            height: parent.height
            spacing: 20
            // what the visible buttons and their gaps take, so the name gets the rest
            readonly property real buttonsWidth: (17 + 20) + (shareButton.visible ? 19 + 20 : 0)
                                                 + (printButton.visible ? 19 + 20 : 0)
                                                 + (deleteButton.visible ? 14 + 20 : 0)

            Text {
                objectName: "cardName"
                width: Math.max(0, 239 - 20 - bar.buttonsWidth)
                anchors.verticalCenter: parent.verticalCenter
                text: control.baseName === undefined || control.baseName === null ? "" : String(control.baseName)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 12
            }

            Item {
                width: 17
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                CardButton {
                    id: importButton
                    objectName: "importButton"
                    anchors.fill: parent
                    visible: !control.busy
                    picture: "qrc:/UI/photo/userinfo_export.png"
                    hoveredPicture: Constants.userinfoExport_HImg
                    tip: control.printVisible ? qsTr("Import Gcode") : qsTr("Import Model")
                    onClicked: {
                        if (control.baseType === 2)
                            control.importModel(control.baseId, control.modelcount)
                        else
                            control.importCurrentItem(control.baseId, control.baseName, control.downloadlink)
                        control.setAnimatedImageStatus(true)
                    }
                }
                AnimatedImage {
                    objectName: "busyAnimation"
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    opacity: 0.5
                    visible: control.busy
                    playing: control.busy
                    source: control.busy ? "qrc:/UI/photo/loading_g.gif" : ""
                }
            }

            CardButton {
                id: shareButton
                objectName: "shareButton"
                width: 19
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                visible: control.shareVisible
                picture: "qrc:/UI/photo/userinfo_share.png"
                hoveredPicture: Constants.userinfoShare_HImg
                tip: qsTr("Share The Model Group(Copy Link)")
                onClicked: control.sigShareModel(control.baseId)
            }

            CardButton {
                id: printButton
                objectName: "printButton"
                width: 19
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                visible: control.printVisible
                picture: "qrc:/UI/photo/userinfo_print.png"
                hoveredPicture: Constants.userinfoPrint_HImg
                tip: qsTr("Print Gcode")
                onClicked: control.sigGcodePrint(control.baseId)
            }

            CardButton {
                id: deleteButton
                objectName: "deleteButton"
                width: 14
                height: 17
                anchors.verticalCenter: parent.verticalCenter
                visible: control.deleteVisible
                picture: "qrc:/UI/photo/userinfo_delete.png"
                hoveredPicture: Constants.userinfoDel_HImg
                tip: control.useType === 3 ? qsTr("UnCollect")
                                           : control.printVisible ? qsTr("Delete Gcode") : qsTr("Delete Model")
                onClicked: control.deleteCurrentItem(control.baseId)
            }
        }
    }
}
