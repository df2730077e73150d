// SPDX-License-Identifier: MIT
// The machine settings of a two-extruder printer on each of the four tabs.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Rectangle {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    color: Constants.dialogContentBgColor
    Grid {
        id: grid
        x: 10; y: 10
        columns: 2
        spacing: 10
        Repeater {
            model: 4
            Folder.ManagerFdmGroupShow {
                width: 615
                height: 345
                managerFdmvisable: true
                machine_shape: "rectangle"
                machine_width: "220"
                machine_depth: "220"
                machine_height: "250"
                machine_extruder_count: "2"
                machine_nozzle_size: "0.4"
                machine_head_with_fans_polygon: "[[-26,34],[-26,-32],[32,-32],[32,34]]"
                has_preview_img: true
                machine_heated_bed: true
                machine_start_gcode: "G28 ;home all axes\nG1 Z5 F3000 ;lift nozzle"
                machine_end_gcode: "M104 S0 ;nozzle off\nM140 S0 ;bed off"
                Component.onCompleted: {
                    initValExtruder()
                    currentTabIndex = index
                }
            }
        }
    }
}
