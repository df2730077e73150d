// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

// A grid of controls bound to Constants the way the module's components are:
// background, border, text colour and font, and a themed picture each.
Window {
    id: window

    property int controlCount: 300

    function setTheme(index) { Constants.currentTheme = index }

    width: 1280
    height: 800
    color: Constants.dialogContentBgColor

    Flow {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        Repeater {
            model: window.controlCount

            Rectangle {
                width: 120
                height: 32
                radius: 4
                color: index % 3 === 0 ? Constants.buttonColor
                     : index % 3 === 1 ? Constants.itemBackgroundColor : Constants.dialogItemRectBgColor
                border.color: Constants.rectBorderColor

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    source: index % 5 === 0 ? Constants.downBtnImg
                          : index % 5 === 1 ? Constants.checkBtnImg
                          : index % 5 === 2 ? Constants.clearBtnImg_d
                          : index % 5 === 3 ? Constants.printFanOnImg : Constants.onSrcImg
                }
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Control " + index
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.weight: Constants.labelFontWeight
                    font.pixelSize: Constants.labelFontPixelSize
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Constants.splitLineColor
                }
            }
        }
    }
}
