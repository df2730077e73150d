// SPDX-License-Identifier: MIT
// A button of the jog pad: the theme's picture family `family` (normal,
// hovered "_H", pressed "_C"); disabled, it shows its normal picture.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml/ControlStyle.js" as ControlStyle

Button {
    id: control
    property string family: ""

    width: 45
    height: 45
    padding: 0
    hoverEnabled: true
    background: Image {
        source: control.family === "" ? ""
              : Constants[ControlStyle.statePicture(control.enabled, control.pressed, control.hovered,
                                                    control.family + "Img", control.family + "_HImg",
                                                    control.family + "_CImg", control.family + "Img")]
        opacity: ControlStyle.enabledOpacity(control.enabled)
    }
    contentItem: Item {}
}
