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
    // The name screen readers speak; by default the move the picture shows.
    property string accessibleName: ""
    readonly property var _moveNames: ({
        printMoveAxisXUp: QT_TR_NOOP("Move X+"), printMoveAxisXDown: QT_TR_NOOP("Move X-"),
        printMoveAxisYUp: QT_TR_NOOP("Move Y+"), printMoveAxisYDown: QT_TR_NOOP("Move Y-"),
        printMoveAxisZUp: QT_TR_NOOP("Move Z+"), printMoveAxisZDown: QT_TR_NOOP("Move Z-"),
        printMoveAxisZero: QT_TR_NOOP("Home")
    })

    Accessible.name: ControlStyle.accessibleName(accessibleName, qsTr(_moveNames[family] || ""), "", "")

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
