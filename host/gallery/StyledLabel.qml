// SPDX-License-Identifier: MIT
// StyledLabel: plain, framed with background, disabled, elided.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 12
        StyledLabel { text: qsTr("Layer height") }
        StyledLabel { text: qsTr("Framed"); padding: 4; borderColor: Constants.rectBorderColor
                      bgColor: Constants.itemBackgroundColor; strToolTip: qsTr("A tip") }
        StyledLabel { text: qsTr("Disabled"); enabled: false }
        StyledLabel { width: 70; elide: Text.ElideRight; text: qsTr("An elided long label") }
    }
}
