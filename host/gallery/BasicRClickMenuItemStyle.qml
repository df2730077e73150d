// SPDX-License-Identifier: MIT
// Context-menu entries: plain, with a separator, checkable unchecked and
// checked (the square green mark), hovered look, disabled.
import QtQuick 2.15
import "qrc:/PlyvoUI/qml"

Rectangle {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    color: "white"
    Column {
        id: column
        x: 10; y: 10
        BasicRClickMenuItemStyle { width: 240; text: "Copy" }
        BasicRClickMenuItemStyle { width: 240; text: "Delete"; separatorVisible: true }
        BasicRClickMenuItemStyle { width: 240; text: "Wireframe"; checkable: true }
        BasicRClickMenuItemStyle { width: 240; text: "Shadows"; checkable: true; checked: true }
        BasicRClickMenuItemStyle { width: 240; text: "Hovered look"; buttonColor: "#74C9FF" }
        BasicRClickMenuItemStyle { width: 240; text: "Merge Models"; enabled: false }
    }
}
