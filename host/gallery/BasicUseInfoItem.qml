// SPDX-License-Identifier: MIT
// Cards of the user centre: a slice, a cloud slice busy importing, a model
// group, a favourite, a purchase, and one with a long name.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Rectangle {
    implicitWidth: grid.width + 20
    implicitHeight: grid.height + 20
    color: Constants.dialogContentBgColor
    property bool galleryReady: false
    Timer { interval: 800; running: true; onTriggered: parent.galleryReady = true }

    Grid {
        id: grid
        x: 10
        y: 10
        columns: 3
        spacing: 16
        BasicUseInfoItem { baseName: "bracket_1.gcode"; baseImage: "image://usercentre/slice/gc-1"; baseId: "gc-1" }
        BasicUseInfoItem {
            baseName: "Cloud gear 2"; baseImage: "image://usercentre/slice/cs-2"; baseId: "cs-2"
            Component.onCompleted: setAnimatedImageStatus(true)
        }
        BasicUseInfoItem {
            baseName: "My hinge set"; baseImage: "image://usercentre/model/um-1"; baseId: "um-1"; baseType: 2
            printVisible: false; isPreserveAspectCrop: true
        }
        BasicUseInfoItem {
            baseName: "Sample model 4"; baseImage: "image://usercentre/model/grp1003"; baseId: "grp1003"; baseType: 2
            printVisible: false; useType: 3; isPreserveAspectCrop: true
        }
        BasicUseInfoItem {
            baseName: "Premium vase pack"; baseImage: "image://usercentre/model/pm-1"; baseId: "pm-1"; baseType: 2
            printVisible: false; shareVisible: false; deleteVisible: false; isPreserveAspectCrop: true
        }
        BasicUseInfoItem {
            baseName: "<b>a very long slice name that cannot fit</b>.gcode"; baseId: "gc-9"
        }
    }
}
