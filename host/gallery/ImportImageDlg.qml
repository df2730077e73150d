// SPDX-License-Identifier: MIT
// ImportImageDlg at its start values and with the width emptied (the
// warning); the dialogs stay hidden, their content lent to the frames.
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    padding: 10
    spacing: 10
    Repeater {
        model: [false, true]
        delegate: Rectangle {
            id: frame
            width: 460
            height: 410
            color: Constants.dialogContentBgColor
            ImportImageDlg {
                Component.onCompleted: {
                    if (modelData)
                        myWidth = ""
                    var kids = []
                    for (var i = 0; i < contentItem.children.length; ++i)
                        kids.push(contentItem.children[i])
                    kids.forEach(function(k) { k.parent = frame })
                }
            }
        }
    }
}
