// SPDX-License-Identifier: MIT
// The theme picker: a button that opens a pop-up with one swatch a theme.
import QtQuick 2.15
import PlyvoUI 1.0

CusSkinButton_Image {
    id: control
    btnImgUrl: hovered || down ? "qrc:/UI/images/skin_white.png" : "qrc:/UI/images/skin_gray.png"
    tipText: qsTr("skin")
    readonly property alias skinPopup: skinPopup

    onClicked: skinPopup.show()

    CusSkinPopup {
        id: skinPopup
        backgroundWidth: 270
        backgroundHeight: 100
        barColor: Constants.controlColor
        borderColor: Constants.controlBorderColor
        contentItem: Item {
            Grid {
                anchors.fill: parent
                anchors.margins: 10
                Repeater {
                    model: Constants.themes
                    delegate: Item {
                        width: 80
                        height: 80
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 4
                            color: model.themeColor
                        }
                        Rectangle {
                            anchors.fill: parent
                            color: "transparent"
                            border.width: 2
                            border.color: model.themeColor
                            visible: cellArea.containsMouse
                        }
                        Text {
                            anchors.centerIn: parent
                            text: qsTranslate("Constants", model.name)
                            color: "white"
                            font.family: Constants.labelFontFamily
                            font.pixelSize: Constants.labelFontPixelSize
                        }
                        Rectangle {
                            x: parent.width - width / 2
                            y: parent.height - height / 2
                            width: 20
                            height: 20
                            radius: 10
                            color: model.themeColor
                            border.width: 3
                            border.color: Constants.controlBorderColor
                            visible: index === Constants.currentTheme
                        }
                        MouseArea {
                            id: cellArea
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                Constants.currentTheme = index
                                skinPopup.hide()
                            }
                        }
                    }
                }
            }
        }
    }
}
