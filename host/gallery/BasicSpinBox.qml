// SPDX-License-Identifier: MIT
// BasicSpinBox: the standard integer spin box, normal and disabled.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

Item {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    Row {
        id: row
        x: 10; y: 10
        spacing: 10
        BasicSpinBox { value: 5; accessibleName: "Copies" }
        BasicSpinBox { value: 5; enabled: false }
    }
}
