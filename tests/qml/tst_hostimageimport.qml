// SPDX-License-Identifier: MIT
// Import Image on the simulated host: the host reads the picture, the hub
// shows the relief dialog and passes its answer to hostImageImport in its
// order; the relief joins the FDM scene.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

Item {
    id: root
    width: 600
    height: 400

    // Records the receiver's calls, in order.
    QtObject {
        id: recorder
        property var calls: []
        function setPicture(p) { calls.push("setPicture"); return true }
        function setBaseHeight(v) { calls.push("setBaseHeight:" + v) }
        function setMaxHeight(v) { calls.push("setMaxHeight:" + v) }
        function setMeshWidth(v) { calls.push("setMeshWidth:" + v) }
        function setLighterOrDarker(v) { calls.push("setLighterOrDarker:" + v) }
        function setBlur(v) { calls.push("setBlur:" + v) }
        function accept() { calls.push("accept") }
        function cancel() { calls.push("cancel") }
        signal message(string text, bool warning)
    }

    AllMenuDialog { id: hub; visible: false }
    QtObject { id: hubSlot; readonly property var item: hub }

    TestCase {
        id: tc
        name: "HostImageImport"
        when: windowShown

        function makeEntry() {
            var c = Qt.createComponent("qrc:/host/qml/ImageImportHost.qml")
            verify(c.status === Component.Ready, c.errorString())
            var e = createTemporaryObject(c, root, { hub: hubSlot })
            verify(e)
            return e
        }

        function test_callOrder() {
            var e = makeEntry()
            e.receiver = recorder
            recorder.calls = []
            compare(e.showDialog("other"), false)
            verify(e.pictureChosen("qrc:/UI/photo/LOGO.png"))
            var d = e.dialog()
            tryCompare(d, "visible", true)
            d.myBase = "0.5"
            d.myWidth = "80"
            d.myCmbCurrentIndex = 1
            d.mySmothing = "4"
            d.yes()
            compare(d.visible, false)
            // the sizes rounded to two decimals
            compare(recorder.calls, ["setPicture", "setBaseHeight:0.5", "setMaxHeight:2.2", "setMeshWidth:80",
                                     "setLighterOrDarker:1", "setBlur:4", "accept"])
            recorder.calls = []
            verify(e.pictureChosen("qrc:/UI/photo/LOGO.png"))
            recorder.calls = []
            d.no()
            compare(recorder.calls, ["cancel"])
        }

        function test_reliefInTheScene() {
            var e = makeEntry()
            var before = hostScene.modelCount
            verify(!e.pictureChosen("file:///nonexistent/none.png"))
            compare(hostScene.modelCount, before)
            verify(e.pictureChosen("qrc:/UI/photo/LOGO.png"))
            e.dialog().yes()
            compare(hostScene.modelCount, before + 1)
            verify(String(hostScene.modelNames[hostScene.modelCount - 1]).indexOf("relief_LOGO") === 0)
        }
    }
}
