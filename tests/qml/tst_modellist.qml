// SPDX-License-Identifier: MIT
// The model list: empty and filled states, selection by click, Shift and
// Ctrl, "All", the scroll bar rule and the buttons' signals.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 600
    height: 500

    // The host's model list: one column, role `title` carrying `text`, and
    // the two signals the list listens to.
    Component {
        id: hostModelComponent
        ListModel {
            id: hostModel
            signal rowChanged()
            signal addNewItem(var index)
            function addRows(n) {
                for (var i = 0; i < n; ++i)
                    append({ title: { text: "model_" + count + ".stl" } })
                rowChanged()
            }
        }
    }
    Component {
        id: listComponent
        ModelList { x: 40; y: 60 }
    }
    // As the right-hand panel has it: titled, 230 high.
    Component {
        id: titledListComponent
        ModelList { x: 40; y: 60; width: 260; height: 230; title: "Model" }
    }
    Component {
        id: treeComponent
        ModelsTree { width: 300; height: 200 }
    }

    SignalSpy { id: selectSpy; signalName: "selectModels" }
    SignalSpy { id: labelSpy; signalName: "labelShow" }
    SignalSpy { id: spy }

    TestCase {
        name: "ModelList"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            selectSpy.clear()
            labelSpy.clear()
            spy.clear()
        }

        function find(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var hit = find(node.children[i], name)
                if (hit)
                    return hit
            }
            return null
        }

        function makeList(rows) {
            var model = createTemporaryObject(hostModelComponent, root)
            if (rows)
                model.addRows(rows)
            var list = createTemporaryObject(listComponent, root, { model: model })
            selectSpy.target = list
            labelSpy.target = list
            waitForRendering(list)
            return list
        }
        // Row r of the list, at the text's place.
        function clickRow(list, r, modifiers) {
            var tree = list.treeView
            mouseClick(tree, 40, 1 + 20 * r + 10 - tree.flickableItem.contentY + tree.flickableItem.originY,
                       Qt.LeftButton, modifiers || Qt.NoModifier)
        }
        function marked(list, r) {
            return list.selectionModel.isSelected(list.model.index(r, 0))
        }
        function rowsOf(indexes) {
            var rows = []
            for (var i = 0; i < indexes.length; ++i)
                rows.push(indexes[i].row)
            return rows.sort(function(a, b) { return a - b })
        }

        function test_emptyAndOneModel() {
            var list = makeList(0)
            var hint = find(list, "modelListHint")
            var importButton = find(list, "modelListImport")
            compare(list.bLabelShow, true)
            compare(hint.visible, true)
            compare(hint.text, "You have not imported the model,please click Import")
            verify(Qt.colorEqual(importButton.defaultBtnBgColor, "#1E9BE2"))
            verify(Qt.colorEqual(importButton.hoveredBtnBgColor, "#1EB6E2"))
            verify(Qt.colorEqual(importButton.btnTextColor, "white"))
            compare(importButton.btnBorderW, 0)
            compare(find(list, "modelListArrange").enabled, false)
            compare(find(list, "modelListUpload").enabled, false)
            compare(find(list, "modelListDelete").enabled, false)
            compare(find(list, "modelListUploadLocal").enabled, true)

            list.model.addRows(1)
            compare(labelSpy.count, 1)
            compare(labelSpy.signalArguments[0][0], false)
            compare(list.bLabelShow, false)
            compare(hint.visible, false)
            verify(Qt.colorEqual(importButton.defaultBtnBgColor, Constants.buttonColor))
            verify(Qt.colorEqual(importButton.btnTextColor, Constants.textColor))
            compare(importButton.btnBorderW, 1)
            compare(find(list, "modelListArrange").enabled, true)
            waitForRendering(list)
            clickRow(list, 0)
            tryCompare(selectSpy, "count", 1)
            compare(find(list, "modelListUpload").enabled, true)
            compare(find(list, "modelListDelete").enabled, true)

            list.model.clear()
            list.model.rowChanged()
            compare(labelSpy.count, 2)
            compare(labelSpy.signalArguments[1][0], true)
            compare(hint.visible, true)
            compare(find(list, "modelListArrange").enabled, false)
            compare(find(list, "modelListDelete").enabled, false)
        }

        function test_shiftClickChecksAllCtrlClickUnchecks() {
            var list = makeList(4)
            clickRow(list, 0)
            tryCompare(selectSpy, "count", 1)
            compare(list.allCheckBox.checked, false)
            clickRow(list, 3, Qt.ShiftModifier)
            tryCompare(selectSpy, "count", 2)
            compare(rowsOf(selectSpy.signalArguments[1][0]), [0, 1, 2, 3])
            compare(list.allCheckBox.checked, true)
            compare(list.listRowCount, 4)

            clickRow(list, 2, Qt.ControlModifier)
            tryCompare(selectSpy, "count", 3)
            compare(rowsOf(selectSpy.signalArguments[2][0]), [0, 1, 3])
            compare(list.allCheckBox.checked, false)
            verify(marked(list, 0) && marked(list, 1) && !marked(list, 2) && marked(list, 3))
        }

        function test_allSelectsEveryRowOnce_data() {
            return [ { tag: "3 rows", rows: 3 }, { tag: "40 rows", rows: 40 } ]
        }
        function test_allSelectsEveryRowOnce(data) {
            var list = makeList(data.rows)
            mouseClick(list.allCheckBox)
            compare(list.allCheckBox.checked, true)
            compare(selectSpy.count, 1)
            var indexes = selectSpy.signalArguments[0][0]
            compare(indexes.length, data.rows)
            for (var r = 0; r < data.rows; ++r) {
                compare(indexes[r].column, 0)
                verify(marked(list, r))
            }
            compare(find(list, "modelListDelete").enabled, true)

            mouseClick(list.allCheckBox)
            compare(list.allCheckBox.checked, false)
            compare(selectSpy.count, 2)
            compare(selectSpy.signalArguments[1][0].length, 0)
            compare(list.selectionModel.hasSelection, false)
        }

        function test_allOnEmptyListStaysUnchecked() {
            var list = makeList(0)
            mouseClick(list.allCheckBox)
            compare(list.allCheckBox.checked, false)
            compare(list.selectionModel.hasSelection, false)
            list.updateCheckboxStatus()
            compare(list.allCheckBox.checked, false)
        }

        // A selection made by the host: the check box follows without
        // running its own action again.
        function test_updateCheckboxStatusRunsNoAction() {
            var list = makeList(2)
            var sel = list.selectionModel
            compare(sel.objectName, "selectModelSelection")
            sel.select(list.model.index(0, 0), ItemSelectionModel.Select)
            sel.select(list.model.index(1, 0), ItemSelectionModel.Select)
            compare(selectSpy.count, 2)
            list.updateCheckboxStatus()
            compare(list.allCheckBox.checked, true)
            compare(selectSpy.count, 2)
            sel.select(list.model.index(1, 0), ItemSelectionModel.Deselect)
            list.updateCheckboxStatus()
            compare(list.allCheckBox.checked, false)
            compare(selectSpy.count, 3)
            verify(marked(list, 0))
        }

        function test_scrollBarRule_data() {
            return [ { tag: "5 rows", rows: 5, on: false }, { tag: "6 rows", rows: 6, on: true } ]
        }
        function test_scrollBarRule(data) {
            var list = makeList(data.rows)
            compare(list.treeView.vpolicy, data.on ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
            compare(list.treeView.verticalBar.visible, data.on)
            list.model.remove(0)
            list.model.rowChanged()
            compare(list.treeView.vpolicy, ScrollBar.AlwaysOff)
        }

        function test_buttons_data() {
            return [
                { tag: "import", name: "modelListImport", signal: "addModel", select: false },
                { tag: "arrange", name: "modelListArrange", signal: "centerAndLayout", select: false },
                { tag: "upload", name: "modelListUpload", signal: "uploadModel", select: true },
                { tag: "upload local", name: "modelListUploadLocal", signal: "uploadModelLocalFile", select: false },
                { tag: "delete", name: "modelListDelete", signal: "delModels", select: true }
            ]
        }
        function test_buttons(data) {
            var list = makeList(3)
            if (data.select) {
                clickRow(list, 1)
                tryCompare(selectSpy, "count", 1)
            }
            spy.target = list
            spy.signalName = data.signal
            mouseClick(find(list, data.name))
            compare(spy.count, 1)
            if (data.signal === "delModels")
                compare(rowsOf(spy.signalArguments[0][0]), [1])
        }

        function test_geometry() {
            var list = makeList(1)
            compare(list.implicitWidth, 260)
            compare(list.implicitHeight, 280)
            compare(list.treeView.rowDelegate !== null, true)
            var upload = find(list, "modelListUpload")
            compare(upload.width, 70)
            compare(upload.height, 28)
            compare(upload.strTooptip, "Upload platform model to PlyvoCloud")
            compare(find(list, "modelListDelete").strTooptip, "Delete Model")
            compare(find(list, "modelListImport").width, (list.width - 10) / 2)
            var all = list.allCheckBox
            var tree = list.treeView
            var treeTop = tree.mapToItem(list, 0, 0).y - 1
            compare(all.mapToItem(list, 0, 0).y, treeTop - 32)
            compare(all.width, 42)
            list.width = 10
            compare(list.visible, false)
            list.width = 11
            compare(list.visible, true)
        }

        // The shown text items of the tree whose text is name.
        function shownTexts(node, name, out) {
            if (!node)
                return out
            if (node.visible === false)
                return out
            if (node.text === name && node.textFormat === Text.PlainText)
                out.push(node)
            for (var i = 0; i < node.children.length; ++i)
                shownTexts(node.children[i], name, out)
            return out
        }
        // Every model of the scene has one row in the titled list, below the
        // title row and inside the list's frame.
        function checkRowsShown(list) {
            var names = hostScene.modelNames
            tryCompare(list, "_rows", names.length)
            waitForRendering(list)
            var tree = list.treeView
            var treeTop = tree.mapToItem(list, 0, 0).y
            var titleBottom = list.label.mapToItem(list, 0, 0).y + list.label.height
            verify(treeTop >= titleBottom, "tree top " + treeTop + " under title bottom " + titleBottom)
            for (var i = 0; i < names.length; ++i) {
                var hits = shownTexts(tree, names[i], [])
                compare(hits.length, 1, names[i])
                var top = hits[0].mapToItem(list, 0, 0).y
                verify(top >= treeTop, names[i] + " at " + top + " above the tree's top " + treeTop)
                verify(top + hits[0].height <= treeTop + tree.height, names[i] + " below the tree")
            }
        }

        function test_everySceneModelListed_data() {
            return [
                { tag: "2 models", shapes: ["cube", "sphere"], remove: [] },
                { tag: "3 models", shapes: ["cube", "sphere", "cone"], remove: [] },
                { tag: "5 models", shapes: ["cube", "sphere", "cone", "cylinder", "cube"], remove: [] },
                { tag: "3 models, first deleted", shapes: ["cube", "sphere", "cone"], remove: [0] },
                { tag: "3 models, middle deleted", shapes: ["cube", "sphere", "cone"], remove: [1] },
                { tag: "4 models, two deleted", shapes: ["cube", "sphere", "cone", "cylinder"], remove: [0, 2] }
            ]
        }
        function test_everySceneModelListed(data) {
            hostScene.clear()
            var list = createTemporaryObject(titledListComponent, root)
            verify(hostSceneTree.attachList(list, false))
            compare(list.model, hostSceneTree)
            for (var i = 0; i < data.shapes.length; ++i)
                hostScene.addModel(data.shapes[i])
            compare(list.bLabelShow, false)
            checkRowsShown(list)
            if (data.remove.length > 0) {
                hostScene.deleteRows(data.remove)
                compare(hostScene.modelCount, data.shapes.length - data.remove.length)
                checkRowsShown(list)
            }
            hostScene.clear()
            tryCompare(list, "_rows", 0)
            compare(list.bLabelShow, true)
        }

        // As the right-hand panel wires it: the list's selection and its
        // deletions reach the scene through the host's loader with the
        // list's model indexes.
        function test_panelSelectsAndDeletesSceneModels() {
            hostScene.clear()
            var list = createTemporaryObject(titledListComponent, root)
            verify(hostSceneTree.attachList(list, false))
            var relay = function (indexs) { hostLoader.selects(indexs) }
            list.selectModels.connect(relay)
            hostScene.addModel("cube")
            hostScene.addModel("sphere")
            hostScene.addModel("cone")
            checkRowsShown(list)
            // The newest model is selected in the scene and in the list.
            compare(Array.from(hostScene.selectedRows()), [2])
            verify(marked(list, 2))
            clickRow(list, 0)
            tryCompare(hostScene, "selectedCount", 1)
            compare(Array.from(hostScene.selectedRows()), [0])
            verify(marked(list, 0) && !marked(list, 2))
            hostLoader.remove(list.selectionModel.selectedIndexes)
            compare(hostScene.modelCount, 2)
            verify(String(hostScene.modelNames[0]).indexOf("sphere_") === 0)
            verify(String(hostScene.modelNames[1]).indexOf("cone_") === 0)
            checkRowsShown(list)
            list.selectModels.disconnect(relay)
            hostScene.clear()
        }

        function test_modelsTree() {
            var files = createTemporaryObject(hostModelComponent, root)
            files.append({ fileName: "<b>part</b>.stl" })
            var t = createTemporaryObject(treeComponent, root, { modelModel: files })
            compare(t.treeView.columnCount, 1)
            compare(t.treeView.getColumn(0).role, "fileName")
            compare(t.treeView.getColumn(0).title, "Name")
            compare(t.treeView.getColumn(0).width, 300)
        }
    }
}
