// SPDX-License-Identifier: MIT
// AllMenuDialog's close question, set up as the hub opens it on exit.
import QtQuick 2.15
import "qrc:/PlyvoUI/secondqml"

UploadMessageDlg {
    visible: true
    messageType: 1
    msgText: qsTr("Save Project Before Exiting?")
    okBtnText: qsTr("Save")
    ignoreBtnText: qsTr("Exit")
    cancelBtnText: qsTr("Cancel")
    ignoreBtnVisible: true
}
