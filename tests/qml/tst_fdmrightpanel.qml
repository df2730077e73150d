// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "data"

Item {
    id: root
    width: 400
    height: 700

    Component { id: panelComponent; FDMRightPanel { width: 280; height: 600 } }
    Component { id: reportComponent; SliceReportProbe {} }

    SignalSpy { id: previewSpy; signalName: "changePreview" }
    SignalSpy { id: tabSpy; signalName: "tabIndexChanged" }
    SignalSpy { id: colorSpy; signalName: "showColorchanged" }

    TestCase {
        name: "FDMRightPanel"
        when: windowShown

        function text(panel, name) { return findChild(panel, name).text }
        function args(spy, i) { return Array.prototype.slice.call(spy.signalArguments[i]) }

        function test_noReport() {
            var p = createTemporaryObject(panelComponent, root)
            compare(p.printTime, "")
            compare(p.materialLength, 0)
            compare(p.materialWeight, 0)
            compare(p.materialMoney, 0)
            compare(p.moneyType, "")
            compare(text(p, "materialLengthText"), "Material length: 0.00 m")
            compare(text(p, "materialWeightText"), "Material weight: 0 G")
            p.updateUI()
            compare(p.printTime, "")
            compare(p.currentTabIndex, 1)
            compare(p.labelColor, Constants.previewPanelTextgColor)
        }

        function test_reportValues_data() {
            return [
                { tag: "RMB", type: "RMB", sign: "\uFFE5" },
                { tag: "dollar", type: "$", sign: "$" }
            ]
        }
        function test_reportValues(data) {
            var r = createTemporaryObject(reportComponent, root, { moneyType: data.type })
            var p = createTemporaryObject(panelComponent, root, { sliceReport: r })
            compare(p.printTime, "1h2m3s")
            compare(text(p, "printTimeText"), "Printing time: 1h2m3s")
            compare(text(p, "materialLengthText"), "Material length: 3.46 m")
            compare(p.materialWeight, 12)
            compare(text(p, "materialWeightText"), "Material weight: 12 G")
            compare(text(p, "materialMoneyText"), "Material money: 1.5 " + data.sign)
        }

        function test_badReportValues_data() {
            return [
                { tag: "undefined", v: undefined },
                { tag: "NaN", v: NaN },
                { tag: "text", v: "abc" },
                { tag: "null", v: null },
                { tag: "Infinity", v: Infinity }
            ]
        }
        function test_badReportValues(data) {
            var r = createTemporaryObject(reportComponent, root,
                                          { time: data.v, length: data.v, weight: data.v, money: data.v, moneyType: data.v })
            var p = createTemporaryObject(panelComponent, root, { sliceReport: r })
            verify(p.printTime === "" || p.printTime === "abc")
            compare(p.materialLength, 0)
            compare(p.materialWeight, 0)
            compare(p.materialMoney, 0)
            compare(text(p, "materialLengthText"), "Material length: 0.00 m")
            verify(text(p, "materialMoneyText").indexOf("NaN") < 0)
        }

        function test_reSliceRefreshesAll() {
            var r = createTemporaryObject(reportComponent, root)
            var p = createTemporaryObject(panelComponent, root, { sliceReport: r })
            r.time = "0h5m0s"; r.length = 1.2; r.weight = 3.9; r.money = 0.25; r.moneyType = "$"
            compare(p.printTime, "1h2m3s")
            p.updateUI()
            compare(p.printTime, "0h5m0s")
            compare(p.materialLength, 1.2)
            compare(p.materialWeight, 3)
            compare(p.materialMoney, 0.25)
            compare(p.moneyType, "$")
        }

        function test_updateUITwiceOneConnection() {
            var r = createTemporaryObject(reportComponent, root)
            var p = createTemporaryObject(panelComponent, root, { sliceReport: r })
            p.updateUI()
            p.updateUI()
            r.moneyReads = 0
            r.moneyType = "$"
            r.money = 0.2
            r.reportMoneyTypeChanged()
            compare(r.moneyReads, 1)
            compare(p.moneyType, "$")
            compare(p.materialMoney, 0.2)
        }

        function test_replacedReportIsDropped() {
            var a = createTemporaryObject(reportComponent, root)
            var b = createTemporaryObject(reportComponent, root, { moneyType: "$" })
            var p = createTemporaryObject(panelComponent, root, { sliceReport: a })
            p.updateUI()
            p.sliceReport = b
            p.updateUI()
            a.moneyReads = 0
            b.moneyReads = 0
            a.reportMoneyTypeChanged()
            compare(a.moneyReads, 0)
            b.reportMoneyTypeChanged()
            compare(b.moneyReads, 1)
        }

        function test_previewBoxes() {
            var p = createTemporaryObject(panelComponent, root)
            previewSpy.target = p
            previewSpy.clear()
            var nozzle = findChild(p, "nozzleCheckBox")
            mouseClick(nozzle, 5, 10)
            compare(previewSpy.count, 1)
            compare(args(previewSpy, 0), [1, 0])
            mouseClick(findChild(p, "platformCheckBox"), 5, 10)
            compare(args(previewSpy, 1), [0, 0])
            p.showPlatform(true)
            compare(previewSpy.count, 4)
            compare(args(previewSpy, 2), [0, 1])
            compare(args(previewSpy, 3), [1, 1])
            p.showPlatform(true)
            compare(previewSpy.count, 4)
        }

        function test_tabsAndLegend() {
            var p = createTemporaryObject(panelComponent, root)
            tabSpy.target = p
            tabSpy.clear()
            colorSpy.target = p
            colorSpy.clear()
            p.currentTabIndex = 0
            compare(tabSpy.count, 1)
            p.currentTabIndex = 2
            compare(tabSpy.count, 2)
            compare(findChild(p, "NozzleColorPanel").visible, true)
            p.structureLegend.changeShowColor("6", false)
            compare(colorSpy.count, 1)
            compare(args(colorSpy, 0), ["6", false])
            var all = findChild(p.structureLegend, "allCheckBox")
            all.checked = false
            compare(colorSpy.count, 12)
            p.revertStructureColor()
            compare(colorSpy.count, 23)
            compare(p.structureLegend.rowChecked("13"), false)
        }

        function test_gcodeView() {
            var p = createTemporaryObject(panelComponent, root)
            compare(p.stepViewObj.objectName, "gcodeView")
            p.stepViewObj.model = ["G1 X1", "G1 X2"]
            p.stepViewObj.lineIndex = 1
            compare(p.stepViewObj.listView.count, 2)
        }

        function test_hiddenWhileNarrow() {
            var p = createTemporaryObject(panelComponent, root)
            verify(p.visible)
            p.width = 10
            verify(!p.visible)
        }
    }
}
