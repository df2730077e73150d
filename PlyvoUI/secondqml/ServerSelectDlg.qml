// SPDX-License-Identifier: MIT
// The service region, chosen once during the first-run set-up: "Next" hands
// the region on, "Back" returns to the language choice.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control
    objectName: "ServerSelectDlg"

    property int serverTypeSelect: 0

    signal sigOkButtonClicked(var serverIndex)
    signal sigBackButtonClicked()

    width: 500
    height: 160
    titleHeight: 30
    title: qsTr("Server Setting")
    btnVisible: false

    function setServerType(idx) {
        serverTypeSelect = idx === 0 ? 0 : 1
        serverBox.currentIndex = serverTypeSelect
    }

    onVisibleChanged: if (visible) serverBox.currentIndex = serverTypeSelect === 0 ? 0 : 1

    component FooterButton: BasicButton {
        width: 125
        height: 30
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }

    BasicCombobox {
        id: serverBox
        objectName: "serverBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 420
        height: 30
        cmbHeight: 30
        showCount: 2
        contentFontPixelsize: 14
        backgroundTheme: Constants.dialogItemRectBgColor
        model: [qsTr("China"), qsTr("International")]
        onCurrentIndexChanged: if (currentIndex >= 0) control.serverTypeSelect = currentIndex
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: serverBox.y + serverBox.height + 15
        spacing: 20
        FooterButton {
            objectName: "backButton"
            text: qsTr("Back")
            onSigButtonClicked: control.sigBackButtonClicked()
        }
        FooterButton {
            objectName: "nextButton"
            text: qsTr("Next")
            onSigButtonClicked: control.sigOkButtonClicked(serverBox.currentIndex)
        }
    }
}
