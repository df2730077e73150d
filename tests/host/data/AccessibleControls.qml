// SPDX-License-Identifier: MIT
// Controls of the module with the names their owners give them.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second
import "qrc:/PlyvoUI/qml" as Parts

Column {
    width: 400
    spacing: 6

    BasicDialogButton {
        objectName: "captioned"
        width: 120
        height: 30
        text: "Slice"
        strTooptip: "Slice the plate"
    }
    CusSkinButton_Image {
        objectName: "pictured"
        tipText: "Delete model"
    }
    Parts.TitleBarBtn {
        objectName: "owned"
        accessibleName: "Close the panel"
    }
    Second.BasicTextField {
        objectName: "placeheld"
        width: 200
        placeholderText: "Search models"
    }
    BasicCombobox {
        objectName: "combo"
        accessibleName: "Quality"
        strToolTip: "The print quality"
        model: ["high", "low"]
    }
    StyleCheckBox {
        objectName: "styleCheck"
        text: "Generate support"
        checked: true
    }
    BasicRadioButton {
        objectName: "radio"
        text: "Tree support"
    }
    StyledSlider {
        objectName: "slider"
        width: 200
        accessibleName: "Fan speed"
        realTo: 100
        valueText: 40
    }
    LeftToolSpinBox {
        objectName: "spin"
        accessibleName: "Layer height"
        realValue: 0.2
        realTo: 10
    }
}
