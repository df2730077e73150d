// SPDX-License-Identifier: MIT
// The switch between FDM printing, laser engraving and pen plotting at the
// top of the window. A mode button acts on press; the current mode's button
// is disabled and shows the highlighted logo.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Rectangle {
    id: control

    property var currentModel: "laser"
    property var languageType: 1
    property var hasCNC: false

    // The laser logo's size follows the language only through onChangeLanguage().
    property real _laserLogoWidth: 32
    property real _laserLogoHeight: 16

    signal fdmView()
    signal laserView()
    signal plotterView()

    function onChangeLanguage(value) {
        languageType = value
        if (value === 0) {
            _laserLogoWidth = 49
            _laserLogoHeight = 13
        } else if (value === 1) {
            _laserLogoWidth = 32
            _laserLogoHeight = 16
        }
    }

    function changeToFdm() {
        currentModel = "fdm"
        fdmView()
        Constants.bModelAlwaysShow = true
    }
    function _changeToLaser() {
        currentModel = "laser"
        laserView()
        Constants.bModelAlwaysShow = false
    }
    function _changeToPlotter() {
        currentModel = "plotter"
        plotterView()
    }

    implicitWidth: 270
    implicitHeight: 45
    y: 10
    color: Constants.switchModelBgColor
    border.width: 1
    border.color: Constants.rightPanelRectBgBorderColor

    component ModeButton: Button {
        id: button
        property string mode: ""
        property url logo: ""
        property url currentLogo: ""
        property real logoWidth: 32
        property real logoHeight: 13
        readonly property bool current: control.currentModel === mode

        height: 40
        padding: 0
        hoverEnabled: true
        enabled: !current
        contentItem: Item {
            Image {
                objectName: "modeLogo"
                anchors.centerIn: parent
                width: button.logoWidth
                height: button.logoHeight
                source: button.current ? button.currentLogo : button.logo
            }
        }
        background: Rectangle {
            color: button.current ? Constants.switchModeSelectedlBgColor : Constants.switchModelBgColor
        }
    }

    Row {
        x: 1
        y: 4
        ModeButton {
            id: fdmButton
            objectName: "switchFdm"
            mode: "fdm"
            text: qsTr("FDM")
            width: control.hasCNC ? 89 : 134
            logo: Constants.switchModelFDMImg
            currentLogo: Constants.switchModelFDMImg_H
            logoWidth: 32
            logoHeight: 13
            onPressed: control.changeToFdm()
        }
        ModeButton {
            id: laserButton
            objectName: "switchLaser"
            mode: "laser"
            text: qsTr("Laser")
            width: control.hasCNC ? 89 : 134
            logo: control.languageType === 0 ? Constants.switchModelLaserImgEn : Constants.switchModelLaserImg
            currentLogo: control.languageType === 0 ? Constants.switchModelLaserImgEn_H : Constants.switchModelLaserImg_H
            logoWidth: control._laserLogoWidth
            logoHeight: control._laserLogoHeight
            onPressed: control._changeToLaser()
        }
        ModeButton {
            id: plotterButton
            objectName: "switchPlotter"
            mode: "plotter"
            text: qsTr("Plotter")
            visible: !!control.hasCNC
            width: 90
            logo: Constants.switchModelCNCImg
            currentLogo: Constants.switchModelCNCImg_H
            logoWidth: 32
            logoHeight: 13
            onPressed: control._changeToPlotter()
        }
    }
}
