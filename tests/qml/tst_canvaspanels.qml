// SPDX-License-Identifier: MIT
// The laser and plotter panels on the simulated host's canvases: the panel
// host (hostLaserPanel, hostPlotterPanel) over the real canvas controller,
// the list following the canvas, selection by row without echo, picture
// processing with a new URL per result, restacking, and the G-code job.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Second

Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: laserComponent
        LaserScene { width: 800; height: 600; winWidth: 800; winHeight: 600 }
    }
    Component { id: laserPanelComponent; LaserPanel { x: 900 } }
    Component { id: plotterPanelComponent; PlotterPanel { x: 900 } }
    SignalSpy { id: selectedSpy; target: hostLaserPanel; signalName: "canvasSelected" }
    SignalSpy { id: writtenSpy; target: hostLaserPanel; signalName: "gcodeWritten" }
    SignalSpy { id: messageSpy; target: hostLaserPanel; signalName: "message" }

    TestCase {
        name: "CanvasPanels"
        when: windowShown

        property var scene: null
        property var panel: null

        function init() {
            hostLaser.clear()
            scene = createTemporaryObject(laserComponent, root)
            scene.control = hostLaser
            hostLaser.attachScene(scene)
            panel = createTemporaryObject(laserPanelComponent, root, {
                control: hostLaserPanel, itemModel: hostLaserPanel.itemModel,
                settingsModel: hostLaserPanel.settingsModel })
            selectedSpy.clear()
            writtenSpy.clear()
            messageSpy.clear()
        }
        function cleanup() {
            hostLaser.attachScene(null)
            hostLaser.clear()
        }
        function draw(kind, x1, y1, x2, y2) {
            scene.drawPanel.currentSharp = kind
            mousePress(scene, x1, y1)
            mouseMove(scene, (x1 + x2) / 2, (y1 + y2) / 2)
            mouseMove(scene, x2, y2)
            mouseRelease(scene, x2, y2)
            scene.drawPanel.currentSharp = Second.DrawPanel.NONE
            return scene.drawPanel.currentSel
        }

        function test_listFollowsTheCanvas() {
            var a = draw(Second.DrawPanel.RECT, 300, 200, 360, 260)
            var b = draw(Second.DrawPanel.ELIPSE, 400, 200, 460, 260)
            compare(hostLaserPanel.itemModel.count, 2)
            compare(panel.objectList.count, 2)
            // the canvas selected b: the host reports its row
            compare(selectedSpy.signalArguments[selectedSpy.count - 1][0], 1)
            // choosing a row (a walk too) never reports back
            selectedSpy.clear()
            panel.currentIndex = 0
            compare(panel.selShape, a)
            panel.upperObject()
            wait(0)
            compare(selectedSpy.count, 0)
            verify(a.z > b.z)
            tryCompare(hostLaser, "selectedObject", a)
            // the canvas shows it: its drawing panel has the same selection
            compare(a.selected, true)
            compare(b.selected, false)
            compare(scene.drawPanel.ctrlSelArray.length, 1)
            compare(scene.drawPanel.ctrlSelArray[0], a)
            compare(selectedSpy.count, 0)
        }

        function test_deleteByRow() {
            var a = draw(Second.DrawPanel.RECT, 300, 200, 360, 260)
            draw(Second.DrawPanel.ELIPSE, 400, 200, 460, 260)
            panel.currentIndex = 0
            wait(0)
            hostLaserPanel.deleteSelected()
            compare(hostLaser.objectCount, 1)
            compare(a.visible, false)
            compare(panel.objectList.count, 1)
            verify(hostLaser.undo())
            compare(hostLaser.objectCount, 2)
        }

        function test_generate() {
            draw(Second.DrawPanel.RECT, 300, 200, 360, 260)
            panel.generate()
            tryCompare(writtenSpy, "count", 1, 5000)
            verify(String(hostLaserPanel.lastGcodeFile).indexOf(".gcode") > 0)
            // a speed of 0 is refused with a message
            hostLaserPanel.settingsModel.laserWorkSpeed = 0
            messageSpy.clear()
            verify(!hostLaserPanel.genLaserGcode())
            compare(messageSpy.signalArguments[0][1], true)
            hostLaserPanel.settingsModel.laserWorkSpeed = 1000
        }

        function test_nothingToGenerate() {
            verify(!hostLaserPanel.genLaserGcode())
            compare(messageSpy.count, 1)
        }

        function test_pictureProcessing() {
            verify(hostLaser.openImage(hostLaser.samplePictures[0]))
            var img = hostLaser.objects[0].item
            panel.currentIndex = 0
            compare(panel.selShape, img)
            panel.imagePart.selectMode(2)
            verify(hostLaserPanel.processing)
            tryCompare(hostLaserPanel, "processing", false, 5000)
            var first = String(img.imageurl)
            verify(first.indexOf("image://engraving/") === 0, first)
            panel.imagePart.selectMode(0)
            tryCompare(hostLaserPanel, "processing", false, 5000)
            verify(String(img.imageurl) !== first)
        }

        function test_plotterWorkDepth() {
            var p = createTemporaryObject(plotterPanelComponent, root, {
                control: hostPlotterPanel, itemModel: hostPlotterPanel.itemModel,
                settingsModel: hostPlotterPanel.settingsModel })
            var depth = findChild(p, "param_plotterWorkDepth")
            depth.text = "12.7"
            compare(hostPlotterPanel.settingsModel.plotterWorkDepth, 12)
        }
    }
}
