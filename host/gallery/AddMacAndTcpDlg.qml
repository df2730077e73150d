// SPDX-License-Identifier: MIT
// The add dialog as the printer table uses it: complete, and with the name
// missing (its warning shows). The dialogs stay hidden; their drawn content
// is lent to the frames.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Row {
    padding: 10
    spacing: 10
    Repeater {
        model: ["Desk printer", ""]
        delegate: Item {
            id: frame
            width: 300
            height: 260
            AddMacAndTcpDlg {
                width: 300
                height: 260
                myName: modelData
                Component.onCompleted: {
                    var kids = []
                    for (var i = 0; i < contentItem.children.length; ++i)
                        kids.push(contentItem.children[i])
                    kids.forEach(function(k) { k.parent = frame })
                }
            }
        }
    }
}
