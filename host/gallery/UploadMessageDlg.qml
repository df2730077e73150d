// SPDX-License-Identifier: MIT
// The message box with one, two and three buttons, its three pictures and a
// message quoting a printer name, side by side. The boxes stay hidden; their
// drawn content is lent to the frames below.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Column {
    id: sheet
    padding: 10
    spacing: 10

    Repeater {
        model: [
            { msg: "The file does not exist or the path has changed, the file cannot be accessed!", type: 1,
              cancel: false, ignore: false },
            { msg: "Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?", type: 0,
              cancel: true, ignore: false },
            { msg: "Save Project Before Exiting?", type: 2, cancel: true, ignore: true,
              ok: "Save", ignoreText: "Exit" },
            { msg: "Printer \"<b>Bench-01</b>\" refused the file.", type: 1, cancel: true, ignore: false }
        ]
        delegate: Item {
            id: frame
            width: 500
            height: 160
            UploadMessageDlg {
                id: box
                msgText: modelData.msg
                messageType: modelData.type
                cancelBtnVisible: modelData.cancel
                ignoreBtnVisible: modelData.ignore
                okBtnText: modelData.ok || qsTr("Ok")
                ignoreBtnText: modelData.ignoreText || qsTr("Ignore")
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
