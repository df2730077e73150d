// SPDX-License-Identifier: MIT
// The application shell's host side: USB print (FdmPmDlg), opening and
// saving projects (file chooser, recent projects, the overwrite question),
// the update check at start-up, Import Image and the simulation controls.
import QtQuick 2.15
import QtQuick.Dialogs 1.3
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Item {
    id: shell
    objectName: "shellHost"

    property var mainWindow: null
    property var hub: null           // the HostSlot of the hub
    property var cloud: null         // the title bar's cloud side (its simulated phone)
    // Whether the update check runs once the window shows (the real host,
    // after the first start).
    property bool startUpQuestions: false
    readonly property alias usbPrint: usbPrint
    readonly property alias overwriteQuestion: overwrite
    readonly property alias recentMenu: recentMenu
    readonly property alias imageImport: imageImport
    // Made at its first opening.
    readonly property var simulation: simulationLoader.item
    function showSimulation() {
        simulationLoader.active = true
        simulationLoader.item.show()
        simulationLoader.item.raise()
    }

    function checkForUpdate() {
        if (hostApp.updateWanted() && mainWindow)
            mainWindow.showReleaseNote()
    }
    Timer {
        interval: 300
        running: shell.startUpQuestions && shell.mainWindow !== null && shell.mainWindow.visible
        onTriggered: if (!hostPreferences.firstStart) shell.checkForUpdate()
    }

    // Made with its sender: it asks the sender for the ports at once.
    Loader {
        id: usbPrint
        objectName: "usbPrintSlot"
        Component.onCompleted: {
            var url = hostShell.componentUrl("FdmPmDlg")
            if (url !== "")
                setSource(url, { objectName: "usbPrintDlg", my_sender: hostSerialSender })
        }
    }

    ImageImportHost {
        id: imageImport
        hub: shell.hub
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
        var dialog = openProjectComponent.createObject(shell)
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

    Loader {
        id: simulationLoader
        active: false
        sourceComponent: Component {
            SimulationPanel { cloud: shell.cloud }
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
            if (!usbPrint.item) {
                hostShell.notify(qsTr("USB print is not available"), true)
                return
            }
            usbPrint.item.show()
            if (file !== "")
                hostSerialSender.addnewfile(file)
        }
        function onOpenProjectRequested() { shell.openProjectFile() }
        // Under the menu bar, at the left.
        function onRecentProjectsRequested() { recentMenu.popup(shell, 60, 48) }
        function onSimulationRequested() { shell.showSimulation() }
    }
}
