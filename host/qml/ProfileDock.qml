import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The profile part of the right-hand panel, kept by the host while the
// bundle has no RightInfoPanel: the current profile, the profile list and
// the profile dialogs. The dialogs are created hidden with the dock and live
// as long as it; everything they report goes to the host's receiver under
// the panel's signal names (editProfiledchange, resetbtn, saveProfilebtn ...).
Rectangle {
    id: dock
    objectName: "profileDock"

    // The host's receiver of the dialogs' reports and its profile list.
    property var receiver: hostReceiver
    property var profiles: objModel
    // The advanced editor is built this long after the dock appears (in the
    // window's idle time), or at the first opening of the editor if sooner.
    property int advancedBuildDelay: 1500
    property bool advancedRequested: false

    readonly property alias editor: editProfile
    readonly property alias newProfileDialog: addEditProfile
    readonly property alias existsMessage: existsMessage

    width: 260
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.rightPanelRectBgBorderColor

    // ---- what the right-hand panel does ---------------------------------

    function initAdvanceParam() {
        advancedRequested = true
        editProfile.initEditProfileByFilter()
    }

    function updateProfileModel() {
        receiver.editProfiled()
        editProfile.profileName = profiles.currentName
        SettingJson.initSettingData()
        editProfile.resetValue()
    }

    function showEdit() {
        if (!advancedRequested)
            initAdvanceParam()
        updateProfileModel()
        editProfile.show()
        editProfile.requestActivate()
    }

    function showAddEdit() {
        addEditProfile.model = receiver.profilePrinterNames()
        addEditProfile.currentIndex = 0
        addEditProfile.modelmaterial = receiver.materialNames()
        addEditProfile.modelmaterialIndex = 0
        var names = receiver.profileNames()
        addEditProfile.modelprofile = names
        addEditProfile.modelprofileIndex = Math.max(0, names.indexOf(profiles.currentName))
        addEditProfile.show()
        addEditProfile.requestActivate()
        receiver.editAddProfiled()
    }

    function selectProfile(index) {
        profiles.setSelectIndex(index)
        updateProfileModel()
    }

    Timer {
        interval: Math.max(0, dock.advancedBuildDelay)
        running: dock.advancedBuildDelay >= 0
        onTriggered: if (!dock.advancedRequested) dock.initAdvanceParam()
    }

    // ---- the dialogs ----------------------------------------------------

    EditProfile {
        id: editProfile
        onValchanged: dock.receiver.editProfiledchange(key, value)
        onReseted: {
            dock.receiver.resetbtn()
            SettingJson.initSettingData()
        }
        onSaveProfile: dock.receiver.saveProfilebtn()
    }

    AddEditProfile {
        id: addEditProfile
        onPrinterchanged: dock.receiver.printerchanged(currenttext)
        onConfirmNewName: qmlFunction(dock.receiver.confirmNewName(newName))
        onSaveProfile: dock.receiver.saveNewProfile(newProfile, printer, material, oldProfile)
        onOpenEditMenu: {
            hide()
            dock.updateProfileModel()
            editProfile.show()
            editProfile.requestActivate()
        }
        onOpenWarring: existsMessage.show()
    }

    BasicDialog {
        id: existsMessage
        objectName: "profileExistsMessage"
        width: 400
        height: 200
        titleHeight: 30
        title: qsTr("Message")

        Text {
            anchors.centerIn: parent
            text: qsTr("The profile already exists! please enter again.")
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
            color: Constants.textColor
        }
    }

    // ---- the panel ------------------------------------------------------

    Column {
        x: 10
        y: 10
        width: dock.width - 20
        spacing: 10

        Text {
            text: qsTr("Profile")
            color: Constants.textColor
            font.family: Constants.panelFontFamily
            font.pixelSize: Constants.panelLargeFontPixelSize
            font.bold: true
        }

        Text {
            objectName: "currentProfileText"
            width: parent.width
            elide: Text.ElideRight
            text: qsTr("Current: %1").arg(editProfile.findTranslate(dock.profiles.currentName))
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        Rectangle {
            width: parent.width
            // Rows of 28 px, 2 px apart, inside a 2 px margin.
            height: Math.min(Math.max(1, profileList.count) * 30 + 2, 200)
            color: Constants.treeBackgroundColor
            border.width: 1
            border.color: Constants.rectBorderColor

            ListView {
                id: profileList
                objectName: "profileList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                spacing: 2
                model: dock.profiles
                delegate: Rectangle {
                    readonly property bool selected: index === dock.profiles.currentIndex
                    objectName: "profileRow_" + modelDataName
                    width: profileList.width
                    height: 28
                    color: selected || rowMouse.containsMouse ? Constants.treeItemColor_pressed : Constants.treeItemColor

                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 80
                        elide: Text.ElideRight
                        text: editProfile.findTranslate(modelDataName)
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 12
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: Number(modelDataLayer).toFixed(2) + "mm"
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 12
                    }
                    MouseArea {
                        id: rowMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: dock.selectProfile(index)
                        onDoubleClicked: dock.showEdit()
                    }
                }
            }
        }

        Row {
            spacing: 10
            BasicButton {
                objectName: "editProfileButton"
                width: (dock.width - 30) / 2
                height: 28
                btnRadius: 3
                text: qsTr("Edit profile")
                onSigButtonClicked: dock.showEdit()
            }
            BasicButton {
                objectName: "newProfileButton"
                width: (dock.width - 30) / 2
                height: 28
                btnRadius: 3
                text: qsTr("New profile")
                onSigButtonClicked: dock.showAddEdit()
            }
        }

        // Model upload, until the right-hand panel holds it.
        CloudUpload { width: parent.width }
    }
}
