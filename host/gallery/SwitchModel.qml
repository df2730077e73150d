// SPDX-License-Identifier: MIT
// SwitchModel: two modes (laser current), three modes (FDM current) and
// English laser logo.
import QtQuick 2.15
import PlyvoUI 1.0

Rectangle {
    implicitWidth: 290
    implicitHeight: 190
    color: Constants.itemBackgroundColor
    Item {
        x: 10; y: 0; width: 270; height: 60
        SwitchModel { width: 270; height: 45 }
    }
    Item {
        x: 10; y: 60; width: 270; height: 60
        SwitchModel { width: 270; height: 45; hasCNC: true; currentModel: "fdm" }
    }
    Item {
        x: 10; y: 120; width: 270; height: 60
        SwitchModel {
            width: 270; height: 45; hasCNC: true; currentModel: "plotter"
            Component.onCompleted: onChangeLanguage(0)
        }
    }
}
