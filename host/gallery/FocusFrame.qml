// SPDX-License-Identifier: MIT
// The keyboard focus frame on a few controls, as Tab leaves it on each of
// them (a control shows it only while it has the keyboard focus; here all
// frames are shown at once): a dialog button, a text field, a combo box, a
// check box, a radio button, a spin box and a picture button.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder
import "qrc:/PlyvoUI/secondqml" as Second

Rectangle {
    id: fixture
    implicitWidth: grid.width + 32
    implicitHeight: grid.height + 32
    color: Constants.dialogContentBgColor

    function showFrames(item) {
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.objectName === "focusFrame")
                child.shown = true
            else
                showFrames(child)
        }
    }

    Grid {
        id: grid
        x: 16
        y: 16
        columns: 4
        spacing: 18
        verticalItemAlignment: Grid.AlignVCenter

        BasicDialogButton {
            width: 110
            height: 30
            text: "Slice"
            btnRadius: 3
        }
        Second.BasicTextField {
            width: 120
            height: 28
            text: "0.20"
            unitChar: "mm"
            accessibleName: "Layer height"
        }
        BasicCombobox {
            width: 150
            model: ["high", "middle", "low"]
        }
        Second.CusSkinButton_Image {
            width: 28
            height: 28
            btnImgUrl: "qrc:/UI/images/skin_gray.png"
            tipText: "Theme"
        }
        StyleCheckBox {
            text: "Generate support"
            checked: true
        }
        Folder.BasicRadioButton {
            text: "Tree support"
            checked: true
        }
        LeftToolSpinBox {
            width: 120
            realValue: 12.5
            accessibleName: "Position X"
        }
    }

    Component.onCompleted: showFrames(grid)
}
