// SPDX-License-Identifier: MIT
// InfoPanelMini with one and with three invalid models.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 420
    implicitHeight: 80
    Row {
        x: 10; y: 10
        spacing: 40
        InfoPanelMini { errorModel: 1 }
        InfoPanelMini { errorModel: 3 }
    }
}
