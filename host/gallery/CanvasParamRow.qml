// SPDX-License-Identifier: MIT
// CanvasParamRow: working parameters of a laser job, read from a settings object.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    QtObject {
        id: settings
        property int workSpeed: 1200
        property int power: 80
        signal valueChanged(string key)
    }
    Column {
        id: column
        x: 10; y: 10
        spacing: 6
        CanvasParamRow { settingsModel: settings; key: "workSpeed"; label: qsTr("Work speed"); unit: "mm/min" }
        CanvasParamRow { settingsModel: settings; key: "power"; label: qsTr("Laser power"); unit: "%" }
    }
}
