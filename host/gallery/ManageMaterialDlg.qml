// SPDX-License-Identifier: MIT
// The materials dialog on the host's presets, filament form, in dollars.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Folder.ManageMaterialDlg {
    QtObject {
        id: controller
        function getValue(key) { return hostMaterials.getValue(key) }
        function getMoneyType() { return "$" }
    }
    Component.onCompleted: {
        init(controller)
        machinetype(true)
        materials(hostMaterials.names(true))
        initValue(0)
    }
}
