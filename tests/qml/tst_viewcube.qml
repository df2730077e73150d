// SPDX-License-Identifier: MIT
// The view cube: the piece table, following the host, the swing, hover
// feedback, language and theme, orbit and zoom with the mouse, and the
// camera button. Picking runs in the 3D engine's own jobs: pointer actions
// are followed by tryCompare.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder
import "qrc:/PlyvoUI/qml/CubeGeometry.js" as CubeGeometry

Item {
    id: root
    width: 700
    height: 500

    Component {
        id: cubeComponent
        CameraPosViewBtn { x: 20; y: 20; width: 300; height: 300 }
    }
    Component {
        id: buttonComponent
        Folder.CameraPosButton {
            x: 400; y: 20
            normalIconSource: "qrc:/UI/images/home.png"
            hoveredIconSource: "qrc:/UI/images/home_s.png"
        }
    }

    Component {
        id: neighboursComponent
        // Text and a picture of the same window, beside the cube.
        Column {
            x: 400; y: 100
            Text { text: "Build plate"; color: "white"; font.pixelSize: 20 }
            Image { source: "qrc:/UI/images/home.png" }
        }
    }

    SignalSpy { id: viewSpy; signalName: "setViewShow" }
    SignalSpy { id: controlSpy; signalName: "sigViewControl" }
    SignalSpy { id: spy }

    TestCase {
        name: "ViewCube"
        when: windowShown

        property int startTheme: -1

        function initTestCase() { startTheme = Constants.currentTheme }
        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            viewSpy.clear()
            controlSpy.clear()
            spy.clear()
        }
        function cleanup() {
            if (Constants.currentTheme !== startTheme)
                Constants.currentTheme = startTheme
        }

        // Helpers ------------------------------------------------------------

        function makeCube() {
            var cube = createTemporaryObject(cubeComponent, root)
            verify(cube)
            viewSpy.target = cube
            controlSpy.target = cube.viewer.controler
            // the picker needs a drawn frame and its geometry loaded
            waitForRendering(cube)
            wait(300)
            viewSpy.clear()
            return cube
        }
        function near(a, b, eps) { return Math.abs(a - b) <= (eps || 1e-3) }
        function sameVector(v, list, eps) {
            return near(v.x, list[0], eps) && near(v.y, list[1], eps) && near(v.z, list[2], eps)
        }
        function vec(list) { return Qt.vector3d(list[0], list[1], list[2]) }
        // Where a point of the cube frame lands in the view item.
        function project(cube, p) {
            var cam = cube.viewer.camera
            var clip = cam.projectionMatrix.times(cam.viewMatrix.times(Qt.vector4d(p[0], p[1], p[2], 1)))
            return Qt.point((clip.x / clip.w + 1) / 2 * cube.width, (1 - clip.y / clip.w) / 2 * cube.height)
        }
        function pieceCentre(type, id) {
            var list = CubeGeometry.pieces()
            for (var i = 0; i < list.length; ++i)
                if (list[i].type === type && list[i].id === id)
                    return CubeGeometry.centre(list[i])
            return null
        }
        function material(cube, type, id) { return cube.viewer.cube.pieceEntity(type, id).components[1] }
        // A pointer move inside the view: the first move into an item is only
        // an enter, so it takes two.
        function hoverAt(item, x, y) {
            mouseMove(item, x - 1, y)
            mouseMove(item, x, y)
        }
        function finishSwing(cube) { tryCompare(cube.viewer, "swinging", false, 2000) }

        // The piece table ----------------------------------------------------

        function test_pieceTable_data() {
            var rows = []
            var keys = Object.keys(CubeGeometry.poses)
            for (var i = 0; i < keys.length; ++i) {
                var parts = keys[i].split(":")
                var pose = CubeGeometry.poses[keys[i]]
                rows.push({ tag: keys[i], type: Number(parts[0]), id: Number(parts[1]),
                            position: pose.position, up: pose.up })
            }
            return rows
        }
        function test_pieceTable(data) {
            var cube = makeCube()
            cube.viewer.cube.changeShowPos(data.type, data.id)
            verify(sameVector(cube.viewer.camera.upVector, data.up))
            compare(cube.viewer.isFromCpp, false)
            finishSwing(cube)
            verify(sameVector(cube.viewer.camera.position, data.position),
                   "camera at " + cube.viewer.camera.position)
            verify(viewSpy.count > 0)
            var last = viewSpy.signalArguments[viewSpy.count - 1]
            verify(sameVector(last[0], data.position))
            verify(sameVector(last[1], data.up))
        }

        function test_pieceTableCovers26Pieces() {
            var list = CubeGeometry.pieces()
            compare(list.length, 26)
            var triangles = { 1: 6, 2: 4, 3: 2 }
            for (var i = 0; i < list.length; ++i) {
                compare(list[i].vertices.length / 8 / 3, triangles[list[i].type], list[i].key)
                verify(CubeGeometry.poses[list[i].key] !== undefined, list[i].key)
            }
        }

        function test_unknownPieceChangesNothing_data() {
            return [ { tag: "type 4", type: 4, id: 1 }, { tag: "face 7", type: 3, id: 7 },
                     { tag: "edge 0", type: 2, id: 0 } ]
        }
        function test_unknownPieceChangesNothing(data) {
            var cube = makeCube()
            cube.viewer.cube.changeShowPos(data.type, data.id)
            compare(cube.viewer.swinging, false)
            verify(sameVector(cube.viewer.camera.position, [0, 20, 20]))
            verify(sameVector(cube.viewer.camera.upVector, [0, 0.8, -0.8]))
            compare(viewSpy.count, 0)
        }

        // A real click on a drawn piece: picking finds it, the camera swings.
        function test_clickOnPiece_data() {
            return [
                { tag: "front face", type: 3, id: 2, position: [0, 0, 30] },
                { tag: "top face", type: 3, id: 1, position: [0, 30, 0] },
                { tag: "edge (+y, +z)", type: 2, id: 8, position: [0, 20, 20] },
                { tag: "corner (+x, +y, +z)", type: 1, id: 4, position: [16, 16, 16] }
            ]
        }
        function test_clickOnPiece(data) {
            var cube = makeCube()
            spy.target = cube.viewer.cube
            spy.signalName = "changeShowPos"
            var c = pieceCentre(data.type, data.id)
            if (data.type === 2)
                c = [0, 4, 3.5] // the edge's strip on the top face
            if (data.type === 1)
                c = [3.5, 4, 3.5] // the corner's square on the top face
            var p = project(cube, c)
            mouseMove(cube, p.x, p.y)
            mouseClick(cube, p.x, p.y, Qt.LeftButton)
            tryCompare(spy, "count", 1, 3000)
            compare(spy.signalArguments[0][0], data.type)
            compare(spy.signalArguments[0][1], data.id)
            finishSwing(cube)
            verify(sameVector(cube.viewer.camera.position, data.position))
        }

        function test_rightClickOnPieceDoesNothing() {
            var cube = makeCube()
            spy.target = cube.viewer.cube
            spy.signalName = "changeShowPos"
            var p = project(cube, [0, 0, 4])
            mouseMove(cube, p.x, p.y)
            mouseClick(cube, p.x, p.y, Qt.RightButton)
            wait(300)
            compare(spy.count, 0)
        }

        // Following the host -------------------------------------------------

        function test_followHost_data() {
            return [
                { tag: "front", dir: [0, -1, 0], up: [0, 0, 1], position: [0, 0, 30], cubeUp: [0, 1, 0] },
                { tag: "top", dir: [0, 0, 1], up: [0, 1, 0], position: [0, 30, 0], cubeUp: [0, 0, -1] },
                { tag: "unnormalised", dir: [3, 0, 0], up: [0, 0, 2], position: [30, 0, 0], cubeUp: [0, 2, 0] }
            ]
        }
        function test_followHost(data) {
            var cube = makeCube()
            cube.cameraChaged(vec(data.dir), vec(data.up))
            compare(cube.viewer.isFromCpp, true)
            verify(sameVector(cube.viewer.camera.position, data.position))
            verify(sameVector(cube.viewer.camera.upVector, data.cubeUp))
            compare(viewSpy.count, 0)
        }

        // Any pointer move over the cube hands the camera to the user.
        function test_moveEndsFollowing() {
            var cube = makeCube()
            cube.cameraChaged(Qt.vector3d(0, -1, 0), Qt.vector3d(0, 0, 1))
            compare(cube.viewer.isFromCpp, true)
            hoverAt(cube, 30, 30)
            tryCompare(cube.viewer, "isFromCpp", false, 3000)
            verify(controlSpy.count >= 1)
            compare(viewSpy.count, 0)
        }

        function test_badHostVectorsIgnored_data() {
            return [
                { tag: "zero direction", dir: [0, 0, 0], up: [0, 0, 1] },
                { tag: "NaN direction", dir: [NaN, 1, 0], up: [0, 0, 1] },
                { tag: "infinite direction", dir: [Infinity, 0, 0], up: [0, 0, 1] },
                { tag: "zero up", dir: [0, -1, 0], up: [0, 0, 0] }
            ]
        }
        function test_badHostVectorsIgnored(data) {
            var cube = makeCube()
            ignoreWarning(new RegExp("view cube: host camera ignored"))
            cube.cameraChaged(vec(data.dir), vec(data.up))
            verify(sameVector(cube.viewer.camera.position, [0, 20, 20]))
            verify(sameVector(cube.viewer.camera.upVector, [0, 0.8, -0.8]))
            compare(viewSpy.count, 0)
        }

        function test_resetReports() {
            var cube = makeCube()
            cube.cameraChaged(Qt.vector3d(1, 0, 0), Qt.vector3d(0, 0, 1))
            cube.resetViewer3D()
            verify(sameVector(cube.viewer.camera.position, [0, 20, 20]))
            verify(sameVector(cube.viewer.camera.upVector, [0, 0.8, -0.8]))
            compare(viewSpy.count, 1)
            verify(sameVector(viewSpy.signalArguments[0][0], [0, 20, 20]))
        }

        // The swing ----------------------------------------------------------

        // Between opposite pieces the camera goes round the cube, never
        // through it, and every step is reported.
        function test_swingStaysOnSphere_data() {
            return [
                { tag: "front to back", from: [0, -1, 0], fromUp: [0, 0, 1], type: 3, id: 4 },
                { tag: "corner to corner", from: [1, -1, 1], fromUp: [0, 0, 1], type: 1, id: 6 },
                { tag: "start to bottom", from: null, type: 3, id: 3 }
            ]
        }
        function test_swingStaysOnSphere(data) {
            var cube = makeCube()
            if (data.from)
                cube.cameraChaged(vec(data.from), vec(data.fromUp))
            var startDistance = cube.viewer.camera.position.length()
            var pose = CubeGeometry.poses[data.type + ":" + data.id]
            var endDistance = vec(pose.position).length()
            cube.viewer.cube.changeShowPos(data.type, data.id)
            finishSwing(cube)
            verify(viewSpy.count >= 5, "steps reported: " + viewSpy.count)
            var low = Math.min(startDistance, endDistance)
            for (var i = 0; i < viewSpy.count; ++i) {
                var p = viewSpy.signalArguments[i][0]
                verify(p.length() >= low - 1e-3, "step " + i + " at distance " + p.length())
            }
            verify(sameVector(viewSpy.signalArguments[viewSpy.count - 1][0], pose.position))
            verify(sameVector(cube.viewer.camera.position, pose.position))
        }

        function test_pushStopsSwing() {
            var cube = makeCube()
            cube.viewer.cube.changeShowPos(3, 6)
            tryVerify(function() { return viewSpy.count >= 2 })
            verify(cube.viewer.swinging)
            cube.cameraChaged(Qt.vector3d(0, -1, 0), Qt.vector3d(0, 0, 1))
            compare(cube.viewer.swinging, false)
            var reported = viewSpy.count
            wait(600)
            compare(viewSpy.count, reported)
            verify(sameVector(cube.viewer.camera.position, [0, 0, 30]))
        }

        // Hover, language and theme ------------------------------------------

        function test_edgeHoverLightsBothStrips() {
            var cube = makeCube()
            var model = cube.viewer.cube
            var strips = [[0, 4, 3.5], [0, 3.5, 4]] // edge (+y, +z) on the top and the front face
            for (var s = 0; s < strips.length; ++s) {
                var p = project(cube, strips[s])
                hoverAt(cube, p.x, p.y)
                tryCompare(model, "hoveredPiece", "2:8", 3000)
                verify(Qt.colorEqual(material(cube, 2, 8).ambient, Constants.cube3DAmbientColor_Entered))
                verify(Qt.colorEqual(material(cube, 2, 8).diffuse, Constants.cube3DAmbientColor_Entered))
                verify(Qt.colorEqual(material(cube, 2, 8).specular, Constants.cube3DAmbientColor_Entered))
                for (var id = 1; id <= 12; ++id)
                    if (id !== 8)
                        verify(Qt.colorEqual(material(cube, 2, id).ambient, Constants.cube3DAmbientColor), "edge " + id)
                for (var c = 1; c <= 8; ++c)
                    verify(Qt.colorEqual(material(cube, 1, c).ambient, Constants.cube3DAmbientColor), "corner " + c)
            }
            hoverAt(cube, 4, 4)
            tryCompare(model, "hoveredPiece", "", 3000)
            verify(Qt.colorEqual(material(cube, 2, 8).ambient, Constants.cube3DAmbientColor))
            verify(Qt.colorEqual(material(cube, 2, 8).diffuse, "#C8C8C8"))
            verify(Qt.colorEqual(material(cube, 2, 8).specular, "#010101"))
            compare(material(cube, 2, 8).shininess, 5)
        }

        function test_faceHoverPerLanguage_data() {
            return [
                { tag: "before setLanguage", lang: undefined, normal: "cube3DFrontImg_C", hovered: "qrc:/UI/images/front_s_C.png" },
                { tag: "English", lang: 0, normal: "cube3DFrontImg", hovered: "qrc:/UI/images/front_s.png" },
                { tag: "Chinese", lang: 1, normal: "cube3DFrontImg_C", hovered: "qrc:/UI/images/front_s_C.png" }
            ]
        }
        function test_faceHoverPerLanguage(data) {
            var cube = makeCube()
            if (data.lang !== undefined)
                cube.setLanguage(data.lang)
            var front = material(cube, 3, 2)
            compare(String(front.source), String(Constants[data.normal]))
            var p = project(cube, [0, 0, 4])
            hoverAt(cube, p.x, p.y)
            tryCompare(cube.viewer.cube, "hoveredPiece", "3:2", 3000)
            compare(String(front.source), data.hovered)
            hoverAt(cube, 4, 4)
            tryCompare(cube.viewer.cube, "hoveredPiece", "", 3000)
            compare(String(front.source), String(Constants[data.normal]))
        }

        function test_setThemeRestyles() {
            var cube = makeCube()
            cube.setLanguage(0)
            var before = String(Constants.cube3DAmbientColor)
            var beforeTop = String(Constants.cube3DTopImg)
            Constants.currentTheme = startTheme === 1 ? 0 : 1
            verify(!Qt.colorEqual(before, Constants.cube3DAmbientColor))
            // nothing changes until the host says so
            verify(Qt.colorEqual(material(cube, 1, 1).ambient, before))
            compare(String(material(cube, 3, 1).source), beforeTop)
            cube.setTheme(Constants.currentTheme)
            for (var c = 1; c <= 8; ++c)
                verify(Qt.colorEqual(material(cube, 1, c).ambient, Constants.cube3DAmbientColor))
            for (var e = 1; e <= 12; ++e)
                verify(Qt.colorEqual(material(cube, 2, e).ambient, Constants.cube3DAmbientColor))
            compare(String(material(cube, 3, 1).source), String(Constants.cube3DTopImg))
            compare(String(material(cube, 3, 6).source), String(Constants.cube3DLeftkRight))
            verify(String(Constants.cube3DTopImg) !== beforeTop)
        }

        // Mouse orbit and zoom -------------------------------------------------

        function test_rightDragPans() {
            var cube = makeCube()
            mouseMove(cube, 50, 150)
            mousePress(cube, 50, 150, Qt.RightButton)
            mouseMove(cube, 150, 150, -1, Qt.RightButton)
            tryVerify(function() { return !sameVector(cube.viewer.camera.position, [0, 20, 20]) }, 3000)
            mouseRelease(cube, 150, 150, Qt.RightButton)
            var p = cube.viewer.camera.position
            var angle = Math.atan2(p.x, p.z) * 180 / Math.PI
            verify(near(angle, -18, 0.01), "turned by " + angle)
            verify(near(p.y, 20))
            verify(controlSpy.count > 0)
            compare(cube.viewer.isFromCpp, false)
            verify(viewSpy.count > 0)
            verify(sameVector(viewSpy.signalArguments[viewSpy.count - 1][0], [p.x, p.y, p.z]))
        }

        function test_leftDragAndWheelDoNothing() {
            var cube = makeCube()
            mouseMove(cube, 50, 150)
            mousePress(cube, 50, 150, Qt.LeftButton)
            mouseMove(cube, 150, 200, -1, Qt.LeftButton)
            tryVerify(function() { return controlSpy.count >= 1 }, 3000)
            mouseRelease(cube, 150, 200, Qt.LeftButton)
            mouseWheel(cube, 150, 200, 0, 120)
            wait(200)
            verify(sameVector(cube.viewer.camera.position, [0, 20, 20]))
            compare(viewSpy.count, 0)
        }

        function test_bothButtonsZoom() {
            var cube = makeCube()
            mouseMove(cube, 150, 40)
            mousePress(cube, 150, 40, Qt.LeftButton)
            mousePress(cube, 150, 40, Qt.RightButton)
            mouseMove(cube, 150, 140, -1, Qt.LeftButton | Qt.RightButton)
            var start = Math.sqrt(800)
            tryVerify(function() { return !near(cube.viewer.camera.position.length(), start) }, 3000)
            mouseRelease(cube, 150, 140, Qt.RightButton)
            mouseRelease(cube, 150, 140, Qt.LeftButton)
            verify(near(cube.viewer.camera.position.length(), start - 5), "distance " + cube.viewer.camera.position.length())
        }

        function test_zoomStopsAtLimit() {
            var cube = makeCube()
            var controler = cube.viewer.controler
            compare(controler.zoomLimit, 0.16)
            controler.zoom(100)
            var p = cube.viewer.camera.position
            verify(near(p.length(), 0.16, 1e-5), "distance " + p.length())
            verify(p.y > 0 && p.z > 0, "still in front: " + p)
            controler.zoom(1)
            verify(near(cube.viewer.camera.position.length(), 0.16, 1e-5))
            controler.zoom(-1)
            verify(near(cube.viewer.camera.position.length(), 1.16, 1e-5))
        }

        function test_mouseDisabled() {
            var cube = makeCube()
            cube.viewer.controler.setEnabled(false)
            mouseMove(cube, 50, 150)
            mousePress(cube, 50, 150, Qt.RightButton)
            mouseMove(cube, 150, 150, -1, Qt.RightButton)
            tryVerify(function() { return controlSpy.count >= 1 }, 3000)
            mouseRelease(cube, 150, 150, Qt.RightButton)
            verify(sameVector(cube.viewer.camera.position, [0, 20, 20]))
        }

        // The camera button ----------------------------------------------------

        function test_cameraButton() {
            var b = createTemporaryObject(buttonComponent, root)
            compare(b.width, 48)
            compare(b.height, 48)
            compare(b.padding, 0)
            var image = b.contentItem.children[0]
            compare(String(image.source), "qrc:/UI/images/home.png")
            compare(image.fillMode, Image.Pad)
            mouseMove(b, 24, 24)
            tryCompare(b, "hovered", true)
            compare(String(image.source), "qrc:/UI/images/home_s.png")
            spy.target = b
            spy.signalName = "buttonClicked"
            mouseClick(b)
            compare(spy.count, 1)
            verify(Qt.colorEqual(b.background.color, "transparent"))
        }

        // Drawing --------------------------------------------------------------
        function flat(image) {
            var first = image.pixel(0, 0)
            for (var y = 0; y < image.height; y += 3)
                for (var x = 0; x < image.width; x += 3)
                    if (!Qt.colorEqual(image.pixel(x, y), first))
                        return false
            return true
        }

        function test_cubeIsDrawnOncePicturesArrive() {
            var cube = makeCube()
            tryVerify(function() { return !cube.viewer.cube.loading }, 5000, "face pictures never arrived")
            tryVerify(function() { return !flat(grabImage(cube)) }, 5000, "the cube is not drawn")
        }

        function test_windowDrawsAsBeforeBesideCube() {
            var neighbours = createTemporaryObject(neighboursComponent, root)
            waitForRendering(neighbours)
            var before = grabImage(neighbours)
            verify(!flat(before))
            var cube = makeCube()
            tryVerify(function() { return !cube.viewer.cube.loading }, 5000)
            tryVerify(function() { return !flat(grabImage(cube)) }, 5000, "the cube is not drawn")
            // A few more frames of the 3D scene, then the neighbours again.
            cube.cameraChaged(Qt.vector3d(1, -1, 1), Qt.vector3d(0, 0, 1))
            waitForRendering(cube)
            var after = grabImage(neighbours)
            verify(after.equals(before), "text and picture beside the cube are drawn differently")
        }
    }
}
