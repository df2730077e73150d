// SPDX-License-Identifier: MIT
// The start-up window: the maker's panel on the left, the splash picture on
// the right. It shows itself once created; the host removes it.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0

Window {
    id: control

    readonly property string panelFont: "Microsoft YaHei UI"

    width: 886
    height: 490
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    title: qsTr("Splash Window")
    flags: Qt.SplashScreen | Qt.FramelessWindowHint
    modality: Qt.ApplicationModal
    color: "transparent"

    Component.onCompleted: visible = true

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: 5

        Row {
            id: content
            anchors.fill: parent

            Rectangle {
                id: panel
                objectName: "splashPanel"
                width: 260
                height: 480
                color: "#0066A0"

                Image {
                    id: logo
                    x: 20
                    y: 20
                    width: 63
                    height: 63
                    source: "qrc:/UI/images/splashLogo.png"
                }
                Text {
                    id: company
                    x: logo.x
                    anchors.top: logo.bottom
                    anchors.topMargin: 13
                    text: qsTr("Plyvo Technology Co., Ltd.")
                    font.family: control.panelFont
                    font.pixelSize: 14
                    color: "#a3c2d4"
                }
                Text {
                    id: product
                    x: logo.x
                    anchors.top: company.bottom
                    anchors.topMargin: 5
                    text: qsTr("Plyvo Print")
                    font.family: control.panelFont
                    font.pixelSize: 24
                    color: "#FFFFFF"
                }
                Rectangle {
                    x: logo.x
                    anchors.top: product.bottom
                    anchors.topMargin: 15
                    width: 26
                    height: 2
                    color: "#4d85a6"
                }

                Text {
                    id: address
                    x: logo.x
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    text: "cloud.plyvo.invalid"
                    font.family: control.panelFont
                    font.pixelSize: 14
                    color: "#a3c2d4"
                }
                Image {
                    id: cloudLogo
                    x: logo.x + 5
                    anchors.bottom: address.top
                    anchors.bottomMargin: 5
                    width: 111
                    height: 38
                    source: "qrc:/UI/images/splashCloudLogo.png"
                }
                Text {
                    id: intro
                    x: logo.x
                    anchors.bottom: cloudLogo.top
                    anchors.bottomMargin: 140
                    width: 220
                    height: 44
                    wrapMode: Text.Wrap
                    text: qsTr("Plyvo makes desktop 3D printers, laser engravers and the software that drives them, for makers, schools and workshops.")
                    font.family: control.panelFont
                    font.pixelSize: 10
                    color: "#a3c2d4"
                }
                Text {
                    objectName: "splashLoading"
                    x: logo.x
                    anchors.bottom: intro.top
                    anchors.bottomMargin: 5
                    text: qsTr("Loading...")
                    font.family: control.panelFont
                    font.pixelSize: 14
                    color: "#FFFFFF"
                }
            }

            Image {
                width: 616
                height: 480
                source: "qrc:/UI/images/splash.png"
            }
        }
    }

    DropShadow {
        anchors.fill: body
        source: body
        radius: 12
        samples: 25
        color: "#14201D"
    }
}
