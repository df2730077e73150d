// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Layouts 1.15
import PlyvoUI 1.0

// A folding section of the laser panel: a header that opens and closes the
// content below it. The owner gives the content's height (contentHeight).
ColumnLayout {
    id: control

    property bool isOpen: false
    property string title: ""
    property real contentHeight: 60
    default property alias accordionContent: content.data

    Layout.fillWidth: true
    spacing: 0

    Rectangle {
        id: header
        objectName: "foldHeader"
        Layout.fillWidth: true
        Layout.preferredHeight: 28
        color: Constants.laserFoldTittleColor
        Text {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
        }
        Image {
            width: 8
            height: 8
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            source: control.isOpen ? Constants.laserFoldTitleUpImg : Constants.laserFoldTitleDownImg
        }
        MouseArea {
            anchors.fill: parent
            onClicked: control.isOpen = !control.isOpen
        }
    }
    Item {
        id: content
        objectName: "foldContent"
        Layout.fillWidth: true
        Layout.preferredHeight: control.isOpen ? control.contentHeight : 0
        visible: control.isOpen
    }
}
