// SPDX-License-Identifier: MIT
// Progress bars: empty, part-way, full.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: 300
    implicitHeight: column.height + 20
    color: Constants.itemBackgroundColor
    Column {
        id: column
        x: 10; y: 10
        spacing: 12
        Folder.CusProgressBar { width: 280; from: 0; to: 100; value: 0 }
        Folder.CusProgressBar { width: 280; from: 0; to: 100; value: 37 }
        Folder.CusProgressBar { width: 280; from: 0; to: 100; value: 100 }
    }
}
