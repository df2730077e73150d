// SPDX-License-Identifier: MIT
// StructureColorPanel: initial rows, and after "All" was switched off.
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    spacing: 10
    padding: 10
    StructureColorPanel { width: 190; height: 300 }
    StructureColorPanel {
        width: 190; height: 300
        Component.onCompleted: findAll(this).checked = false
        function findAll(item) {
            for (var i = 0; i < item.children.length; ++i)
                if (item.children[i].objectName === "allCheckBox")
                    return item.children[i]
            return null
        }
    }
}
