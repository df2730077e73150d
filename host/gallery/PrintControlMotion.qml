// SPDX-License-Identifier: MIT
// PrintControlMotion: fan off, positions reported, 1 mm step (X- disabled
// at X 0.50); beside it a reverse-Z printer at Z 0 with the fan on.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    width: row.width + 20
    height: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 30
        PrintControlMotion {
            deviceId: "PV1"
            step: 1
            Component.onCompleted: refreshPositions("X:0.5 Y:23 Z:5")
        }
        PrintControlMotion {
            deviceId: "PV2"
            printerName: "Plyvo Cube K1"
            curFanSwitch: 1
            Component.onCompleted: refreshPositions("X:112 Y:23 Z:0")
        }
    }
}
