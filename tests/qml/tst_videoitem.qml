// SPDX-License-Identifier: MIT
// The camera view: preview band, mode and maximise buttons, the add-camera
// address check, stream restart and the connection check.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: viewComponent; BasicVideoItem { deviceID: "PV1" } }
    SignalSpy { id: previewSpy; signalName: "updatePreview" }
    SignalSpy { id: maxSpy; signalName: "maxBtnClicked" }
    SignalSpy { id: minSpy; signalName: "minBtnClicked" }
    SignalSpy { id: urlSpy; signalName: "urlChanged" }

    TestCase {
        name: "BasicVideoItem"
        when: windowShown

        function make() {
            var v = createTemporaryObject(viewComponent, root)
            waitForRendering(v)
            return v
        }

        function test_band_data() {
            return [
                { tag: "0.04: none", rate: 0.04, band: 0 },
                { tag: "0.045 rounds to 0.05", rate: 0.045, band: 60 + 150 * 0.05 },
                { tag: "0.5 on 300 px", rate: 0.5, band: 135 },
                { tag: "0.98", rate: 0.98, band: 60 + 150 * 0.98 },
                { tag: "0.99: all", rate: 0.99, band: 300 }
            ]
        }
        function test_band(data) {
            var v = make()
            compare(v.height, 300)
            v.setProgress(data.rate)
            var bright = findChild(v, "previewBright")
            fuzzyCompare(bright.height, data.band, 0.001)
            fuzzyCompare(findChild(v, "previewDim").height, 300 - data.band, 0.001)
        }

        function test_modeButtons() {
            var v = make()
            var maxButton = findChild(v, "maxButton")
            verify(maxButton.visible)
            mouseClick(findChild(v, "imageModeButton"))
            compare(v.selectMode, 0)
            verify(!maxButton.visible)
            verify(findChild(v, "previewPanel").visible)
            mouseClick(findChild(v, "videoModeButton"))
            compare(v.selectMode, 1)
            verify(maxButton.visible)
            verify(!findChild(v, "previewPanel").visible)
            verify(findChild(v, "noCameraPanel").visible)
            maxSpy.target = v
            minSpy.target = v
            maxSpy.clear()
            minSpy.clear()
            mouseClick(maxButton)
            compare(maxSpy.count, 1)
            verify(v.isMaxShow)
            compare(maxButton.picture, "qrc:/UI/photo/videoMin")
            mouseClick(maxButton)
            compare(minSpy.count, 1)
            verify(!v.isMaxShow)
        }

        function test_address_data() {
            return [
                // refused keystrokes: the field never holds these addresses
                { tag: "256.1.1.1", ip: "256.1.1.1", shown: "25.1.1.1", ok: true },
                { tag: "01.2.3.4", ip: "01.2.3.4", shown: "0.2.3.4", ok: true },
                { tag: "192.168.1 (incomplete)", ip: "192.168.1", ok: false },
                { tag: "192.168.1.", ip: "192.168.1.", ok: false },
                { tag: "192.168.1.20", ip: "192.168.1.20", ok: true },
                { tag: "0.0.0.0", ip: "0.0.0.0", ok: true }
            ]
        }
        function test_address(data) {
            var v = make()
            mouseClick(findChild(v, "addCameraButton"))
            var dlg = v.addCameraDialog
            tryCompare(dlg, "visible", true)
            var field = findChild(dlg.contentItem, "ipField")
            dlg.requestActivate()
            tryCompare(dlg, "active", true)
            field.forceActiveFocus()
            tryCompare(field, "activeFocus", true)
            for (var i = 0; i < data.ip.length; ++i)
                keyClick(data.ip.charAt(i))
            var shown = data.shown === undefined ? data.ip : data.shown
            compare(field.text, shown)
            var add = findChild(dlg.contentItem, "addCameraOk")
            compare(add.enabled, data.ok)
            compare(v.addCamera(field.text), data.ok)
            compare(v.playUrl, data.ok ? "rtsp://" + shown + "/ch0_0" : "")
            compare(dlg.visible, !data.ok)
            if (data.ok) {
                compare(findChild(v, "noCameraMessage").text, "video loading ...")
                verify(!findChild(v, "addCameraButton").visible)
            }
            v.stopVideo()
            dlg.close()
        }

        // The check gives up after ten ticks without a link.
        function test_connectionCheckGivesUp() {
            var v = make()
            verify(v.addCamera("127.0.0.1"))
            v.hasVidew = true
            for (var i = 0; i < 10; ++i)
                v._checkLink()
            compare(v.linkTimes, 10)
            verify(v.hasVidew)
            v._checkLink()
            verify(!v.hasVidew)
            compare(findChild(v, "noCameraMessage").text, "No camera detected, unable to use this function")
            verify(findChild(v, "addCameraButton").visible)
            compare(v.linkTimes, 11)
        }

        // A reachable camera (the host's simulated one): the check finds
        // the link once frames arrive.
        function test_connectionCheckFindsTheStream() {
            var list = JSON.parse(hostDevices.deviceListDocument()).result.list
            var d = list[0]
            // Another program may hold a port: take the next until one opens.
            var port = -1
            for (var attempt = 0; attempt < 10 && hostDevices.cameraPort(d.deviceName) !== port; ++attempt) {
                port = 40000 + Math.floor(Math.random() * 20000)
                hostDevices.initP2PPipelie(d.syLicense, d.syDid, "", port, d.deviceName)
            }
            compare(hostDevices.cameraPort(d.deviceName), port)
            var v = make()
            v.selectMode = 1
            v.loadVideoUrl("rtsp://127.0.0.1:" + port + "/ch0_0")
            tryVerify(function () { return v.player.getLinkState() }, 5000)
            v.linkTimes = 3
            v._checkLink()
            verify(v.hasVidew)
            compare(v.linkTimes, 1)
            verify(!findChild(v, "noCameraPanel").visible)
            v.stopVideo()
            verify(!v.player.getLinkState())
        }

        function test_previewPolling() {
            var v = make()
            previewSpy.target = v
            previewSpy.clear()
            v.initPreViewShow()
            compare(previewSpy.count, 1)
            compare(previewSpy.signalArguments[0][0], "PV1")
            v.endPreViewShow()
        }

        function test_restartReloadsEvenAfterStop() {
            var v = make()
            v.loadVideoUrl("rtsp://127.0.0.1:9/ch0_0")
            v.restartVideo()
            v.stopVideo()
            var restart = null
            for (var i = 0; i < v.resources.length; ++i) {
                if (v.resources[i].interval === 10000 && !v.resources[i].repeat)
                    restart = v.resources[i]
            }
            verify(restart !== null)
            verify(restart.running)
            urlSpy.target = v.player
            urlSpy.clear()
            restart.triggered()
            compare(urlSpy.count, 1)
            compare(v.player.url, "rtsp://127.0.0.1:9/ch0_0")
            v.stopVideo()
        }
    }
}
