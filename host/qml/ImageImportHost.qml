// SPDX-License-Identifier: MIT
// Import Image (File > Import Image, Ctrl+I): a picture chooser, then the
// hub's relief dialog ("importimageDlg"), whose answer goes to
// hostImageImport; the relief joins the FDM scene.
import QtQuick 2.15
import QtQuick.Dialogs 1.3

Item {
    id: host
    objectName: "imageImportHost"

    property var hub: null          // the HostSlot of the hub
    property var receiver: typeof hostImageImport !== "undefined" ? hostImageImport : null
    // The hub's relief dialog (made now if it is not there yet).
    function dialog() { return hub && hub.item ? hub.item.dialog("importimageDlg") : null }

    // Names the host opens itself before the hub: true when shown here.
    function showDialog(name) {
        if (name !== "importimageDlg")
            return false
        start()
        return true
    }
    function start() {
        if (chooserLoader.item)
            chooserLoader.item.open()
        else
            chooserLoader.active = true
    }
    // A picture was chosen: read it, then ask for the relief.
    function pictureChosen(url) {
        if (!receiver || !receiver.setPicture(String(url)))
            return false
        if (!hub || !hub.item || !hub.item.requestMenuDialog(receiver, "importimageDlg")) {
            hostShell.notify(qsTr("The relief dialog is not available"), true)
            return false
        }
        return true
    }

    Connections {
        target: host.receiver
        ignoreUnknownSignals: true
        function onMessage(text, warning) { hostShell.notify(text, warning) }
    }
    Loader {
        id: chooserLoader
        active: false
        sourceComponent: Component {
            FileDialog {
                title: qsTr("Choose a picture for the relief")
                nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp)"), qsTr("All files (*)")]
                selectMultiple: false
                onAccepted: host.pictureChosen(fileUrl)
            }
        }
        onLoaded: item.open()
    }
}
