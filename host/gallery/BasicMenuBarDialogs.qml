// SPDX-License-Identifier: MIT
// The title bar's "Not logged in" question, as a cloud action shows it.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

UploadMessageDlg {
    visible: true
    messageType: 0
    msgText: qsTr("Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?")
}
