// SPDX-License-Identifier: MIT
// The profile box of the right-hand panel: the profile list, "New Profile",
// "Support" and the edit, upload and delete buttons. The first three
// profiles can never be deleted.
import QtQuick 2.15
import PlyvoUI 1.0

BasicGroupBox {
    id: control

    property alias model: profileList.myModel
    property alias currentItemindex: profileList.currentItem
    property bool supportBtnEnable: false
    readonly property alias profileList: profileList

    signal sigeditProfile()
    signal sigaddeditProfile()
    signal sigeditDelete()
    signal sigprofileModelChanged()
    signal siggotoSupportTab()

    implicitWidth: 260
    implicitHeight: 330
    title: qsTr("Select Profile")
    visible: width > 10

    Column {
        spacing: 8
        width: control.availableWidth

        PrinterModelListView {
            id: profileList
            width: parent.width
            height: Math.max(0, control.availableHeight - 66)
            border.color: "black"
            onSigDoubleClicked: control.sigeditProfile()
            onSigModelChanged: control.sigprofileModelChanged()
        }

        Row {
            spacing: 10
            BasicButton {
                objectName: "newProfileButton"
                width: profileList.width / 2 - 5
                height: 28
                btnRadius: 3
                text: qsTr("New Profile")
                visible: control.width > 10
                onSigButtonClicked: control.sigaddeditProfile()
            }
            BasicButton {
                objectName: "supportButton"
                width: profileList.width / 2 - 5
                height: 28
                btnRadius: 3
                text: qsTr("Support")
                enabled: control.supportBtnEnable
                visible: control.width > 10
                onSigButtonClicked: control.siggotoSupportTab()
            }
        }

        Row {
            spacing: (profileList.width - 3 * 70) / 2
            Repeater {
                model: [
                    { name: "editProfileButton", icon: Constants.editProfileImg, hover: "qrc:/UI/photo/editProfile_h.png", tip: qsTr("Edit Profile") },
                    { name: "uploadProfileButton", icon: Constants.uploadModelImg, hover: "qrc:/UI/photo/upload_model_img_h.png", tip: qsTr("Upload Profile") },
                    { name: "deleteProfileButton", icon: Constants.deleteModelImg, hover: "qrc:/UI/photo/delete_model_img_h.png", tip: qsTr("Delete Profile") }
                ]
                BasicDialogButton {
                    objectName: modelData.name
                    width: 70
                    height: 28
                    btnRadius: 3
                    btnBorderW: 1
                    borderColor: Constants.rectBorderColor
                    defaultBtnBgColor: Constants.buttonColor
                    hoveredBtnBgColor: Constants.dialogBtnHoveredColor
                    pressedIconSource: hovered ? modelData.hover : modelData.icon
                    enabledIconSource: pressedIconSource
                    strTooptip: modelData.tip
                    visible: control.width > 10
                    enabled: index === 0 ? true : index === 1 ? false : profileList.currentItem > 2
                    onSigButtonClicked: {
                        if (index === 0)
                            control.sigeditProfile()
                        else if (index === 2)
                            control.sigeditDelete()
                    }
                }
            }
        }
    }
}
