// SPDX-License-Identifier: MIT
// The destination choice after a slice or a saved job. The dialog stays
// hidden; its drawn content is lent to the frame.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: frame
    width: choice.width
    height: choice.height
    ComLaserPrinterSelectDlg {
        id: choice
        Component.onCompleted: {
            var kids = []
            for (var i = 0; i < contentItem.children.length; ++i)
                kids.push(contentItem.children[i])
            kids.forEach(function(k) { k.parent = frame })
        }
    }
}
