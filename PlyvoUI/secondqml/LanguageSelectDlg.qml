// SPDX-License-Identifier: MIT
// The first-start language choice. The button speaks the chosen language.
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property alias currentIndex: languageBox.currentIndex

    signal sigOkButtonClicked(var languageIndex)

    width: 500
    height: 160
    titleHeight: 30
    title: qsTr("请选择语言种类：（Please select the language:）")
    btnVisible: false

    BasicCombobox {
        id: languageBox
        objectName: "languageBox"
        y: 60
        width: 420
        height: 30
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 14
        showCount: 3
        backgroundTheme: Constants.dialogItemRectBgColor
        model: [qsTr("English"), qsTr("简体中文"), qsTr("繁體中文")]
        currentIndex: 0
    }

    BasicButton {
        objectName: "languageNextButton"
        anchors.top: languageBox.bottom
        anchors.topMargin: 15
        anchors.horizontalCenter: parent.horizontalCenter
        width: 125
        height: 30
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
        text: languageBox.currentIndex === 0 ? "Next" : "下一步"
        onSigButtonClicked: control.sigOkButtonClicked(languageBox.currentIndex)
    }
}
