import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// Import Image (Ctrl+I, or File > Import Image): a picture chooser, then the
// relief dialog, whose answer goes to hostImageImport in the dialog hub's
// order. Held here until the hub lands; the relief joins the FDM scene.
Row {
    id: entry
    objectName: "imageImportEntry"
    spacing: 6

    property var mainWindow: null
    property var strip: null
    readonly property alias dialog: dialogLoader.item
    property var receiver: hostImageImport

    // Names the dialog hub would open: true when this entry showed it.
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
        dialogLoader.active = true
        if (!dialogLoader.item)
            return false
        dialogLoader.item.show()
        dialogLoader.item.raise()
        return true
    }
    function twoDecimals(text) {
        return Number(String(text).replace(",", ".")).toFixed(2)
    }
    function accepted() {
        var d = dialogLoader.item
        receiver.setBaseHeight(twoDecimals(d.myBase))
        receiver.setMaxHeight(twoDecimals(d.myHeight))
        receiver.setMeshWidth(twoDecimals(d.myWidth))
        receiver.setLighterOrDarker(d.myCmbCurrentIndex)
        receiver.setBlur(d.mySmothing)
        receiver.accept()
    }

    Shortcut {
        sequence: "Ctrl+I"
        context: Qt.ApplicationShortcut
        onActivated: entry.start()
    }
    Connections {
        target: entry.receiver
        function onMessage(text, warning) { hostShell.notify(text, warning) }
    }

    Button {
        objectName: "imageImportButton"
        text: qsTr("Import Image")
        onClicked: entry.start()
    }

    Loader {
        id: chooserLoader
        active: false
        sourceComponent: Component {
            FileDialog {
                title: qsTr("Choose a picture for the relief")
                nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp)"), qsTr("All files (*)")]
                selectMultiple: false
                onAccepted: entry.pictureChosen(fileUrl)
            }
        }
        onLoaded: item.open()
    }
    Loader {
        id: dialogLoader
        active: false
        sourceComponent: Component {
            ImportImageDlg {
                objectName: "importimageDlg"
                onAccept: entry.accepted()
                onCancel: entry.receiver.cancel()
            }
        }
    }
}
