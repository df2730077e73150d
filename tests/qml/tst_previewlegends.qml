// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 800
    height: 600

    Component { id: speedLegend; SpeedColorPanel {} }
    Component { id: structureLegend; StructureColorPanel { width: 200 } }
    Component { id: nozzleLegend; NozzleColorPanel {} }
    Component { id: colorPanel; Item { width: 400; height: 400; property alias panel: p; FDMColorPanel { id: p } } }
    Component { id: dlpPanel; Item { width: 532; height: 310; property alias panel: p; DLPPreview2DPanel { id: p } } }

    SignalSpy { id: showSpy; signalName: "changeShowColor" }

    TestCase {
        name: "PreviewLegends"
        when: windowShown

        function rowsOf(legend) { return findChild(legend, "legendRows") }
        function rowItems(legend) {
            var col = rowsOf(legend), out = []
            for (var i = 0; i < col.children.length; ++i)
                if (col.children[i].legendText !== undefined)
                    out.push(col.children[i])
            return out
        }

        function test_speedRows() {
            var l = createTemporaryObject(speedLegend, root)
            compare(l.width, 100)
            compare(l.height, 260)
            var rows = rowItems(l)
            compare(rows.length, 10)
            compare(rows[0].legendText, "150.00")
            compare(rows[0].legendColor, "#1a80e6")
            compare(rows[9].legendText, "10.00")
            compare(rows[9].legendColor, "#ff8000")
            compare(rows[0].height, 20)
        }

        function test_rowHover() {
            var l = createTemporaryObject(speedLegend, root)
            var row = rowItems(l)[2]
            compare(row.background.color, Constants.tabButtonSelectColor)
            mouseMove(row, 50, 10)
            tryCompare(row, "hovered", true)
            compare(row.background.color, Constants.hoveredColor)
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_structureRows() {
            var l = createTemporaryObject(structureLegend, root)
            var rows = rowItems(l)
            var keys = rows.map(function (r) { return r.key })
            compare(keys, ["1", "2", "3", "4", "5", "6", "7", "10", "11", "13", "15", "16"])
            compare(rows[9].legendText, "Travel")
            compare(l.rowChecked("13"), false)
            compare(l.rowChecked("1"), true)
            compare(rowsOf(l).height, 12 * 20 + 20)
        }

        function test_allOffEmitsElevenThenResetRestores() {
            var l = createTemporaryObject(structureLegend, root)
            showSpy.target = l
            showSpy.clear()
            var all = findChild(l, "allCheckBox")
            mouseClick(all)
            compare(all.checked, false)
            compare(showSpy.count, 11)
            for (var i = 0; i < showSpy.count; ++i) {
                verify(showSpy.signalArguments[i][0] !== "13")
                compare(showSpy.signalArguments[i][1], false)
            }
            showSpy.clear()
            l.resetChecked()
            compare(showSpy.count, 11)
            for (i = 0; i < showSpy.count; ++i) {
                verify(showSpy.signalArguments[i][0] !== "13")
                compare(showSpy.signalArguments[i][1], true)
            }
            compare(l.rowChecked("13"), false)
            compare(l.allChecked, true)
            compare(l.isReset, false)
        }

        function test_resetOnlyChangedRowsEmit() {
            var l = createTemporaryObject(structureLegend, root)
            showSpy.target = l
            showSpy.clear()
            l.resetChecked()
            compare(showSpy.count, 0)
            // One row switched by the user comes back on reset, alone.
            var boxes = []
            var rows = rowItems(l)
            mouseClick(rows[5].checkBox)
            compare(showSpy.count, 1)
            compare(showSpy.signalArguments[0][0], "6")
            compare(showSpy.signalArguments[0][1], false)
            mouseClick(rows[9].checkBox)
            compare(showSpy.signalArguments[1][0], "13")
            compare(showSpy.signalArguments[1][1], true)
            showSpy.clear()
            l.resetChecked()
            compare(showSpy.count, 2)
            compare(l.rowChecked("6"), true)
            compare(l.rowChecked("13"), false)
        }

        function test_allOnAfterOffShowsTravelToo() {
            var l = createTemporaryObject(structureLegend, root)
            var all = findChild(l, "allCheckBox")
            mouseClick(all)
            mouseClick(all)
            compare(l.rowChecked("13"), true)
            compare(l.rowChecked("16"), true)
        }

        function test_nozzleRows_data() {
            return [
                { tag: "default", n: undefined, rows: 1 },
                { tag: "2", n: 2, rows: 2 },
                { tag: "6", n: 6, rows: 6 },
                { tag: "9", n: 9, rows: 6 },
                { tag: "0", n: 0, rows: 0 },
                { tag: "-1", n: -1, rows: 0 },
                { tag: "NaN", n: NaN, rows: 1 },
                { tag: "text", n: "abc", rows: 1 },
                { tag: "2.7", n: 2.7, rows: 2 }
            ]
        }
        function test_nozzleRows(data) {
            var l = createTemporaryObject(nozzleLegend, root)
            if (data.n !== undefined)
                l.nozzlenum = data.n
            compare(l.rowCount, data.rows)
            compare(rowItems(l).length, data.rows)
            compare(rowsOf(l).height, data.rows * 20)
            if (data.rows > 1)
                compare(rowItems(l)[1].legendText, "Nozzle 2")
        }

        function test_colorPanelSelects_data() {
            return [ { tag: "speed", index: 0 }, { tag: "structure", index: 1 }, { tag: "nozzle", index: 2 } ]
        }
        function test_colorPanelSelects(data) {
            var h = createTemporaryObject(colorPanel, root)
            var p = h.panel
            compare(p.objectName, "fdmcolor")
            compare(p.colorSelectIndex, 1)
            p.colorSelectIndex = data.index
            compare(p.speedLegend.visible, data.index === 0)
            compare(p.structureLegend.visible, data.index === 1)
            compare(p.nozzleLegend.visible, data.index === 2)
            compare(p.nozzleLegend.objectName, "NozzleColorPanel")
            compare(p.speedLegend.x + p.speedLegend.width, h.width - 10)
            compare(p.speedLegend.y, 20)
        }

        function test_dlpZoomLimits() {
            var h = createTemporaryObject(dlpPanel, root)
            var p = h.panel
            var area = p.imageArea, img = p.imageItem
            compare(area.width, 512)
            compare(area.height, 300)
            compare(img.width, 512)
            compare(img.height, 288)
            compare(img.cache, false)
            var drag = findChild(p, "dragArea")
            for (var i = 0; i < 3; ++i)
                mouseWheel(area, 100, 100, 0, 120)
            fuzzyCompare(img.scale, 1 / Math.pow(0.9, 3), 1e-9)
            var s = img.scale, w = img.width
            fuzzyCompare(drag.drag.minimumX, 512 - w - w * (s - 1) / 2, 1e-6)
            fuzzyCompare(drag.drag.maximumX, w * (s - 1) / 2, 1e-6)
            // Scaled height 395 > 300: the image covers the area vertically too.
            fuzzyCompare(drag.drag.minimumY, 300 - 288 - 288 * (s - 1) / 2, 1e-6)
            for (i = 0; i < 6; ++i)
                mouseWheel(area, 100, 100, 0, -120)
            s = img.scale
            fuzzyCompare(s, Math.pow(0.9, 3), 1e-9)
            fuzzyCompare(drag.drag.minimumX, w * (s - 1) / 2, 1e-6)
            fuzzyCompare(drag.drag.maximumX, (512 - w * s) + w * (s - 1) / 2, 1e-6)
        }

        function test_dlpWheelWithoutVerticalDelta() {
            var h = createTemporaryObject(dlpPanel, root)
            mouseWheel(h.panel.imageArea, 100, 100, 120, 0)
            compare(h.panel.imageItem.scale, 1)
        }

        function test_dlpReloadKeepsSource() {
            var h = createTemporaryObject(dlpPanel, root)
            var img = h.panel.imageItem
            var sources = []
            var watch = function () { sources.push(String(img.source)) }
            img.sourceChanged.connect(watch)
            h.panel.updatePrevImg()
            img.sourceChanged.disconnect(watch)
            compare(sources.map(function (s) { return s.toLowerCase() }), ["", "image://imgprovider"])
            compare(String(img.source).toLowerCase(), "image://imgprovider")
            compare(img.status, Image.Ready)
        }
    }
}
