// SPDX-License-Identifier: MIT
// FDMFooterPanel: stopped on the top layer, running in "Each floor" mode with
// "Only Show" checked.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Column {
        id: column
        x: 10; y: 10
        spacing: 10
        FDMFooterPanel {
            layerMax: 119
            currentLayer: 119
            stepMax: 348
            currentStep: 348
        }
        FDMFooterPanel {
            layerMax: 119
            stepMax: 348
            isStart: true
            speed: 120
            Component.onCompleted: {
                currentLayer = 57
                currentStep = 120
                modeBox.currentIndex = 1
                onlyLayerBox.realValue = 12
                onlyShowCheck = true
            }
        }
    }
}
