// SPDX-License-Identifier: MIT
// Check boxes and radio buttons: unchecked, checked, disabled.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        StyleCheckBox { text: qsTr("Unchecked") }
        StyleCheckBox { text: qsTr("Checked"); checked: true }
        StyleCheckBox { text: qsTr("Disabled"); checked: true; enabled: false }
        BasicRadioButton { text: qsTr("Unchecked") }
        BasicRadioButton { text: qsTr("Checked"); checked: true }
        BasicRadioButton { text: qsTr("Disabled"); enabled: false }
        CustomCheckBox {}
        CustomRadioButton {}
        CustomCheckBox { enabled: false; checked: false }
    }
}
