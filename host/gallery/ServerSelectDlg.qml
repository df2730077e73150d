// SPDX-License-Identifier: MIT
// The region dialog with "International" chosen.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

ServerSelectDlg {
    Component.onCompleted: setServerType(1)
}
