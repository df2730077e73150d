// SPDX-License-Identifier: MIT
// Host strip entry "Printers": the account's cloud printers (name, state,
// progress); a click opens the printer control dialog on one. The entry
// owns the dialog as the title bar will: it makes the title bar's opening
// calls in their order, relays each of the dialog's signals to the device
// service (hostDevices) and feeds the service's documents to the dialog.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: entry
    objectName: "printersEntry"

    property var mainWindow: null
    property var strip: null
    readonly property var dialog: controlDlg
    readonly property var devices: hostDevices.devices

    implicitWidth: button.width
    implicitHeight: button.height

    function stateText(device) {
        if (!device.online)
            return qsTr("Offline")
        switch (device.state) {
        case 1: return qsTr("Printing")
        case 5: return qsTr("Printing pause")
        default: return qsTr("Idle")
        }
    }

    function centre() {
        if (!mainWindow)
            return
        controlDlg.x = mainWindow.x + Math.max(0, (mainWindow.width - controlDlg.width) / 2)
        controlDlg.y = mainWindow.y + Math.max(0, (mainWindow.height - controlDlg.height) / 2)
    }

    // Opening on a known printer, as the title bar does it.
    function openPrinter(device) {
        listPopup.close()
        hostDevices.requestGcodeList()
        controlDlg.selectCurPrinterInfo(device.nickName, device.deviceName, device.tbId)
        controlDlg.startVideoPlay()
        controlDlg.initPrintControlPage()
        centre()
        controlDlg.show()
        controlDlg.raise()
        controlDlg.initCameraInfo()
    }
    // Opening on a cloud file (the user centre's "print").
    function openOnFile(gcodeId) {
        hostDevices.requestGcodeList()
        controlDlg.initGcodeToPrint(gcodeId)
        controlDlg.insertPrinterList()
        centre()
        controlDlg.show()
        controlDlg.raise()
    }

    // The title bar's stream controls of the dialog.
    function exitGetDeviceTask() {
        controlDlg.stopAllVideo()
        hostDevices.pauseGetDeviceTask("exit")
    }
    function restartVideo(strDid) {
        console.log("BasicMenuBar restartVideo")
        controlDlg.restartVideoPlay(strDid)
    }
    function setPrintPreviewImage(previewImage, allLayers, deviceid) {
        controlDlg.setPreviewImage(previewImage, allLayers, deviceid)
    }

    BasicButton {
        id: button
        objectName: "printersButton"
        width: 96
        height: 26
        btnRadius: 3
        text: qsTr("Printers")
        onSigButtonClicked: listPopup.opened ? listPopup.close() : listPopup.open()
    }

    Popup {
        id: listPopup
        objectName: "printerListPopup"
        y: button.height + 4
        width: 460
        height: Math.min(360, listView.contentHeight + 2 * padding)
        padding: 4
        background: Rectangle {
            color: Constants.dialogContentBgColor
            border.width: 1
            border.color: Constants.dialogBorderColor
        }
        ListView {
            id: listView
            anchors.fill: parent
            clip: true
            model: entry.devices
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            delegate: Rectangle {
                objectName: "printerRow_" + modelData.deviceName
                width: listView.width
                height: 30
                color: rowMouse.containsMouse ? Constants.typeBtnHoveredColor : "transparent"
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: entry.openPrinter(modelData)
                }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 8
                    spacing: 8
                    Text {
                        width: 150
                        text: modelData.nickName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                    Text {
                        width: 90
                        text: entry.stateText(modelData)
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                    Text {
                        width: 36
                        text: modelData.online && (modelData.state === 1 || modelData.state === 5)
                              ? modelData.progress + "%" : ""
                        color: Constants.textColor
                        font.pixelSize: 12
                        font.family: Constants.labelFontFamily
                    }
                }
                // Review switches: power, a failing print, an unknown state code.
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Repeater {
                        model: [
                            { label: modelData.online ? qsTr("Power off") : qsTr("Power on"), action: "power" },
                            { label: qsTr("Fail"), action: "fail" },
                            { label: qsTr("Code 9"), action: "code" }
                        ]
                        BasicButton {
                            width: modelData.action === "power" ? 62 : 48
                            height: 20
                            btnRadius: 2
                            pixSize: 10
                            text: modelData.label
                            onSigButtonClicked: {
                                var d = parent.parent.rowDevice
                                if (modelData.action === "power")
                                    hostDevices.setPowered(d.deviceName, !d.online)
                                else if (modelData.action === "fail")
                                    hostDevices.failPrint(d.deviceName)
                                else
                                    hostDevices.reportCode(d.deviceName, 9)
                            }
                        }
                    }
                }
                readonly property var rowDevice: modelData
            }
        }
    }

    PrintControlInfoDlg {
        id: controlDlg
        // the title bar's relays, to the device service
        onInitP2P: hostDevices.initP2PPipelie(apilicense, strDid, strinit, portNum, productName)
        onStartPrintGcode: hostDevices.sigStartPrintGcode(String(url), String(productName), String(iotId), String(productKey),
                                                          String(gcodeId), String(printerName), String(printerId), String(tbid))
        onControlPrintGcode: hostDevices.sigControlPrintGcode(String(productName), String(iotId), String(productKey),
                                                              String(control), String(tbid))
        onControlPrintTempSpeed: hostDevices.sigControlPrintTempSpeed(String(productName), String(iotId), String(productKey),
                                                                      String(targetInfo), Math.round(Number(targetValue)), String(tbid))
        onUpdateDeviceData: hostDevices.sigUpdateDeviceData(String(productName), String(iotId), String(productKey), String(tbid))
        onUpdatePreviewImage: hostDevices.sigUpdatePreviewImage(printID, deviceID)
        onGetPrintingPauseGcodeInfo: hostDevices.sigGetPrintingGcodeInfo(String(printID))
        onInitCameraLicense: hostDevices.sigInitCameraLicense(String(productName), String(iotId), String(productKey),
                                                              String(did), String(license))
        onChangeIotPollTime: hostDevices.pauseGetDeviceTask(String(time))
        onVisibleChanged: hostDevices.shownDevice = visible ? deviceId : ""
        onDeviceIdChanged: hostDevices.shownDevice = visible ? deviceId : ""
    }

    UploadMessageDlg {
        id: refusedNotice
        objectName: "commandRefusedNotice"
        messageType: 1
        cancelBtnVisible: false
        onSigOkButtonClicked: close()
    }

    Connections {
        target: hostDevices
        function onDeviceListReady(json) { controlDlg.setServerDeviceData(json) }
        function onPrinterModelsReady(json) { controlDlg.setPrinterModelInfo(json) }
        function onGcodeListReady(json) { controlDlg.insertMyGcodeList(json, 1) }
        function onStatusReport(json, productName) { controlDlg.updateDeviceStatus(json, productName) }
        function onPropertyListReport(json, productName) { controlDlg.updateDeviceInformation(json, productName) }
        function onPropertiesReport(json, productName) { controlDlg.updateDeviceInformation_NewIOT(json, productName) }
        function onRealTimeReport(json, productName) { controlDlg.updateDeviceInformation_NewIOT_RealTime(json, productName) }
        function onPositionReport(json, productName) { controlDlg.updateDeviceInformation_NewIOT_Position(json, productName) }
        function onPreviewImageReady(imageUrl, allLayers, productName) { controlDlg.setPreviewImage(imageUrl, allLayers, productName) }
        function onPrintingGcodeReady(gcodeId) { controlDlg.setCurPrintingGcodeInfo(gcodeId) }
        function onCommandRefused(productName, message) {
            if (!controlDlg.visible || productName !== controlDlg.deviceId)
                return
            refusedNotice.msgText = message
            refusedNotice.show()
        }
    }

    Component.onCompleted: {
        hostDevices.requestPrinterModels()
        hostDevices.requestDeviceList()
    }
}
