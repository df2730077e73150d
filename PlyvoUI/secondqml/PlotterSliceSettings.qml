// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0

// The working parameters of a plotter job, each written back as a whole
// number.
Item {
    id: part

    property var settingsModel: null

    width: 262
    implicitHeight: 200

    Column {
        spacing: 5
        Text {
            width: 100
            height: 30
            text: qsTr("Slice Settings")
            verticalAlignment: Text.AlignVCenter
            font.family: "Microsoft YaHei UI"
            font.pixelSize: 16
            font.bold: true
            color: Constants.textColor
        }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterTotalNum"; label: qsTr("Run Count"); labelWidth: 90; spacing: 25; visible: false }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterPowerRate"; label: qsTr("Power Rate"); unit: "%"; labelWidth: 90; spacing: 25 }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterSpeedRate"; label: qsTr("Speed Rate"); unit: "%"; labelWidth: 90; spacing: 25 }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterJogSpeed"; label: qsTr("Travel Speed"); unit: "mm/min"; labelWidth: 90; spacing: 25 }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterWorkSpeed"; label: qsTr("Work Speed"); unit: "mm/min"; labelWidth: 90; spacing: 25 }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterWorkDepth"; label: qsTr("Work Depth"); unit: "mm"; labelWidth: 90; spacing: 25 }
        CanvasParamRow { settingsModel: part.settingsModel; key: "plotterTravelHeight"; label: qsTr("Travel Height"); unit: "mm"; labelWidth: 90; spacing: 25 }
    }
}
