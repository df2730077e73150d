// SPDX-License-Identifier: MIT
// The add-printer dialog on the host's catalogue with a model selected.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Folder.AddPrinterDlg {
    cmbCount: 1
    Component.onCompleted: {
        updateListMode(hostShell.printerCatalogueJson())
        var info = hostShell.printerInfo("Plyvo Core 3")
        tree.clickCurrentNode("Plyvo Core 3")
        machineWidth = info.width || 0
        machineDepth = info.depth || 0
        machineHeight = info.height || 0
        machineNozzleSize = info.nozzleDiameter || 0
    }
}
