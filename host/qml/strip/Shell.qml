// SPDX-License-Identifier: MIT
// The application shell's dialogs, owned here until the title bar and its
// hub land: new project, preferences, about, close information, the
// first-start language choice, USB print and the tour. The host asks for
// them by name through openDialog() and handleUi().
import QtQuick 2.15
import QtQuick.Dialogs 1.3
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: entry
    objectName: "shellEntry"

    property var mainWindow: null
    property var strip: null
    property var wizard: null
    // Runs once the tour ends (the first start goes on to the update check).
    property var afterWizard: null
    // Whether the start-up questions (first-start language, update check)
    // are asked once the window shows.
    property bool startUpQuestions: true

    implicitWidth: buttons.implicitWidth
    implicitHeight: 28

    // A dialog the hub would own, by its request name; false when unknown.
    function openDialog(name) {
        switch (name) {
        case "newProjectObj":
            newProject.show()
            return true
        case "languageObj":
            prefer.timeInterval = String(hostReceiver.getMinutes())
            prefer.cmbMoneyCurrentIndex = hostReceiver.currentMoneyIndex()
            prefer.show()
            return true
        case "aboutUsObj":
            about.show()
            return true
        case "updateObj":
            mainWindow.showReleaseNote()
            return true
        case "closeProfile":
            closeInfo.show()
            return true
        case "usbPrint":
            usbPrint.show()
            return true
        }
        return false
    }

    function handleUi(what) {
        if (what === "app:wizard") {
            startWizard()
            return true
        }
        return false
    }

    // The wizard lies over the whole window, in the coordinates WizardUI
    // reports: a child of the window's content item, on top of everything.
    function controlEnabled(enabled) {
        Constants.bIsWizardShowing = !enabled
        Constants.bLeftToolBarEnabled = enabled
        Constants.bRightPanelEnabled = enabled
        Constants.bMenuBarEnabled = enabled
        Constants.bGLViewEnabled = enabled
    }
    function startWizard() {
        if (wizard || !mainWindow)
            return
        var component = Qt.createComponent("qrc:/PlyvoUI/secondqml/CusWizard.qml")
        if (component.status !== Component.Ready) {
            hostShell.notify(qsTr("The tour cannot be shown: %1").arg(component.errorString()), true)
            return
        }
        var layer = mainWindow.contentItem
        wizard = component.createObject(layer, { model: home.wizardModel, currentIndex: 0, z: 10000,
                                                 width: layer.width, height: layer.height })
        wizard.width = Qt.binding(function() { return layer.width })
        wizard.height = Qt.binding(function() { return layer.height })
        wizard.wizardFinished.connect(finishWizard)
        tourButton.enabled = false
        controlEnabled(false)
    }
    function finishWizard() {
        if (!wizard)
            return
        var w = wizard
        wizard = null
        w.destroy()
        tourButton.enabled = true
        controlEnabled(true)
        if (afterWizard) {
            var next = afterWizard
            afterWizard = null
            next()
        }
    }

    function checkForUpdate() {
        if (hostApp.updateWanted())
            mainWindow.showReleaseNote()
    }

    // Start-up questions, once the splash has gone. With the title bar in
    // place the first start (language, region, printer) is the title bar's:
    // a second language choice here would only take the keyboard focus from
    // the main window.
    function startUp() {
        if (hostPreferences.firstStart) {
            if (mainWindow.titleBar && mainWindow.titleBar.item)
                return
            languageSelect.currentIndex = hostLanguage.language
            languageSelect.show()
        } else {
            checkForUpdate()
        }
    }
    Timer {
        id: startUpTimer
        interval: 300
        running: entry.startUpQuestions && entry.mainWindow !== null && entry.mainWindow.visible
        onTriggered: entry.startUp()
    }

    Second.CusWizardHome { id: home }

    Row {
        id: buttons
        spacing: 6
        anchors.verticalCenter: parent.verticalCenter
        BasicButton {
            objectName: "usbPrintButton"
            width: 90
            height: 24
            btnRadius: 3
            text: qsTr("USB Print")
            onSigButtonClicked: usbPrint.show()
        }
        // The simulated printer's cable.
        BasicButton {
            objectName: "printerCableButton"
            width: 110
            height: 24
            btnRadius: 3
            text: hostSerialPrinter.plugged ? qsTr("Unplug printer") : qsTr("Plug in printer")
            onSigButtonClicked: hostSerialPrinter.plugged ? hostSerialPrinter.unplug() : hostSerialPrinter.plug()
        }
        BasicButton {
            id: tourButton
            objectName: "wizardBtn"
            width: 60
            height: 24
            btnRadius: 3
            text: qsTr("Wizard")
            onSigButtonClicked: entry.startWizard()
        }
    }

    Second.AddNewProjectDlg {
        id: newProject
        objectName: "newProjectObj"
        onSigProject: hostReceiver.saveProject(name)
    }

    Second.LanguagePreferDlg {
        id: prefer
        objectName: "languageObj"
        onSaveLanguageConfig: {
            hostReceiver.setCurrentMinutes(timeInterval)
            hostReceiver.setMoneyCurrentIndex(cmbMoneyCurrentIndex)
            hostReceiver.saveLanguageConfig()
        }
    }

    Second.AboutUsDlg {
        id: about
        objectName: "aboutUsObj"
        version: hostReceiver.getCurrentVersion()
        website: hostReceiver.getWebsite()
    }

    Second.CloseProFileDlg {
        id: closeInfo
        objectName: "closeProfile"
        onSigSaveFile: hostReceiver.saveFile()
        onSigNoSaveFile: hostReceiver.noSaveFile()
        onDelDefaulltProject: hostReceiver.delDefaultProject()
    }

    Second.LanguageSelectDlg {
        id: languageSelect
        objectName: "languageSelectDlg"
        onSigOkButtonClicked: {
            if (languageIndex !== hostLanguage.language && !hostLanguage.setLanguage(languageIndex))
                hostShell.notify(qsTr("The language cannot be changed"), true)
            languageSelect.close()
            hostApp.setFirstStartDone()
            entry.afterWizard = entry.checkForUpdate
            entry.startWizard()
        }
    }

    FdmPmDlg {
        id: usbPrint
        objectName: "usbPrintDlg"
        my_sender: hostSerialSender
    }

    MessageDiagbasic {
        id: overwrite
        objectName: "overwriteProjectDlg"
        property string projectName: ""
        text: qsTr("The project \"%1\" exists. Overwrite it?").arg(projectName)
        onAccepted: {
            close()
            if (hostProjects.save(projectName, true))
                hostShell.notify(qsTr("Project \"%1\" saved").arg(projectName))
            else
                hostShell.notify(hostProjects.errorString(), true)
        }
    }

    Component {
        id: openProjectComponent
        FileDialog {
            id: openProject
            title: qsTr("Open Project")
            folder: "file://" + hostProjects.folder
            nameFilters: [qsTr("Plyvo projects (*.plyvo)")]
            onAccepted: {
                var path = decodeURIComponent(fileUrl.toString().replace(/^file:\/\//, ""))
                if (hostProjects.open(path))
                    hostShell.notify(qsTr("Project \"%1\" opened").arg(hostProjects.currentName))
                else
                    hostShell.notify(hostProjects.errorString(), true)
                openProject.destroy()
            }
            onRejected: openProject.destroy()
        }
    }
    function openProjectFile() {
        var dialog = openProjectComponent.createObject(entry)
        if (dialog)
            dialog.open()
    }

    // The projects saved or opened last, newest first.
    Folder.BasicMenuStyle {
        id: recentMenu
        objectName: "recentProjectsMenu"
        Instantiator {
            model: hostProjects.recent
            delegate: Folder.BasicMenuItemStyle {
                text: modelData.replace(/^.*\//, "").replace(/\.plyvo$/, "")
                onTriggered: {
                    if (hostProjects.open(modelData))
                        hostShell.notify(qsTr("Project \"%1\" opened").arg(hostProjects.currentName))
                    else
                        hostShell.notify(hostProjects.errorString(), true)
                }
            }
            onObjectAdded: recentMenu.insertItem(index, object)
            onObjectRemoved: recentMenu.removeItem(object)
        }
    }

    Connections {
        target: hostReceiver
        function onProjectOverwriteAsked(name) {
            overwrite.projectName = name
            overwrite.show()
        }
    }
    Connections {
        target: hostApp
        function onUsbPrintRequested(file) {
            usbPrint.show()
            if (file !== "")
                hostSerialSender.addnewfile(file)
        }
        function onOpenProjectRequested() { entry.openProjectFile() }
        function onRecentProjectsRequested() { recentMenu.popup(entry, 0, entry.height) }
    }
}
