// SPDX-License-Identifier: MIT
// BasicDialogTextField: value with unit, hovered look, placeholder, signed
// value, rounded owner colours, disabled.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        BasicDialogTextField { width: 160; height: 28; accessibleName: qsTr("Layer height"); text: "0.2"; unitChar: "mm" }
        BasicDialogTextField { width: 160; height: 28; accessibleName: qsTr("Print speed"); text: "45"; unitChar: "mm/s"; itemBorderColor: "lightblue" }
        BasicDialogTextField { width: 160; height: 28; placeholderText: qsTr("Printer name"); limitEnable: false }
        BasicDialogTextField { width: 160; height: 28; accessibleName: qsTr("Z offset"); text: "-12.5"; onlyPositiveNum: false; unitChar: "°" }
        BasicDialogTextField { width: 160; height: 28; accessibleName: qsTr("Wall line count"); text: "3"; radius: 6; borderW: 2
                               defaultBackgroundColor: "#2b2b2b"; itemBorderColor: "#1E9BE2" }
        BasicDialogTextField { width: 160; height: 28; accessibleName: qsTr("Infill density"); text: "100"; unitChar: "%"; enabled: false }
    }
}
