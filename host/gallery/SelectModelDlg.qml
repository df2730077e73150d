// SPDX-License-Identifier: MIT
// SelectModelDlg: the notice of a tool with nothing selected.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    implicitWidth: 282
    implicitHeight: 172
    SelectModelDlg { x: 10; y: 10 }
}
