// SPDX-License-Identifier: MIT
// Device cards: online and ready, dimmed (no card), printing with its
// progress, and offline.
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
        columns: 2
        spacing: 10
        UseInfoPrinterItem {
            equipmentName: "Workshop Core"; printerName: "Workshop Core"; equipmentID: "PV730001"
            equipmentStatus: "Online"; tFCardStatus: "Card Inserted"; printerStatus: "Connected"
            printerStatusShow: "Connected"; printerImage: "qrc:/UI/photo/machineImage_Plyvo Core 3.png"; itemEnable: true
        }
        UseInfoPrinterItem {
            equipmentName: "Desk Mini"; printerName: "Desk Mini"; equipmentID: "PV730003"
            equipmentStatus: "Online"; tFCardStatus: "No Card Inserted"; printerStatus: "Connected"
            printerStatusShow: "Connected"; printerImage: "qrc:/UI/photo/machineImage_Plyvo Mini S1.png"
        }
        UseInfoPrinterItem {
            equipmentName: "Print Farm K1"; printerName: "Print Farm K1"; equipmentID: "PV730002"
            equipmentStatus: "Online"; tFCardStatus: "Card Inserted"; printerStatus: "Connected"
            printerStatusShow: "Printing"; printerImage: "qrc:/UI/photo/machineImage_Plyvo Cube K1.png"
            progressVisible: true; progressValue: 37; itemEnable: true
        }
        UseInfoPrinterItem {
            equipmentName: "Garage Max"; printerName: "Garage Max"; equipmentID: "PV730004"
            equipmentStatus: "Offline"; tFCardStatus: "No Card Inserted"; printerStatus: "Disconnected"
            printerStatusShow: "Disconnected"
        }
    }
}
