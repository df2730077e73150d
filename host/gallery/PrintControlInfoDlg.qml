// SPDX-License-Identifier: MIT
// PrintControlInfoDlg: the print page idle, printing and paused, the
// "Adjustment" page, the camera maximised and the add-camera dialog. Each
// dialog is fed the host's documents, shown, grabbed and laid out here.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    property bool galleryReady: false
    readonly property var cases: [
        { label: "idle", device: "PV730001", state: 0 },
        { label: "printing", device: "PV730002", state: 1 },
        { label: "paused", device: "PV730003", state: 5 },
        { label: "adjustment", device: "PV730001", state: 0, page: 1 },
        { label: "camera maximised", device: "PV730001", state: 0, maximise: true },
        { label: "add camera", device: "PV730003", state: 0, addCamera: true }
    ]
    property int current: 0
    property var dialog: null

    // Six reduced pictures; each is also written in full size beside the
    // gallery's own pictures as PrintControlInfoDlg-<case>-<theme>.png.
    width: 3 * 630 + 2 * 10 + 20
    height: 2 * (338 + 18) + 10 + 20
    readonly property string galleryDir: {
        var args = Qt.application.arguments
        for (var i = 0; i < args.length - 1; ++i) {
            if (args[i] === "--gallery")
                return args[i + 1]
        }
        return ""
    }
    Rectangle { anchors.fill: parent; color: Constants.themeColor }

    Grid {
        id: grid
        x: 10; y: 10
        columns: 3
        spacing: 10
        Repeater {
            id: shots
            model: ListModel { id: shotModel }
            Column {
                spacing: 2
                Text { text: label; color: Constants.textColor; font.pixelSize: 12 }
                Image { source: url; width: 630; height: 338; fillMode: Image.PreserveAspectFit; smooth: true; mipmap: true }
            }
        }
    }

    Component { id: dlgComponent; PrintControlInfoDlg { x: 0; y: 0 } }

    function props(p) {
        var result = []
        for (var k in p)
            result.push({ key: k, value: p[k] })
        return JSON.stringify({ code: 0, result: result })
    }

    function feed(dlg) {
        dlg.initP2P.connect(hostDevices.initP2PPipelie)
        dlg.setServerDeviceData(hostDevices.deviceListDocument())
        dlg.setPrinterModelInfo(hostDevices.printerModelDocument())
        dlg.insertMyGcodeList(JSON.stringify({ code: 0, result: { list: [
            { id: "gc1", name: "vase_0.2mm.gcode", downloadLink: "https://cloud.plyvo.invalid/gcode/1",
              modelInfo: { name: "vase" }, sliceDevice: { name: "Plyvo Core 3" } },
            { id: "gc2", name: "bracket.gcode", downloadLink: "https://cloud.plyvo.invalid/gcode/2",
              modelInfo: { name: "bracket" } }] } }), 1)
    }

    function report(dlg, c) {
        var d = c.device
        dlg.updateDeviceStatus(hostDevices.statusDocument(d), d)
        dlg.updateDeviceInformation_NewIOT(hostDevices.propertiesDocument(d), d)
        var busy = c.state === 1 || c.state === 5
        dlg.updateDeviceInformation_NewIOT(props({
            state: c.state, nozzleTemp: busy ? 208.5 : 24.8, nozzleTemp2: busy ? 210 : 0, bedTemp: busy ? 59.6 : 23.9,
            bedTemp2: busy ? 60 : 0, printProgress: busy ? 46 : 0, curFeedratePct: 100, printId: busy ? "pr77" : "",
            layer: busy ? 92 : 0, curPosition: "X:112.5 Y:87 Z:18.4", fan: busy ? 1 : 0 }), d)
        if (busy) {
            dlg.updateDeviceInformation_NewIOT_RealTime(JSON.stringify({ code: 0, result: {
                nozzleTemp: [{ value: "208.5" }], bedTemp: [{ value: "59.6" }], printProgress: [{ value: "46" }],
                curFeedratePct: [{ value: "100" }], printJobTime: [{ value: "4385" }] } }), d)
            dlg.setPreviewImage("image://printPreview/pr77", 200, d)
        }
    }

    function next() {
        if (current >= cases.length) {
            galleryReady = true
            return
        }
        if (!dialog) {
            dialog = dlgComponent.createObject(root)
            // ports of their own: other programs may hold those from 30001
            dialog.serverPort = 40000 + Math.floor(Math.random() * 20000)
            feed(dialog)
            waitViews.restart()
        } else {
            open()
        }
    }

    function open() {
        var c = cases[current]
        var dlg = dialog
        report(dlg, c)
        var nick = dlg.deviceNickNameMap[c.device]
        dlg.selectCurPrinterInfo(nick, c.device, "tb")
        dlg.startVideoPlay()
        dlg.initPrintControlPage()
        dlg.show()
        if (c.state === 0)
            dlg.fileCombo.currentIndex = 0
        dlg.fileWarning.close()
        if (c.page === 1)
            dlg.currentPage = 1
        var view = dlg.videoItemMap[c.device]
        if (c.state === 1 || c.state === 5)
            view.selectMode = 0
        if (c.maximise) {
            view.isMaxShow = true
            view.maxBtnClicked()
        }
        if (c.addCamera) {
            view.selectMode = 1
            view.addCameraDialog.show()
        }
        settle.restart()
    }

    Timer {
        id: waitViews
        interval: 100
        repeat: true
        onTriggered: {
            if (Object.keys(root.dialog.videoItemMap).length >= 3) {
                stop()
                root.open()
            }
        }
    }
    Timer {
        id: settle
        interval: 700
        onTriggered: {
            var c = root.cases[root.current]
            var target = c.addCamera ? root.dialog.videoItemMap[c.device].addCameraDialog.contentItem
                                     : root.dialog.contentItem
            target.grabToImage(function (result) {
                shotModel.append({ label: c.label, url: String(result.url) })
                if (root.galleryDir !== "")
                    result.saveToFile(root.galleryDir + "/PrintControlInfoDlg-" + c.label.replace(/ /g, "-") + "-"
                                      + (Constants.currentTheme === 1 ? "light" : "dark") + ".png")
                keep.push(result)
                if (c.addCamera)
                    root.dialog.videoItemMap[c.device].addCameraDialog.close()
                root.dialog.isMaximised = false
                root.dialog.videoItemMap[c.device].isMaxShow = false
                root.dialog._resetOnClose()
                root.dialog.close()
                root.current += 1
                root.next()
            })
        }
    }
    property var keep: []

    Component.onCompleted: next()
}
