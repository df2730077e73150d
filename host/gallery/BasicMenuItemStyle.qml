// SPDX-License-Identifier: MIT
// Menu entries: normal, with separator, checked, sub-menu arrow, disabled;
// context entries: checkable unchecked and checked.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/PlyvoUI/qml" as Folder

Item {
    implicitWidth: column.width + 20
    implicitHeight: column.height + 20
    Menu { id: dummySub; title: "Recent files" }
    Column {
        id: column
        x: 10; y: 10
        Folder.BasicMenuItemStyle { width: 240; text: "Open project" }
        Folder.BasicMenuItemStyle { width: 240; text: "Save project"; separatorVisible: true }
        Folder.BasicMenuItemStyle { width: 240; text: "Show support"; checkable: true; checked: true }
        Folder.BasicMenuItemStyle { width: 240; text: "Hovered look"; buttonColor: "#74C9FF" }
        Folder.BasicMenuItemStyle { width: 240; text: "Disabled entry"; enabled: false }
        Folder.BasicRClickMenuItemStyle { width: 240; text: "Show wireframe"; checkable: true }
        Folder.BasicRClickMenuItemStyle { width: 240; text: "Show shadow"; checkable: true; checked: true }
    }
}
