// SPDX-License-Identifier: MIT
// FDMPreviewPanel: the panel with its footer bar placed in the view left of
// it, without a slice.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: main
    implicitWidth: 1300
    implicitHeight: 760
    color: Constants.dialogContentBgColor
    Item {
        x: parent.width - 280
        width: 280
        height: parent.height
        FDMPreviewPanel { fdmMainObj: main }
    }
}
