// SPDX-License-Identifier: MIT
// Not a fixture of its own: lays the content of a dialog window into the
// picture of a fixture, so one picture shows a dialog in several states.
// The dialog stays hidden; its content is moved into this frame.
import QtQuick 2.15
import PlyvoUI 1.0

Column {
    id: sheet
    property var dialog: null
    property string caption: ""
    spacing: 4

    // An item of the dialog by object name.
    function part(name) {
        return dialog ? walk(frame.children.length > 0 ? frame : dialog.contentItem, name) : null
    }
    function walk(node, name) {
        if (!node)
            return null
        if (node.objectName === name)
            return node
        var kids = node.children
        for (var i = 0; i < kids.length; ++i) {
            var found = walk(kids[i], name)
            if (found)
                return found
        }
        return null
    }

    Text {
        text: sheet.caption
        visible: text !== ""
        color: "white"
        font.pixelSize: 12
    }
    Item {
        id: frame
        width: sheet.dialog ? sheet.dialog.width : 0
        height: sheet.dialog ? sheet.dialog.height : 0
    }
    onDialogChanged: {
        if (!dialog)
            return
        var content = dialog.contentItem
        content.parent = frame
        content.x = 0
        content.y = 0
        content.width = Qt.binding(function () { return frame.width })
        content.height = Qt.binding(function () { return frame.height })
    }
}
