// SPDX-License-Identifier: MIT
// The printer manager with a printer loaded.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Folder.ManagerPrinterDlg {
    cmbModel: ["Plyvo Core 3", "Plyvo Cube K1"]
    managerFdmvisable: true
    Component.onCompleted: {
        var m = machineSettings
        m.machine_shape = "rectangle"
        m.machine_width = "220"
        m.machine_depth = "220"
        m.machine_height = "250"
        m.machine_extruder_count = "1"
        m.machine_nozzle_size = "0.4"
        m.machine_heated_bed = true
    }
}
