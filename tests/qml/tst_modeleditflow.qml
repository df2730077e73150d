// SPDX-License-Identifier: MIT
// Model editing on the simulated host, as a user does it: the host's tool
// lists in the left tool bar, its pop-ups and editing objects, the clone
// dialog, split, the mesh check and the support editor.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/host/qml"

TestCase {
    id: testCase
    name: "ModelEditFlow"
    when: windowShown
    width: 900
    height: 760
    visible: true

    Item {
        id: work
        width: 900
        height: 760
        LeftToolBar {
            id: bar
            mytopModel: hostTopTools
            mymodel: hostTools
        }
        HostSlot {
            id: barSlot
            visible: false
        }
        ModelEditing {
            id: editing
            anchors.fill: parent
        }
    }
    Connections {
        target: hostShell
        function onDialogRequested(name) { editing.showDialog(name) }
    }

    function command(id) {
        var map = actionCommands.getCommandsMap()
        for (var key in map) {
            var list = map[key]
            for (var i = 0; i < list.length; ++i)
                if (list[i].objectName === id)
                    return list[i]
        }
        fail("no command " + id)
    }
    function leaveTimerRunning() { return bar.count === 0 && bar.selectItem && !bar.selectItem.bottonSelected }
    function views() { return hostScene.modelViews }
    function button(name) {
        var b = findChild(bar, "tool_" + name)
        verify(b, name)
        return b
    }
    function clickTool(name) {
        var b = button(name)
        mouseClick(b, 24, 24)
        return b
    }
    function panel() {
        verify(bar.popupLoader.item, "a pop-up is loaded")
        return bar.popupLoader.item.panel
    }
    function typeInto(field, text) {
        mouseClick(field.contentItem)
        field.contentItem.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        verify(field.contentItem.activeFocus, "the field has the keyboard focus")
        keyClick(Qt.Key_Return)
    }
    function writesOf(host, member) {
        return host.writes().filter(function (w) { return w.member === member })
    }

    function init() {
        hostScene.clear()
        hostScene.supportEditing = false
        hostScene.addModel("cube")
        hostScene.addModel("cube")
        bar.switchPickMode()
        tryVerify(function () { return button("Pick").bottonSelected && !leaveTimerRunning() })
        var objects = [hostMove, hostRotate, hostScale, hostMirror, hostClone, hostSplit, hostSupport]
        objects.forEach(function (o) { o.clearWrites() })
    }

    function test_toolLists() {
        compare(hostTopTools.count, 1)
        verify(button("Pick").bottonSelected)
        verify(!button("Lay Flat").visible)
        // The light theme's pictures, after a theme switch too.
        var theme = hostShell.theme
        compare(button("Move").enabledIconSource, theme === 1 ? "qrc:/UI/photo/move2.png" : "qrc:/UI/photo/move.png")
        hostShell.theme = 1 - theme
        compare(button("Move").enabledIconSource, theme === 1 ? "qrc:/UI/photo/move.png" : "qrc:/UI/photo/move2.png")
        compare(button("Move").pressedIconSource, theme === 1 ? "qrc:/UI/photo/move_d.png" : "qrc:/UI/photo/move2_d.png")
        hostShell.theme = theme
    }

    function test_moveScaleRotateMirror() {
        var moveButton = clickTool("Move")
        tryCompare(bar.popup, "visible", true)
        // the pointer aims at the button
        var centre = moveButton.mapToItem(bar, 0, 24).y
        verify(centre >= bar.popup.y + 21 && centre <= bar.popup.y + 41)
        typeInto(findChild(panel(), "moveX"), "50")
        compare(views()[1].x, 50)
        compare(views()[0].x, -60)
        var w = writesOf(hostMove, "position")
        compare(w.length, 1)
        verify(w[0].locked)

        clickTool("Scale")
        verify(findChild(panel(), "uniformCheck").checked)
        var factor = 40 / hostScale.orgSize.x
        typeInto(findChild(panel(), "lengthX"), "40")
        compare(views()[1].width, 40)
        compare(views()[1].depth, 40)
        compare(findChild(panel(), "percentZ").realValue, Math.round(factor * 10000) / 100)
        compare(views()[1].height, hostScale.orgSize.z * factor)

        clickTool("Rotate")
        typeInto(findChild(panel(), "rotateZ"), "30")
        compare(views()[1].rotation, 30)
        findChild(panel(), "plus45Z").sigButtonClicked()
        compare(views()[1].rotation, 75)
        tryCompare(findChild(panel(), "rotateZ"), "realValue", 75)

        clickTool("Mirror")
        findChild(panel(), "mirrorXButton").clicked()
        verify(views()[1].mirrorX)
        verify(!views()[0].mirrorX)

        // Move twice: back to pick
        clickTool("Move")
        clickTool("Move")
        tryVerify(function () { return button("Pick").bottonSelected })
        compare(bar.popupLoader.source, "")
    }

    function test_nothingSelected() {
        hostScene.selectOnly(-1)
        clickTool("Move")
        tryCompare(bar.popup, "visible", true)
        compare(String(bar.popupLoader.source), "qrc:/kernel/qml/NoSelect.qml")
        compare(findChild(bar.popupLoader.item, "informationText").text, "No model is selected")
        compare(bar.popupLoader.item.com, hostTools.tool("Move"))
    }

    function test_cloneFromMenu() {
        command("edit.clone").execute()
        var dlg = editing.cloneDialog.item
        tryCompare(dlg, "visible", true)
        dlg.numberField.text = "3"
        findChild(dlg.contentItem, "yesButton").sigButtonClicked()
        compare(hostScene.modelCount, 5)
    }

    function test_cloneCounts_data() {
        return [{ tag: "0", count: 0, models: 2 }, { tag: "10", count: 10, models: 2 },
                { tag: "text", count: "x", models: 2 }, { tag: "9", count: 9, models: 11 }]
    }
    function test_cloneCounts(data) {
        hostReceiver.clone(data.count)
        compare(hostScene.modelCount, data.models)
        if (data.models === 2)
            verify(hostShell.lastNotice.indexOf("nothing cloned") >= 0, hostShell.lastNotice)
        hostClone.clone(data.count)
        compare(hostScene.modelCount, data.models === 2 ? 2 : 20)
    }

    function test_clonePanel() {
        clickTool("Clone")
        panel().numberField.text = "2"
        findChild(panel(), "addButton").sigButtonClicked()
        compare(hostScene.modelCount, 4)
    }

    function test_split() {
        clickTool("Split")
        verify(hostScene.cuttingPlaneShown)
        var height = views()[1].height
        compare(hostSplit.position.z, height / 2)
        typeInto(findChild(panel(), "posZ"), String(height / 4))
        compare(hostSplit.position.z, height / 4)
        findChild(panel(), "splitButton").sigButtonClicked()
        compare(hostScene.modelCount, 3)
        compare(views()[1].height, height / 4)
        compare(views()[2].height, height * 3 / 4)
        clickTool("Split")
        tryVerify(function () { return !hostScene.cuttingPlaneShown })
    }

    function test_damagedPartUntilRepair() {
        hostScene.addModel("damaged")
        tryVerify(function () { return editing.infoRepairSlot.item !== null })
        var info = editing.infoRepairSlot.item
        compare(info.errorEdges, "6")
        verify(findChild(info, "repairButton").visible)
        mouseClick(findChild(info, "repairButton"))
        compare(info.errorEdges, "0")
        verify(!findChild(info, "repairButton").visible)
        compare(hostScene.damagedCount, 0)
    }

    function test_invalidCountWithoutSelection() {
        hostScene.addModel("damaged")
        hostScene.selectOnly(-1)
        tryVerify(function () { return editing.infoMiniSlot.item !== null })
        compare(editing.infoMiniSlot.item.errorModel, 1)
    }

    function test_editSupports() {
        command("model.supports").execute()
        tryVerify(function () { return editing.supportSlot.item !== null })
        var p = editing.supportSlot.item
        p.autoButton.sigButtonClicked()
        verify(hostSupport.hasSupport())
        verify(!p.question.visible)
        var first = hostScene.modelViews[1].supports.length
        p.autoButton.sigButtonClicked()
        tryCompare(p.question, "visible", true)
        p.question.sigOkButtonClicked()
        verify(!p.question.visible)
        compare(hostScene.modelViews[1].supports.length, first)
        var members = hostSupport.writes().map(function (w) { return w.member })
        compare(members.slice(-3), ["autoAddSupport", "removeAll", "autoAddSupport"])

        p.addButton.sigButtonClicked()
        compare(hostScene.supportMode, "add")
        hostScene.addSupportAt(1, 0, 0)
        p.deleteButton.sigButtonClicked()
        compare(hostScene.supportMode, "delete")

        p.sliceButton.sigButtonClicked()
        verify(!hostScene.supportEditing)
        tryVerify(function () { return editing.supportSlot.item === null })
        tryVerify(function () { return hostSlicer.busy || hostSlicer.hasResult })
        hostSlicer.cancelSlicing()
    }

    function test_supportAngleRefused() {
        hostSupport.autoAddSupport(4, 120, false)
        compare(hostSupport.hasSupport(), false)
        verify(hostShell.lastNotice.indexOf("refused") >= 0)
        hostSupport.autoAddSupport(4, NaN, false)
        compare(hostSupport.hasSupport(), false)
    }

    function test_centerAndMirrorCommands() {
        hostMove.position = Qt.vector3d(30, 30, 0)
        command("model.center").execute()
        compare(views()[1].x, 0)
        compare(writesOf(hostMove, "center").length, 1)
    }

    function test_lockedHostStaysSilent() {
        var changes = 0
        var count = function () { changes++ }
        hostMove.positionChanged.connect(count)
        hostMove.blockSignalMoveChanged(true)
        hostMove.position = Qt.vector3d(5, 5, 0)
        hostMove.blockSignalMoveChanged(false)
        compare(changes, 0)
        hostMove.position = Qt.vector3d(6, 5, 0)
        compare(changes, 1)
        hostMove.positionChanged.disconnect(count)
        var w = writesOf(hostMove, "position")
        verify(w[0].locked)
        verify(!w[1].locked)
    }

    function test_hostRefusesBadScale() {
        hostScale.scale = Qt.vector3d(Infinity, 1, 1)
        compare(views()[1].width, 25)
        hostScale.scale = Qt.vector3d(0, 1, 1)
        compare(views()[1].width, 25)
    }
}
