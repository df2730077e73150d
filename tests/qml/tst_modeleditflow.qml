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
        // The main window's icon strip, for the wide tool bar to stand in for.
        HostSlot {
            id: barSlot
            component: "LeftToolBar"
            x: 600
            height: 400
            onLoaded: {
                assign("mytopModel", hostTopTools)
                assign("mymodel", hostTools)
            }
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

    function cleanup() {
        var wide = command("view.wideTools")
        if (wide.checked)
            wide.execute()
        editing.toolBar = null
    }

    function test_wideToolBar() {
        editing.toolBar = barSlot
        var wide = command("view.wideTools")
        verify(!wide.checked)
        compare(editing.sideTools.item, null)
        wide.execute()
        tryVerify(function () { return editing.sideTools.item !== null })
        verify(editing.sideTools.visible)
        verify(!barSlot.item.visible, "the icon strip makes room")
        var side = editing.sideTools.item
        compare(side.mymodel, hostSideTools)
        var loader = side.popupLoader

        // Move: its pop-up beside its row, bound to the tool's host object
        mouseClick(findChild(side, "sideTool_Move"))
        tryVerify(function () { return loader.item && loader.item.com === hostSideTools.tool("Move") })
        compare(side.frame.y, 60)
        compare(loader.item.panel.mtranslate, hostMove)
        typeInto(findChild(loader.item.panel, "moveX"), "50")
        compare(views()[1].x, 50)

        // nothing selected: the notice, which still gets the tool
        hostScene.selectOnly(-1)
        mouseClick(findChild(side, "sideTool_Rotate"))
        tryVerify(function () { return String(loader.source) === "qrc:/kernel/qml/NoSelect.qml" && loader.item.com })
        compare(loader.item.com, hostSideTools.tool("Rotate"))
        compare(findChild(loader.item, "informationText").text, "No model is selected")
        compare(side.frame.y, 120)

        // split shows the cutting plane until another tool is picked
        hostScene.selectOnly(1)
        mouseClick(findChild(side, "sideTool_Split"))
        verify(hostScene.cuttingPlaneShown)
        tryVerify(function () { return loader.item && loader.item.com === hostSideTools.tool("Split") })
        mouseClick(findChild(side, "sideTool_Pick"))
        verify(!hostScene.cuttingPlaneShown)
        compare(String(loader.source), "")

        // the last tool's panel is lifted until it fits in the view
        mouseClick(findChild(side, "sideTool_Support"))
        tryVerify(function () { return loader.item && loader.item.com === hostSideTools.tool("Support") })
        compare(side.frame.y, 420)
        var support = loader.item
        verify(support.y < 0)
        var bottom = support.mapToItem(editing, 0, support.childrenRect.y + support.childrenRect.height).y
        compare(Math.round(bottom), editing.height - 10)

        // back to the icon strip, with the pick tool active
        mouseClick(findChild(side, "sideTool_Split"))
        verify(hostScene.cuttingPlaneShown)
        wide.execute()
        tryVerify(function () { return editing.sideTools.item === null })
        verify(!hostScene.cuttingPlaneShown)
        verify(barSlot.item.visible)
        tryVerify(function () { return findChild(barSlot.item, "tool_Pick").bottonSelected })
    }

    // The wide bar follows the work mode and the tool bar switch, as
    // the icon strip does.
    function test_wideToolBarModes() {
        editing.toolBar = barSlot
        command("view.wideTools").execute()
        tryVerify(function () { return editing.sideTools.item !== null })
        Constants.bLeftToolBarEnabled = false
        verify(!editing.sideTools.enabled)
        Constants.bLeftToolBarEnabled = true
        verify(editing.sideTools.enabled)
        var mode = hostShell.mode
        hostShell.mode = "laser"
        verify(!editing.sideTools.visible)
        hostShell.mode = mode
        verify(editing.sideTools.visible)
        verify(!barSlot.item.visible)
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

    // Which information panel the bottom left shows for a selection.
    function test_infoPanels_data() {
        return [
            { tag: "one sound model", damaged: 0, select: [1], kind: "model", slot: "infoModelSlot" },
            { tag: "one damaged model", damaged: 1, select: [2], kind: "repair", slot: "infoRepairSlot" },
            { tag: "two sound models", damaged: 0, select: [0, 1], kind: "model", slot: "infoModelSlot" },
            { tag: "sound and damaged models", damaged: 2, select: [0, 2, 3], kind: "multi", slot: "infoMultiSlot" },
            { tag: "nothing selected, one damaged", damaged: 1, select: [], kind: "mini", slot: "infoMiniSlot" },
            { tag: "nothing selected, none damaged", damaged: 0, select: [], kind: "", slot: "" }
        ]
    }
    function test_infoPanels(data) {
        for (var i = 0; i < data.damaged; ++i)
            hostScene.addModel("damaged")
        hostScene.selectRows(data.select)
        compare(hostScene.selectedCount, data.select.length)
        var box = editing.infoBox
        compare(box.kind, data.kind)
        var slots = ["infoModelSlot", "infoRepairSlot", "infoMultiSlot", "infoMiniSlot"]
        slots.forEach(function (name) {
            compare(editing[name].active, name === data.slot, name)
            compare(editing[name].item !== null, name === data.slot, name)
        })
        if (data.slot === "") {
            verify(!box.visible)
            compare(editing.bottomLeftHeight, 0)
            return
        }
        verify(box.visible)
        var panel = editing[data.slot].item
        compare(box.height, panel.implicitHeight)
        compare(editing.bottomLeftHeight, box.height + 12)
        var info = hostScene.selectionInfo
        if (data.kind === "mini") {
            compare(panel.errorModel, data.damaged)
        } else if (data.kind === "multi") {
            compare(panel.errorModel, 2)
            compare(panel.faceSize, info.faces)
            compare(panel.errorEdges, String(6 * 2))
            verify(findChild(panel, "repairButton").visible)
        } else if (data.kind === "repair") {
            compare(panel.modelName, info.name)
            compare(panel.modelSize, "%1x%2x%3mm".arg(info.x.toFixed(2)).arg(info.y.toFixed(2)).arg(info.z.toFixed(2)))
            verify(panel.selected)
            verify(findChild(panel, "warningIcon").visible)
            compare(panel.errorEdges, "6")
        } else if (data.select.length === 1) {
            var v = views()[data.select[0]]
            compare(panel.modelName, v.name)
            compare(panel.modelSize, "%1x%2x%3mm".arg(v.width.toFixed(2)).arg(v.depth.toFixed(2)).arg(v.height.toFixed(2)))
        } else {
            // the bounding box of both cubes, side by side on the plate
            var a = views()[0], b = views()[1]
            compare(panel.modelName, "2 models")
            var x = (b.x + b.width / 2) - (a.x - a.width / 2)
            var z = Math.max(a.height, b.height)
            compare(panel.modelSize, "%1x%2x%3mm".arg(x.toFixed(2)).arg(Math.max(a.depth, b.depth).toFixed(2)).arg(z.toFixed(2)))
        }
    }

    // A turned model takes the room of its turned footprint.
    function test_infoSelectionBoxOfTurnedModel() {
        hostScene.selectRows([1])
        hostRotate.rotate = Qt.vector3d(0, 0, 90)
        hostScene.selectRows([0, 1])
        var a = views()[0], b = views()[1]
        var expected = (b.x + b.depth / 2) - (a.x - a.width / 2)
        compare(editing.infoBox.selectionBox()[0].toFixed(2), expected.toFixed(2))
        compare(editing.infoBox.selectionBox()[1].toFixed(2), Math.max(a.depth, b.width).toFixed(2))
    }

    // Repair of several models at once: the selection becomes sound and the
    // bottom left shows its bounding box instead.
    function test_repairSeveral() {
        hostScene.addModel("damaged")
        hostScene.addModel("damaged")
        hostScene.selectAll()
        tryVerify(function () { return editing.infoMultiSlot.item !== null })
        mouseClick(findChild(editing.infoMultiSlot.item, "repairButton"))
        compare(hostScene.damagedCount, 0)
        verify(hostShell.lastNotice.indexOf("2 model(s) repaired") >= 0, hostShell.lastNotice)
        compare(editing.infoBox.kind, "model")
        tryVerify(function () { return editing.infoModelSlot.item !== null })
        compare(editing.infoModelSlot.item.modelName, "4 models")
    }

    // The panels follow the selection while they are shown.
    function test_infoPanelFollowsSelection() {
        hostScene.selectRows([0])
        var panel = editing.infoModelSlot.item
        verify(panel)
        compare(panel.modelName, views()[0].name)
        hostScene.selectRows([1])
        compare(editing.infoModelSlot.item, panel)
        compare(panel.modelName, views()[1].name)
        hostScale.scale = Qt.vector3d(2, 2, 2)
        compare(panel.modelXSize, views()[1].width)
        verify(panel.modelSize.indexOf(views()[1].width.toFixed(2)) === 0, panel.modelSize)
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

    // Back leaves the support editor without slicing; the right-hand panel
    // is back in its place.
    function test_editSupportsBack() {
        command("model.supports").execute()
        tryVerify(function () { return editing.supportSlot.item !== null })
        findChild(editing.supportSlot.item, "backButton").sigButtonClicked()
        verify(!hostScene.supportEditing)
        tryVerify(function () { return editing.supportSlot.item === null })
        verify(!hostSlicer.busy)
        var w = hostSupport.writes()
        compare(w[w.length - 1].member, "onSliceClicked")
        compare(w[w.length - 1].value, false)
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
        // (a new model's size depends on how many came before it)
        var width = views()[1].width
        hostScale.scale = Qt.vector3d(Infinity, 1, 1)
        compare(views()[1].width, width)
        hostScale.scale = Qt.vector3d(0, 1, 1)
        compare(views()[1].width, width)
    }
}
