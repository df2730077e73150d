// SPDX-License-Identifier: MIT
// A tile of the recommended model groups: the group's cover picture with
// rounded corners, or the "More>>" tile.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Button {
    id: control

    property var isTableShow: false
    property var btnNameText: "name"
    property var btnAuthorText: "author"
    property var btnModelImage: ""
    property var btnAvtarImage: ""
    property var modelGroupId: ""
    property var modelCount: 0
    property var modelTime: ""

    readonly property real _borderWidth: hovered ? 2 : 1

    signal sigButtonClicked(var isMoreBtn, var id, var name, var count, var author, var avtar, var ctime)

    Accessible.name: btnNameText === undefined || btnNameText === null ? "" : String(btnNameText)
    implicitWidth: 110
    implicitHeight: 90
    width: 110
    height: 90
    padding: 0
    hoverEnabled: true

    background: Rectangle {
        radius: 10
        color: control.isTableShow ? Constants.modelAlwaysMoreBtnBgColor : "transparent"
        border.width: control._borderWidth
        border.color: control.hovered ? "#1E9BE2" : Constants.modelAlwaysItemBorderColor
    }

    contentItem: Item {
        Image {
            id: cover
            objectName: "tileCover"
            anchors.fill: parent
            anchors.margins: control._borderWidth
            visible: false
            source: !control.isTableShow && control.btnModelImage ? control.btnModelImage : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Rectangle {
            id: coverMask
            anchors.fill: cover
            radius: 10
            visible: false
        }
        OpacityMask {
            anchors.fill: cover
            visible: !control.isTableShow && cover.status === Image.Ready
            source: cover
            maskSource: coverMask
        }
        Text {
            anchors.centerIn: parent
            visible: !!control.isTableShow
            text: qsTr("More>>")
            font.family: Constants.labelFontFamily
            font.pixelSize: 14
            color: "#333333"
        }
    }

    onClicked: sigButtonClicked(isTableShow, modelGroupId, btnNameText, modelCount, btnAuthorText, btnAvtarImage, modelTime)
}
