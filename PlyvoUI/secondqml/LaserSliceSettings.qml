// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// The generate button of a laser job, as a part of its own.
Item {
    id: control

    signal genLaserGcode()

    width: 262
    implicitHeight: 80

    BasicButton {
        objectName: "generateButton"
        y: 10
        width: 230
        height: 40
        text: qsTr("Generate GCode")
        btnTextColor: "#FFFFFF"
        defaultBtnBgColor: "#1E9BE2"
        hoveredBtnBgColor: "#1EB6E2"
        btnRadius: 3
        btnBorderW: 0
        pixSize: Constants.panelLargeFontPixelSize
        fontFamily: Constants.panelFontFamily
        onSigButtonClicked: control.genLaserGcode()
    }
}
