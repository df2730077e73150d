// SPDX-License-Identifier: MIT
// The right-hand panel of model preparation: the model list, the profiles of
// the current printer with their actions, and "Start Slice". It owns the
// dialogs of those actions (created hidden, never destroyed) and turns what
// happens in them into its signals and calls on the two host controllers.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    id: control

    property var loadercontrol: null
    property var slicercontrol: null
    property alias enableSlice: sliceButton.enabled
    property alias managerFdmvisable: managerPrinter.managerFdmvisable
    property alias currentPrinterText: managerPrinter.currentCmbText
    property alias currentPrinterIndex: managerPrinter.currentCmbIndex

    readonly property alias selectMachine: selectMachine
    readonly property alias modelList: modelList
    readonly property alias selectProfile: selectProfile
    readonly property alias sliceButton: sliceButton
    readonly property alias addPrinterDlg: addPrinterDlg
    readonly property alias managerPrinter: managerPrinter
    readonly property alias editProfile: editProfile
    readonly property alias addEditProfile: addEditProfile
    readonly property alias existsMessage: existsMessage
    readonly property alias deleteMessage: deleteMessage
    readonly property alias outOfRangeMessage: outOfRangeMessage
    readonly property alias uploadModelDlg: uploadModelDlg

    signal machineAdded(string machineName)
    signal machineDelete(string machineName)
    signal editProfiled()
    signal editAddProfiled()
    signal editProfiledchange(string key, string value)
    signal resetbtn()
    signal saveProfilebtn()
    signal deleteProfilebtn()
    signal managerMachine()
    signal resetManagerConfig()
    signal saveManagerConfig()
    signal saveExtruderConfig(int nextruder)
    signal addNewPrinter(string newprinter)
    signal managerMachineChange(string name)
    signal sigMangerPrinterClicked()
    signal sigEditProfileClicked()
    signal sigAddProfileClicked()

    // ---- functions for the host ---------------------------------------------

    function showWizards() {
        addPrinterDlg.cmbCount = selectMachine.cmbCount
        addPrinterDlg.show()
    }

    function showEdit() {
        sigEditProfileClicked()
        updateProfileModel()
        editProfile.show()
    }

    function updateProfileModel() {
        editProfiled()
        SettingJson.initSettingData()
        editProfile.resetValue()
    }

    function updateProfileLanguage() {
        editProfile.updateLanguage()
    }

    function showAddEdit() {
        sigAddProfileClicked()
        addEditProfile.show()
        editAddProfiled()
    }

    function showManagerMachine() {
        // The manager lists the panel's printers again (showManagerMachine2
        // may have given it another list), then takes the current one.
        managerPrinter.cmbModel = Qt.binding(function () { return selectMachine.model })
        managerPrinter.currentCmbIndex = selectMachine.currentCmbIndex
        managerMachine()
        managerPrinter.show()
    }

    function showManagerMachine2(index, model) {
        managerPrinter.cmbModel = model
        managerPrinter.currentCmbIndex = index
        managerMachine()
        managerPrinter.show()
    }

    function showWarring() {
        existsMessage.show()
    }

    function enableSliceBtn() {
        sliceButton.enabled = true
    }

    function uploadModelDlgCombobox(data, isLocalFile) {
        uploadModelDlg.insertListModeData(data, isLocalFile)
        uploadModelDlg.show()
    }

    function uploadModelBtnClick(type) {
        if (type === "modelUpload")
            slicercontrol.uploadModelBtnClick()
        else if (type === "modelLocalFileUpload")
            slicercontrol.uploadModelLocalFileBtnClick()
    }

    function updateUploadProgressValue(value) {
        uploadModelDlg.progressValue = value
    }

    function uploadModelSuccess() {
        uploadModelDlg.uploadModelSuccess()
    }

    function initAdvanceParam() {
        editProfile.initEditProfileByFilter()
    }

    function sliceClickFromSupport() {
        _slice()
    }

    // ---- slicing and deletion -----------------------------------------------

    function _slice() {
        if (slicercontrol.outPlatform()) {
            outOfRangeMessage.show()
            return
        }
        SettingJson.updateGlobalSettingValue()
        var n = slicercontrol.sliceMainOp("detectFDMsupports")
        sliceButton.enabled = false
        if (n > 0) {
            slicercontrol.sliceMainOp("slice")
        } else {
            slicercontrol.sliceMainOp("setBottomForDLP")
            slicercontrol.sliceMainOp("slice")
        }
    }

    // The deletion the confirmation window stands for.
    property var _deleteReceiver: null
    property var _deleteItems: null
    property string _deleteKind: ""

    function _runDeletion(kind, items) {
        if (kind === "deleteSelectModel") {
            loadercontrol.remove(items)
        } else if (kind === "deleteSelectProfile") {
            deleteProfilebtn()
        } else if (kind === "deleteSelectMachine") {
            machineDelete(items)
            managerPrinter.close()
        }
    }

    function deletion(kind, items) {
        if (!loadercontrol.isPopPage()) {
            _runDeletion(kind, items)
            return
        }
        var texts = {
            "deleteSelectModel": qsTr("Do you Want to Delete SelectModel?"),
            "deleteSelectProfile": qsTr("Are you sure to delete this configuration profile?"),
            "deleteSelectMachine": qsTr("Are you sure to delete this printer?")
        }
        _deleteReceiver = loadercontrol
        _deleteItems = items
        _deleteKind = kind
        deleteMessage.isInfo = false
        deleteMessage.showDoubleBtn()
        deleteMessage.showCheckBox(true)
        deleteMessage.checkedFlag = false
        deleteMessage.messageText = texts[kind]
        deleteMessage.show()
    }

    anchors.fill: parent
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.rightPanelRectBgBorderColor
    radius: 0

    Grid {
        x: 10
        y: 10
        width: control.width - 20
        columns: 1
        rows: 8
        spacing: 18

        SelectPrinter {
            id: selectMachine
            objectName: "selectMachine"
            title: qsTr("Printer")
            width: parent.width
            height: 100
            visible: false
            font.pixelSize: Constants.panelLargeFontPixelSize
            font.family: Constants.panelFontFamily
            onAddPrinter: control.showWizards()
            onManagerPrinter: {
                control.sigMangerPrinterClicked()
                control.showManagerMachine()
            }
        }

        ModelList {
            id: modelList
            objectName: "selectModel"
            title: qsTr("Model")
            width: parent.width
            height: 230
            font.pixelSize: Constants.panelLargeFontPixelSize
            font.family: Constants.panelFontFamily
            onAddModel: control.loadercontrol.add()
            onUploadModel: control.slicercontrol.uploadModelBtnClick()
            onUploadModelLocalFile: control.slicercontrol.uploadModelLocalFileBtnClick()
            onDelModels: control.deletion("deleteSelectModel", indexs)
            onSelectModels: control.loadercontrol.selects(indexs)
            onCenterAndLayout: control.loadercontrol.layoutAll()
            onLabelShow: {
                sliceButton.enabled = !bLabel
                selectProfile.supportBtnEnable = !bLabel
            }
        }

        SplitLine { width: parent.width }

        SelectPrinterModel {
            id: selectProfile
            objectName: "selectProfile"
            title: qsTr("Profile")
            width: parent.width
            height: 260
            model: typeof objModel !== "undefined" ? objModel : null
            font.pixelSize: Constants.panelLargeFontPixelSize
            font.family: Constants.panelFontFamily
            Component.onCompleted: {
                sigeditProfile.connect(control.showEdit)
                sigprofileModelChanged.connect(control.updateProfileModel)
                sigaddeditProfile.connect(control.showAddEdit)
            }
            onSigeditDelete: control.deletion("deleteSelectProfile", null)
            onSiggotoSupportTab: control.loadercontrol.gotoSupportTab()
        }

        SplitLine { width: parent.width }

        Item {
            width: parent.width
            height: 40
            SliceExecute {
                id: sliceButton
                objectName: "sliceButton"
                anchors.centerIn: parent
                width: control.width - 40
                height: 48
                btnRadius: 3
                text: qsTr("Start Slice")
                enabled: false
                onSigButtonClicked: control._slice()
            }
        }
    }

    component SplitLine: Rectangle {
        height: 2
        color: Constants.splitLineColor
        Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
    }

    // ---- the owned dialogs (hidden until used) ------------------------------

    AddPrinterDlg {
        id: addPrinterDlg
        objectName: "rightAddPrinterDlg"
        onAddMachine: control.machineAdded(machineName)
    }

    ManagerPrinterDlg {
        id: managerPrinter
        cmbModel: selectMachine.model
        onDelMachine: control.deletion("deleteSelectMachine", machineName)
        onValuechanged: control.editProfiledchange(key, value)
        onSaveConfig: control.saveManagerConfig()
        onSaveExtruder: control.saveExtruderConfig(nextruder)
        onResetConfig: control.resetManagerConfig()
        onAddNewPrinterConfig: control.addNewPrinter(str)
        onMachineChange: control.managerMachineChange(name)
    }

    EditProfile {
        id: editProfile
        objectName: "editprofileobj"
        onValchanged: control.editProfiledchange(key, value)
        onReseted: {
            control.resetbtn()
            SettingJson.initSettingData()
        }
        onSaveProfile: control.saveProfilebtn()
    }

    AddEditProfile {
        id: addEditProfile
        objectName: "addeditprofileobj"
        onOpenEditMenu: {
            hide()
            control.editProfiled()
            editProfile.show()
            SettingJson.initSettingData()
            editProfile.resetValue()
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

    BasicMessageDialog {
        id: deleteMessage
        objectName: "deleteMessage"
        width: 480
        onAccept: {
            var receiver = control._deleteReceiver
            if (!receiver)
                return
            control._runDeletion(control._deleteKind, control._deleteItems)
            if (checkedFlag)
                receiver.writeReg(false)
            control._deleteReceiver = null
        }
        onCancel: {
            control._deleteReceiver = null
            close()
        }
    }

    UploadMessageDlg {
        id: outOfRangeMessage
        objectName: "outOfRangeMessage"
        messageType: 0
        cancelBtnVisible: false
        msgText: qsTr("Model out of range, please put 'red' model in the printer!")
        onSigOkButtonClicked: hide()
    }

    UploadModelDlg {
        id: uploadModelDlg
        objectName: "uploadModelDlg"
        onModelUpload: control.slicercontrol.uploadModelToAliyun(categoryId, groupName, groupDesc, isShare,
                                                                  isOriginal, modelType, license, isCombine)
        onViewMyModel: {
            control.slicercontrol.viewMyModel("mymodel")
            hide()
        }
    }
}
