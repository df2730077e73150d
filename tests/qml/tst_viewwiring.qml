// SPDX-License-Identifier: MIT
// The 3D view's tools on the simulated host's real objects: the view cube
// and the host camera (hostCamera), the model list on the scene's tree
// (hostSceneTree, hostScene) and the recommended model groups (hostCloud).
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml" as Host

Item {
    id: root
    width: 900
    height: 700

    Component { id: cornerComponent; Host.ViewCorner { x: 20; y: 20 } }
    Component { id: recommendedComponent; Host.RecommendedModels { x: 400; y: 10 } }
    Component { id: listComponent; ModelList { x: 400; y: 300 } }

    SignalSpy { id: viewSpy; signalName: "setViewShow" }
    SignalSpy { id: movedSpy; target: hostCamera; signalName: "moved" }
    SignalSpy { id: sceneSpy; target: hostScene; signalName: "changed" }
    SignalSpy { id: spy }

    TestCase {
        name: "ViewWiring"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            hostScene.clear()
            hostCamera.reset()
            hostShell.mode = "fdm"
            hostCloud.latency = 0
            hostCloud.failureMode = ""
            viewSpy.clear()
            movedSpy.clear()
            sceneSpy.clear()
            spy.clear()
        }
        function cleanup() {
            hostShell.language = 0
            hostCloud.failureMode = ""
        }

        function near(a, b) { return Math.abs(a - b) < 1e-3 }
        function sameVector(v, x, y, z) { return near(v.x, x) && near(v.y, y) && near(v.z, z) }
        function makeCorner() {
            var c = createTemporaryObject(cornerComponent, root)
            viewSpy.target = c.cube
            waitForRendering(c)
            wait(300)
            viewSpy.clear()
            return c
        }

        // The cube and the host camera ----------------------------------------

        function test_viewMenuMovesCubeSilently() {
            var c = makeCorner()
            hostCamera.setView("top")
            var cam = c.cube.viewer.camera
            verify(sameVector(cam.position, 0, 30, 0), "cube camera at " + cam.position)
            verify(sameVector(cam.upVector, 0, 0, -1))
            compare(c.cube.viewer.isFromCpp, true)
            wait(100)
            compare(viewSpy.count, 0)
        }

        function test_cubeSwingTurnsHostCamera() {
            var c = makeCorner()
            c.cube.viewer.cube.changeShowPos(3, 2)
            tryCompare(c.cube.viewer, "swinging", false, 2000)
            verify(viewSpy.count > 3)
            compare(hostCamera.viewName, "front")
            verify(sameVector(hostCamera.direction, 0, -1, 0))
            // taking the cube's pose is not sent back to it
            compare(movedSpy.count, 0)
            compare(c.cube.viewer.isFromCpp, false)
        }

        function test_rightDragOrbitsHostCamera() {
            var c = makeCorner()
            mouseMove(c.cube, 20, 60)
            mousePress(c.cube, 20, 60, Qt.RightButton)
            mouseMove(c.cube, 70, 60, -1, Qt.RightButton)
            tryVerify(function() { return viewSpy.count > 0 }, 3000)
            mouseRelease(c.cube, 70, 60, Qt.RightButton)
            verify(hostCamera.viewName !== "home")
            verify(near(hostCamera.azimuth, -9), "turned to " + hostCamera.azimuth)
        }

        function test_homeResetsBoth() {
            var c = makeCorner()
            hostCamera.setView("left")
            mouseClick(c.homeButton)
            compare(hostCamera.viewName, "home")
            verify(sameVector(c.cube.viewer.camera.position, 0, 20, 20))
        }

        function test_languageAndTheme() {
            var c = makeCorner()
            var front = c.cube.viewer.cube.pieceEntity(3, 2).components[1]
            compare(String(front.source), String(Constants.cube3DFrontImg))
            hostShell.language = 1
            compare(String(front.source), String(Constants.cube3DFrontImg_C))
            hostShell.language = 0
            compare(String(front.source), String(Constants.cube3DFrontImg))
        }

        // A theme switch of the host restyles the cube once Constants follow.
        function test_hostThemeSwitch() {
            var start = Constants.currentTheme
            var other = start === 1 ? 0 : 1
            var startShell = hostShell.theme
            hostShell.theme = start
            var c = makeCorner()
            var corner = c.cube.viewer.cube.pieceEntity(1, 1).components[1]
            Constants.currentTheme = other
            hostShell.theme = other
            tryVerify(function() { return Qt.colorEqual(corner.ambient, Constants.cube3DAmbientColor) })
            compare(String(c.cube.viewer.cube.pieceEntity(3, 1).components[1].source), String(Constants.cube3DTopImg))
            Constants.currentTheme = start
            hostShell.theme = startShell
        }

        // The model list on the scene -----------------------------------------

        function makeList() {
            var list = createTemporaryObject(listComponent, root)
            verify(hostSceneTree.attachList(list))
            spy.target = list
            spy.signalName = "labelShow"
            return list
        }
        function clickRow(list, r, modifiers) {
            mouseClick(list.treeView, 40, 1 + 20 * r + 10, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_threeModelsShiftClickAllDelete() {
            var list = makeList()
            compare(list.bLabelShow, true)
            for (var i = 0; i < 3; ++i)
                hostScene.addModel("cube")
            compare(list.bLabelShow, false)
            compare(spy.signalArguments[spy.count - 1][0], false)
            waitForRendering(list)
            // the newest model is selected in the scene and so in the list
            verify(list.selectionModel.isSelected(hostSceneTree.index(2, 0)))
            clickRow(list, 0)
            tryCompare(hostScene, "selectedCount", 1)
            clickRow(list, 2, Qt.ShiftModifier)
            tryCompare(hostScene, "selectedCount", 3)
            compare(list.allCheckBox.checked, true)
            var del = null
            var kids = [list]
            while (kids.length > 0) {
                var k = kids.shift()
                if (k.objectName === "modelListDelete") { del = k; break }
                for (var j = 0; j < k.children.length; ++j) kids.push(k.children[j])
            }
            compare(del.enabled, true)
            mouseClick(del)
            compare(hostScene.modelCount, 0)
            compare(list.bLabelShow, true)
            compare(list.allCheckBox.checked, false)
        }

        function test_selectionElsewhereWithoutEcho() {
            var list = makeList()
            hostScene.addModel("cube")
            hostScene.addModel("sphere")
            sceneSpy.clear()
            hostScene.selectAll()
            compare(sceneSpy.count, 1)
            compare(list.allCheckBox.checked, true)
            compare(list.selectionModel.selectedIndexes.length, 2)
        }

        // The recommended model groups ------------------------------------------

        function test_recommendedTiles() {
            var r = createTemporaryObject(recommendedComponent, root)
            compare(r.visible, hostShell.mode === "fdm" && Constants.bModelAlwaysShow)
            r.openPopup()
            tryCompare(r.popup, "opened", true)
            tryCompare(r.popup.grid.children, "length", 9)
            var tiles = r.popup.grid.children
            compare(tiles[8].isTableShow, true)
            verify(String(tiles[0].btnModelImage).indexOf("image://modelcovers/") === 0)
            tryVerify(function() { return tiles[1].x > 0 })
            mouseClick(tiles[0])
            verify(hostShell.lastNotice.indexOf("Sample model 1") >= 0, hostShell.lastNotice)
            // with the cloud failing, the tiles stay
            hostCloud.failureMode = "malformed"
            ignoreWarning(new RegExp("cloud request"))
            ignoreWarning(new RegExp("modelRecommend: the cloud's answer is not"))
            ignoreWarning(new RegExp("not JSON"))
            var before = r.popup.grid.children[0]
            r.refresh()
            wait(50)
            compare(r.popup.grid.children.length, 9)
            compare(r.popup.grid.children[0], before)
            hostCloud.failureMode = "code"
            ignoreWarning(new RegExp("cloud request"))
            ignoreWarning(new RegExp("modelRecommend: the cloud answers with code 1"))
            r.refresh()
            wait(50)
            compare(r.popup.grid.children[0], before)
        }
    }
}
