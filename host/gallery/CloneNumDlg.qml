// SPDX-License-Identifier: MIT
// CloneNumDlg as opened from Edit > Clone Model.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

CloneNumDlg {
    visible: true
}
