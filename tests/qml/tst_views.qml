// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    id: root
    width: 800
    height: 600

    // The host's device table model: roles and the three row functions.
    Component {
        id: deviceModelComponent
        ListModel {
            id: devices
            property var renamed: []
            function getCheckStateByRow(row) { return row >= 0 && row < count && get(row).select }
            function setCheckStateByRow(row, state) { setProperty(row, "select", !get(row).select) }
            function setNameByRow(row, name) { renamed = renamed.concat([[row, name]]); setProperty(row, "name", name) }
            ListElement { select: false; name: "Printer A"; ipaddr: "10.0.0.2"; macaddr: "AA:BB"; status: 50 }
            ListElement { select: false; name: "Printer B"; ipaddr: "10.0.0.3"; macaddr: "AA:BC"; status: 100 }
            ListElement { select: false; name: "Printer C"; ipaddr: "10.0.0.4"; macaddr: "AA:BD"; status: -1 }
            ListElement { select: true; name: "Printer D"; ipaddr: "10.0.0.5"; macaddr: "AA:BE"; status: 0 }
        }
    }
    Component {
        id: tableComponent
        Folder.CusTableView { width: 500; height: 200 }
    }
    Component {
        id: linesComponent
        Folder.CusTextEditListView {
            width: 400; height: 300
            model: ["G28", "G1 Z0.2", "G1 X10 Y10", "G1 X20 Y10", "G1 X20 Y20", "G1 X10 Y20", "M104 S0"]
        }
    }
    Component {
        id: treeModelComponent
        ListModel {
            ListElement {
                name: "Printers"; level: 0
                subnodes: [
                    ListElement { name: "Resin"; level: 1; subnodes: [
                        ListElement { name: "R1"; level: 2 }, ListElement { name: "R2"; level: 2 } ] },
                    ListElement { name: "FDM"; level: 1; subnodes: [ ListElement { name: "F1"; level: 2 } ] }
                ]
            }
        }
    }
    Component { id: treeComponent; Folder.BasicTreeView { width: 300; height: 300 } }
    Component {
        id: modeListComponent
        Folder.ModeListTreeView {
            width: 200; height: 100
            headerVisible: false
            verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
            Classic.TableViewColumn { role: "title"; title: "Order"; width: 160 }
        }
    }
    Component {
        id: rowsComponent
        ListModel {
            Component.onCompleted: { for (var i = 0; i < 30; ++i) append({ title: "model " + i }) }
        }
    }

    SignalSpy { id: spy }

    TestCase {
        name: "Views"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
        }

        function find(node, name, nth) {
            var found = []
            collect(node, name, found)
            return found[nth || 0]
        }
        function collect(node, name, found) {
            if (!node)
                return
            if (node.objectName === name)
                found.push(node)
            for (var i = 0; i < node.children.length; ++i)
                collect(node.children[i], name, found)
        }
        // The cell of a column in a row (cells are found in row order).
        function cell(table, name, row) {
            var cells = []
            collect(table, name, cells)
            cells.sort(function(a, b) { return a.row - b.row })
            for (var i = 0; i < cells.length; ++i)
                if (cells[i].row === row)
                    return cells[i]
            return null
        }

        function table() {
            var model = createTemporaryObject(deviceModelComponent, root)
            var t = createTemporaryObject(tableComponent, root, { myModel: model })
            tryVerify(function() { return cell(t, "statusCell", 3) !== null })
            return t
        }

        function test_statusCell_data() {
            return [
                { tag: "progress", row: 0, bar: true, text: "" },
                { tag: "finished", row: 1, bar: false, text: " Finished" },
                { tag: "busy", row: 2, bar: false, text: " Busy" },
                { tag: "ready", row: 3, bar: false, text: " Ready" }
            ]
        }
        function test_statusCell(data) {
            var t = table()
            var c = cell(t, "statusCell", data.row)
            var bar = find(c, "statusProgress")
            compare(bar.visible, data.bar)
            compare(c.text, data.text)
            if (data.bar) {
                compare(bar.value, 50)
                compare(Qt.rect(bar.x, bar.y, bar.width, bar.height), Qt.rect(10, 5, c.width - 20, c.height - 10))
            }
        }

        function test_checkedRowColours() {
            var t = table()
            // Row 3 is checked; make it the current row too.
            mouseClick(cell(t, "statusCell", 3))
            compare(t.tableView.currentRow, 3)
            var c = cell(t, "statusCell", 3)
            verify(Qt.colorEqual(c.color, "#7C7C7C"))
            verify(Qt.colorEqual(find(c, "cellText").color, "#00BCDE"))
            verify(Qt.colorEqual(cell(t, "nameCell", 3).color, "#7C7C7C"))
            mouseClick(cell(t, "statusCell", 1))
            compare(t.tableView.currentRow, 1)
            verify(Qt.colorEqual(cell(t, "statusCell", 1).color, "#424242"))
            verify(Qt.colorEqual(find(cell(t, "statusCell", 1), "cellText").color, "white"))
            verify(Qt.colorEqual(cell(t, "statusCell", 2).color, "#535353"))
        }

        function test_checkColumnToggles() {
            var t = table()
            var buttons = []
            collect(t, "selectCell", buttons)
            verify(buttons.length >= 4)
            var first = null
            for (var i = 0; i < buttons.length; ++i) {
                var b = buttons[i]
                var p = b.mapToItem(t, 0, 0)
                if (!first || p.y < first.mapToItem(t, 0, 0).y)
                    first = b
            }
            mouseClick(first)
            compare(t.myModel.get(0).select, true)
            tryVerify(function() { return Qt.colorEqual(cell(t, "statusCell", 0).color, "#7C7C7C") })
        }

        function test_renameRule_data() {
            return [
                { tag: "same name", typed: "Printer A", key: Qt.Key_Return, calls: 0 },
                { tag: "new name", typed: "Shelf printer", key: Qt.Key_Return, calls: 1 },
                { tag: "new name, Escape", typed: "Shelf printer", key: Qt.Key_Escape, calls: 0 }
            ]
        }
        function test_renameRule(data) {
            var t = table()
            var c = cell(t, "nameCell", 0)
            var input = find(c, "nameInput")
            mouseDoubleClickSequence(c)
            tryCompare(input, "visible", true)
            compare(input.text, "Printer A")
            input.selectAll()
            keySequence("Ctrl+A")
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            compare(input.text, data.typed)
            keyClick(data.key)
            compare(input.visible, false)
            compare(t.myModel.renamed.length, data.calls)
            compare(t.myModel.get(0).name, data.calls ? data.typed : "Printer A")
            if (data.calls)
                compare(t.myModel.renamed[0], [0, data.typed])
        }

        function test_renameFieldHidesWhenMouseLeaves() {
            var t = table()
            var c = cell(t, "nameCell", 1)
            var input = find(c, "nameInput")
            mouseDoubleClickSequence(c)
            tryCompare(input, "visible", true)
            mouseMove(c, c.width / 2, c.height / 2)
            tryCompare(input, "hovered", true)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(input, "visible", false)
            compare(t.myModel.renamed.length, 0)
        }

        function test_tableModelWithoutFunctions() {
            var bare = Qt.createQmlObject('import QtQuick 2.15; ListModel { ListElement { name: "x"; ipaddr: "1"; macaddr: "2"; status: 0 } }', root)
            ignoreWarning("CusTableView: the table model has no role \"select\"")
            ignoreWarning("CusTableView: the table model has no getCheckStateByRow()")
            var t = createTemporaryObject(tableComponent, root, { myModel: bare })
            tryVerify(function() { return cell(t, "statusCell", 0) !== null })
            tryVerify(function() { return t._reported["role:select"] === true })
            compare(cell(t, "statusCell", 0).text, " Ready")
            bare.destroy()
        }

        // Line view ----------------------------------------------------------

        function lineTexts(view) {
            var texts = []
            collect(view, "lineText", texts)
            return texts
        }

        function test_currentLine() {
            var v = createTemporaryObject(linesComponent, root)
            var list = v.listView
            tryCompare(list, "count", 7)
            tryVerify(function() { return lineTexts(v).length === 7 })
            v.lineIndex = 3
            compare(list.currentIndex, 3)
            var texts = lineTexts(v)
            compare(texts.length, 7)
            for (var i = 0; i < texts.length; ++i) {
                var isCurrent = texts[i].text === "G1 X20 Y10"
                verify(Qt.colorEqual(texts[i].color, isCurrent ? "red" : Constants.textColor), texts[i].text)
            }
            tryCompare(list.highlightItem, "y", list.currentItem.y)
            verify(Qt.colorEqual(list.highlightItem.color, "lightblue"))
        }

        function test_currentLineKeptForNewModel() {
            var v = createTemporaryObject(linesComponent, root)
            var list = v.listView
            v.lineIndex = 3
            v.model = ["G28", "G1 Z0.4", "G1 X1", "G1 X2", "G1 X3"]
            tryCompare(list, "count", 5)
            compare(list.currentIndex, 3)
            tryVerify(function() { return lineTexts(v).length === 5 })
            tryCompare(list.highlightItem, "y", list.currentItem.y)
            compare(list.currentItem.y, 60)
            verify(Qt.colorEqual(lineTexts(v).filter(function(t) { return t.text === "G1 X2" })[0].color, "red"))
            v.lineIndex = 1
            compare(list.currentIndex, 1)
        }

        function test_doubleClickReportsLine() {
            var v = createTemporaryObject(linesComponent, root)
            var list = v.listView
            tryCompare(list, "count", 7)
            tryVerify(function() { return lineTexts(v).length === 7 })
            spy.signalName = "doubleClickItem"; spy.target = v
            var line5 = lineTexts(v).filter(function(t) { return t.text === "G1 X10 Y20" })[0]
            mouseDoubleClickSequence(line5.parent)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 5)
            compare(v.lineIndex, 0)
        }

        // Tree with dotted lines ---------------------------------------------

        function test_treeLeafCheckToggles() {
            var model = createTemporaryObject(treeModelComponent, root)
            var tree = createTemporaryObject(treeComponent, root, { myModel: model })
            // Depth first: Printers 0, Resin 1, R1 2, R2 3, FDM 4, F1 5.
            var leaf = find(find(tree, "treeRow3"), "rowPicture")
            compare(String(leaf.source), "qrc:/UI/images/uncheck.png")
            mouseClick(leaf)
            compare(tree.checkedArray, [3])
            compare(String(leaf.source), "qrc:/UI/images/check.png")
            mouseClick(leaf)
            compare(tree.checkedArray, [])
            compare(String(leaf.source), "qrc:/UI/images/uncheck.png")
        }

        function test_treeLastRowHasNoLowerLine_data() {
            return [
                { tag: "R1", row: 2, below: true },
                { tag: "R2 last", row: 3, below: false },
                { tag: "Resin", row: 1, below: true },
                { tag: "FDM last", row: 4, below: false },
                { tag: "Printers last", row: 0, below: false }
            ]
        }
        function test_treeLastRowHasNoLowerLine(data) {
            var model = createTemporaryObject(treeModelComponent, root)
            var tree = createTemporaryObject(treeComponent, root, { myModel: model })
            compare(find(find(tree, "treeRow" + data.row), "lineBelow").visible, data.below)
        }

        function test_treeExpandAndSelect() {
            var model = createTemporaryObject(treeModelComponent, root)
            var tree = createTemporaryObject(treeComponent, root, { myModel: model })
            var resin = find(tree, "treeRow1")
            var pic = find(resin, "rowPicture")
            compare(String(pic.source), "qrc:/UI/images/off.png")
            mouseClick(pic)
            compare(String(pic.source), "qrc:/UI/images/on.png")
            compare(find(tree, "treeRow2").visible, false)
            mouseClick(pic)
            compare(find(tree, "treeRow2").visible, true)
            mouseClick(find(find(tree, "treeRow4"), "rowText"))
            compare(tree.currentItem, 4)
            tree.check(7); tree.check(5); tree.check(7)
            tree.uncheck(7)
            compare(tree.checkedArray, [7, 5])
        }

        // Model list tree ----------------------------------------------------

        function test_modeListScrollBars() {
            var rows = createTemporaryObject(rowsComponent, root)
            var view = createTemporaryObject(modeListComponent, root, { model: rows })
            var flick = view.flickableItem
            tryVerify(function() { return flick.contentHeight > view.height })
            var bar = view.verticalBar
            compare(bar.width, 10)
            compare(bar.height, view.height)
            compare(bar.x + bar.width, view.width)
            fuzzyCompare(bar.size, view.height / flick.contentHeight, 0.001)
            bar.position = 0.5
            verify(flick.contentY - flick.originY > 0)
            fuzzyCompare(bar.position, (flick.contentY - flick.originY) / flick.contentHeight, 0.01)
            flick.contentY = flick.originY + 0.25 * flick.contentHeight
            fuzzyCompare(bar.position, 0.25, 0.001)
            // Twice the rows under the same scroll position: the bar moves up.
            var oldHeight = flick.contentHeight
            for (var i = 0; i < 30; ++i)
                rows.append({ title: "more " + i })
            tryVerify(function() { return flick.contentHeight > 1.9 * oldHeight })
            fuzzyCompare(bar.position, (flick.contentY - flick.originY) / flick.contentHeight, 0.001)
            verify(bar.position < 0.2)
            compare(view.horizontalBar.visible, false)
            view.width = 100
            tryCompare(view.horizontalBar, "visible", true)
            compare(view.horizontalBar.width, 90)
            view.vpolicy = 0
            compare(bar.policy, 0)
        }
    }
}
