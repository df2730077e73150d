import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

// The printer box of the title bar, while there is none: the user's
// printers; Add opens the add-printer dialog, Manage the printer manager.
Row {
    id: entry
    objectName: "printerSelectEntry"
    property var mainWindow: null
    readonly property var panel: mainWindow && mainWindow.rightPanel ? mainWindow.rightPanel.item : null
    spacing: 6

    StyledLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Printer:")
    }
    PrinterCommbox {
        id: box
        objectName: "stripPrinterBox"
        width: 220
        height: 26
        model: hostMachines.printers
        currentIndex: hostMachines.currentIndex
        onActivated: hostMachines.setCurrentIndex(index)
        onSigAddPrinter: if (entry.panel) entry.panel.showWizards()
        onSigManagerPrinter: if (entry.panel) entry.panel.showManagerMachine2(Math.max(0, hostMachines.currentIndex), hostMachines.printers)
    }
}
