import QtQuick 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import PlyvoUI 1.0

// The host's right-hand panel: RightInfoPanel on the host's controllers.
// Its reports go to the host's receiver (profiles), printers (machine keys,
// printer manager) and scene; the panel lives as long as the window and is
// only hidden in the other work modes.
HostSlot {
    id: slot
    objectName: "rightPanelHost"
    component: "RightInfoPanel"

    property var receiver: hostReceiver
    property var machines: typeof hostMachines !== "undefined" ? hostMachines : null
    // The advanced editor is built this long after the panel appears (in the
    // window's idle time), or at the first opening of the editor if sooner.
    property int advancedBuildDelay: 1500
    property bool advancedRequested: false

    readonly property var panel: item
    readonly property var editor: item ? item.editProfile : null
    readonly property var newProfileDialog: item ? item.addEditProfile : null
    readonly property var existsMessage: item ? item.existsMessage : null
    readonly property var manager: item ? item.managerPrinter : null

    // ---- what the host asks of the panel ------------------------------------

    function initAdvanceParam() {
        if (!item)
            return
        advancedRequested = true
        item.initAdvanceParam()
    }

    function selectProfile(index) {
        if (!item || index < 0)
            return
        objModel.setSelectIndex(index)
        item.selectProfile.currentItemindex = index
        item.updateProfileModel()
    }

    function showAddEdit() {
        var dlg = item.addEditProfile
        // The user's printers, the current one chosen.
        dlg.model = machines ? machines.printers : receiver.profilePrinterNames()
        dlg.currentIndex = machines ? Math.max(0, machines.currentIndex) : 0
        dlg.modelmaterial = receiver.materialNames()
        dlg.modelmaterialIndex = 0
        var names = receiver.profileNames()
        dlg.modelprofile = names
        dlg.modelprofileIndex = Math.max(0, names.indexOf(objModel.currentName))
    }

    // The manager shows the printer the host has switched to.
    function loadManagedPrinter() {
        if (!item || !machines || machines.managedName === "")
            return
        var values = machines.settings(machines.managedName)
        var fdm = item.managerPrinter.machineSettings
        for (var key in values) {
            if (key in fdm)
                fdm[key] = (key === "has_preview_img" || key === "machine_heated_bed" || key === "machine_center_is_zero")
                        ? values[key] === "true" : values[key]
        }
    }

    function showPrinterManager() {
        if (!item || !machines)
            return false
        item.showManagerMachine2(Math.max(0, machines.currentIndex), machines.printers)
        return true
    }

    wanted: true
    width: 280

    onLoaded: {
        // The model list shows the scene; its import and deletion go through
        // the panel (deletions are confirmed first). The loader first: a
        // scene that has a selection already reports it as the list fills.
        item.loadercontrol = hostLoader
        if (typeof hostSceneTree !== "undefined")
            hostSceneTree.attachList(item.modelList, false)
        item.slicercontrol = sliceControl
        item.managerFdmvisable = true
        item.selectMachine.model = Qt.binding(function () { return slot.machines ? slot.machines.printers : [] })
        item.addPrinterDlg.updateListMode(hostShell.printerCatalogueJson())
        var dlg = item.addEditProfile
        dlg.printerchanged.connect(function (text) { slot.receiver.printerchanged(text) })
        dlg.confirmNewName.connect(function (name) { dlg.qmlFunction(slot.receiver.confirmNewName(name)) })
        dlg.saveProfile.connect(function (n, p, m, o) { slot.receiver.saveNewProfile(n, p, m, o) })
        item.selectProfile.currentItemindex = objModel.currentIndex
        // A user without a printer adds one first.
        if (machines && machines.printers.length === 0)
            Qt.callLater(item.showWizards)
        var fdm = item.managerPrinter.machineSettings
        fdm.valChanged_Extruder.connect(function (key, value, type) { slot.machines.setExtruderCode(key, value, type) })
    }

    Timer {
        interval: Math.max(0, slot.advancedBuildDelay)
        running: slot.item !== null && slot.advancedBuildDelay >= 0
        onTriggered: if (!slot.advancedRequested) slot.initAdvanceParam()
    }

    Connections {
        target: slot.item
        function onEditProfiled() {
            slot.receiver.editProfiled()
            slot.editor.profileName = objModel.currentName
        }
        function onEditAddProfiled() { slot.showAddEdit(); slot.receiver.editAddProfiled() }
        function onEditProfiledchange(key, value) {
            if (slot.machines && slot.machines.isMachineKey(key))
                slot.machines.setValue(key, value)
            else
                slot.receiver.editProfiledchange(key, value)
        }
        function onResetbtn() { slot.receiver.resetbtn() }
        function onSaveProfilebtn() { slot.receiver.saveProfilebtn() }
        function onDeleteProfilebtn() { slot.receiver.deleteProfilebtn() }
        function onSigEditProfileClicked() { if (!slot.advancedRequested) slot.initAdvanceParam() }
        function onMachineAdded(machineName) {
            if (slot.machines && slot.machines.addPrinter(machineName) !== "")
                hostShell.notify(qsTr("Printer added: %1").arg(machineName))
        }
        function onMachineDelete(machineName) { if (slot.machines) slot.machines.deletePrinter(machineName) }
        // Either may come first: switch the printer, then show its values, so
        // that echoes of the fields land on the right printer.
        function onManagerMachine() {
            if (slot.machines && slot.item.currentPrinterText !== "")
                slot.machines.manage(slot.item.currentPrinterText)
            slot.loadManagedPrinter()
        }
        function onManagerMachineChange(name) {
            // The closed manager's list echoes its model (the first printer)
            // when the printers change: that is no choice of the user's.
            if (!slot.item.managerPrinter.visible)
                return
            if (slot.machines && name !== "" && name !== slot.machines.managedName) {
                slot.machines.manage(name)
                slot.loadManagedPrinter()
            }
        }
        function onSaveManagerConfig() { if (slot.machines) slot.machines.save() }
        function onSaveExtruderConfig(nextruder) { if (slot.machines) slot.machines.save(nextruder) }
        function onResetManagerConfig() {
            if (!slot.machines)
                return
            slot.machines.reset()
            slot.loadManagedPrinter()
        }
        function onAddNewPrinter(newprinter) {
            if (slot.machines && slot.machines.copyPrinter(newprinter))
                hostShell.notify(qsTr("Printer %1 created").arg(newprinter))
            else
                hostShell.notify(qsTr("The printer \"%1\" was not created").arg(newprinter), true)
        }
    }

    // The list shows the host's current profile (a new printer, a new or
    // deleted profile).
    Connections {
        target: objModel
        function onCurrentIndexChanged() {
            if (slot.item && objModel.currentIndex >= 0)
                slot.item.selectProfile.currentItemindex = objModel.currentIndex
        }
    }

    // The add-printer dialog's picture and sizes follow the chosen model.
    Connections {
        target: slot.item ? slot.item.addPrinterDlg : null
        function onSelectMachineChange(machineName) {
            var info = hostShell.printerInfo(machineName)
            var dlg = slot.item.addPrinterDlg
            dlg.machineWidth = info.width || 0
            dlg.machineDepth = info.depth || 0
            dlg.machineHeight = info.height || 0
            dlg.machineNozzleSize = info.nozzleDiameter || 0
        }
    }

    // The panel's slicercontrol: the host's slice checks, and model uploads
    // to the simulated cloud (signed in first) where the host has one.
    readonly property var cloudAccount: typeof hostCloudAccount !== "undefined" ? hostCloudAccount : null
    readonly property var library: typeof hostLibrary !== "undefined" ? hostLibrary : null
    property string pendingUpload: ""

    function startUpload(type) {
        if (!library || !cloudAccount) {
            if (type === "modelLocalFileUpload")
                hostSliceControl.uploadModelLocalFileBtnClick()
            else
                hostSliceControl.uploadModelBtnClick()
            return
        }
        if (!cloudAccount.signedIn) {
            pendingUpload = type
            cloudAccount.requestLogin(type)
            return
        }
        if (type === "modelLocalFileUpload") {
            uploadFileChooser.open()
            return
        }
        if (hostScene.modelCount === 0) {
            hostShell.notify(qsTr("The build plate is empty: add a model to upload"), true)
            return
        }
        item.uploadModelDlgCombobox(library.categoryListJson(), false)
    }

    QtObject {
        id: sliceControl
        function outPlatform() { return hostSliceControl.outPlatform() }
        function sliceMainOp(op) { return hostSliceControl.sliceMainOp(op) }
        function uploadModelBtnClick() { slot.startUpload("modelUpload") }
        function uploadModelLocalFileBtnClick() { slot.startUpload("modelLocalFileUpload") }
        function uploadModelToAliyun(category, name, desc, share, original, type, license, combine) {
            if (slot.library)
                slot.library.uploadModelToAliyun(category, name, desc, share, original, type, license, combine)
            else
                hostSliceControl.uploadModelToAliyun(category, name, desc, share, original, type, license, combine)
        }
        function viewMyModel(page) {
            if (slot.library)
                slot.library.viewMyModel(page)
            else
                hostSliceControl.viewMyModel(page)
        }
    }

    Dialogs.FileDialog {
        id: uploadFileChooser
        title: qsTr("Upload Local Model File")
        nameFilters: [qsTr("Model files (*.stl *.obj *.3mf)"), qsTr("All files (*)")]
        onAccepted: {
            slot.library.setUploadFile(String(fileUrl).replace(/^file:\/\//, ""))
            slot.item.uploadModelDlgCombobox(slot.library.categoryListJson(), true)
        }
    }

    Connections {
        target: slot.cloudAccount
        ignoreUnknownSignals: true
        function onLoginSucceeded() {
            var type = slot.pendingUpload
            slot.pendingUpload = ""
            if (type !== "")
                slot.startUpload(type)
        }
    }
    Connections {
        target: slot.library
        ignoreUnknownSignals: true
        function onUploadProgress(value) { slot.call("updateUploadProgressValue", value) }
        function onUploadFinished(ok, message) {
            hostShell.notify(message, !ok)
            if (!slot.item)
                return
            if (ok) {
                slot.item.uploadModelSuccess()
            } else {
                slot.item.uploadModelDlg.initDialogQMLData()
                slot.item.uploadModelDlg.close()
            }
        }
    }

    Connections {
        target: hostSliceControl
        function onSliceButtonFree() { slot.call("enableSliceBtn") }
        function onUploadDialogRequested(data, isLocalFile) { slot.call("uploadModelDlgCombobox", data, isLocalFile) }
        function onUploadProgress(value) { slot.call("updateUploadProgressValue", value) }
        function onUploadFinished() { slot.call("uploadModelSuccess") }
    }
}
