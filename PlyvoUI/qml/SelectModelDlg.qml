// SPDX-License-Identifier: MIT
// The notice a tool shows while no model is selected.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: panel
    property var control: null
    property var imageSource: "qrc:/UI/images/warning.png"
    property var informationText: qsTr("No model is selected")

    width: 262
    height: 152
    radius: 5
    color: Constants.itemBackgroundColor

    Image {
        x: 96
        y: 30
        width: 60
        height: 50
        fillMode: Image.PreserveAspectFit
        source: panel.imageSource
    }
    Text {
        objectName: "informationText"
        y: 90
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: panel.informationText
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelFontPixelSize
    }
}
