// SPDX-License-Identifier: MIT
// The upload dialog's three steps: the name, the progress at 37 % and the
// success panel. The dialogs stay hidden; their drawn content is lent to the
// frames below.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Column {
    padding: 10
    spacing: 10

    Repeater {
        model: [1, 2, 3]
        delegate: Item {
            id: frame
            width: dialog.width
            height: dialog.height
            UploadGCodeDlg {
                id: dialog
                Component.onCompleted: {
                    setFileName("Benchy_0.2mm_PLA_1h12m.gcode")
                    if (modelData >= 2) {
                        _upload()
                        progressValue = 37
                    }
                    if (modelData === 3)
                        uploadGcodeSuccess(JSON.stringify({ code: 0, result: { list: [{ id: "g-1" }] } }))
                    var kids = []
                    for (var i = 0; i < contentItem.children.length; ++i)
                        kids.push(contentItem.children[i])
                    kids.forEach(function(k) { k.parent = frame })
                }
            }
        }
    }
}
