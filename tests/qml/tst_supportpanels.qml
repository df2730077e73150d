// SPDX-License-Identifier: MIT
// The support editor and the compact support panel against a recording
// support object: grid clamping, the defaults from the settings, automatic
// generation with its question, manual modes and slicing.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

TestCase {
    id: testCase
    name: "SupportPanels"
    when: windowShown
    width: 320
    height: 760
    visible: true

    property var log: []
    property var savedArea
    property var savedAngle

    Component {
        id: supportHost
        QtObject {
            property bool supports: false
            function changeSize(size) { testCase.log.push("changeSize:" + size) }
            function changeAngle(angle) { testCase.log.push("changeAngle:" + angle) }
            function hasSupport() { testCase.log.push("hasSupport"); return supports }
            function autoAddSupport(grid, angle, bed) {
                testCase.log.push("autoAddSupport:" + grid + "," + angle + "," + bed + ":" + typeof grid + "," + typeof angle)
                supports = true
            }
            function addMode() { testCase.log.push("addMode") }
            function deleteMode() { testCase.log.push("deleteMode") }
            function removeAll() { testCase.log.push("removeAll"); supports = false }
            function onSliceClicked(start) { testCase.log.push("onSliceClicked:" + start) }
        }
    }
    Component {
        id: tabPanel
        Item {
            width: 280
            height: 740
            property alias panel: p
            SupportTabPanel { id: p }
        }
    }
    Component { id: compactPanel; SupportPanel {} }

    function initTestCase() {
        savedArea = SettingJson.minimum_support_area
        savedAngle = SettingJson.support_angle
    }
    function init() {
        log = []
        SettingJson.minimum_support_area = 10
        SettingJson.support_angle = 50
    }
    function cleanupTestCase() {
        SettingJson.minimum_support_area = savedArea
        SettingJson.support_angle = savedAngle
    }

    function makeTab(withHost) {
        var holder = createTemporaryObject(tabPanel, testCase)
        var host = withHost === false ? null : createTemporaryObject(supportHost, testCase)
        holder.panel.control = host
        log = []
        return { panel: holder.panel, host: host }
    }
    function type(field, text) {
        mouseClick(field)
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }
    function leave(other) {
        mouseClick(other)
    }

    function test_defaultsFromSettings() {
        var t = makeTab()
        compare(t.panel.defaultSupportGird, 4)
        compare(t.panel.gridField.text, "4")
        compare(t.panel.angleField.text, "50")
    }

    function test_minimumGrid_data() {
        return [
            { tag: "10", area: 10, grid: 4 },
            { tag: "0.5", area: 0.5, grid: 1 },
            { tag: "missing", area: undefined, grid: 0.1 },
            { tag: "negative", area: -4, grid: 0.1 },
            { tag: "not a number", area: "abc", grid: 0.1 },
            { tag: "text 9", area: "9", grid: 3 }
        ]
    }
    function test_minimumGrid(data) {
        SettingJson.minimum_support_area = data.area
        var t = makeTab()
        compare(t.panel.defaultSupportGird, data.grid)
    }

    // Below the minimum on leaving; above 20 at once; a lone "-" counts as below.
    function test_gridClamping_data() {
        return [
            { tag: "2 on leaving", text: "2", typed: "2", finished: "4" },
            { tag: "25 at once", text: "25", typed: "20", finished: "20" },
            { tag: "lone minus", text: "-", typed: "-", finished: "4" },
            { tag: "empty", text: "", typed: "", finished: "4" },
            { tag: "inside", text: "7.5", typed: "7.5", finished: "7.5" }
        ]
    }
    function test_gridClamping(data) {
        var t = makeTab()
        t.panel.gridField.forceActiveFocus()
        t.panel.gridField.text = data.text
        compare(t.panel.gridField.text, data.typed)
        t.panel.angleField.forceActiveFocus()
        compare(t.panel.gridField.text, data.finished)
    }

    function test_gridTypingReachesHost() {
        var t = makeTab()
        type(t.panel.gridField, "6")
        verify(log.indexOf("changeSize:6") >= 0, log)
        log = []
        t.panel.gridField.text = "30"
        compare(log, ["changeSize:20"])
        log = []
        t.panel.angleField.text = "-"
        compare(log, ["changeAngle:-"])
    }

    function test_noHostNoCalls() {
        var t = makeTab(false)
        t.panel.gridField.text = "5"
        t.panel.angleField.text = "40"
        compare(log, [])
    }

    function test_autoEnabled_data() {
        return [
            { tag: "numbers", grid: "4", angle: "50", enabled: true },
            { tag: "empty angle", grid: "4", angle: "", enabled: false },
            { tag: "lone minus angle", grid: "4", angle: "-", enabled: false },
            { tag: "lone point angle", grid: "4", angle: ".", enabled: false },
            { tag: "lone minus grid", grid: "-", angle: "50", enabled: false }
        ]
    }
    function test_autoEnabled(data) {
        var t = makeTab()
        t.panel.gridField.text = data.grid
        t.panel.angleField.text = data.angle
        compare(t.panel.autoButton.enabled, data.enabled)
        var c = createTemporaryObject(compactPanel, testCase)
        c.gridField.text = data.grid
        c.angleField.text = data.angle
        compare(findChild(c, "autoButton").enabled, data.enabled)
    }

    // The first generation goes at once; the second asks, and OK hides the
    // question, removes the supports and generates new ones.
    function test_automaticTwice() {
        var t = makeTab()
        t.panel.autoButton.sigButtonClicked()
        compare(log, ["hasSupport", "autoAddSupport:4,50,false:number,number"])
        verify(!t.panel.question.visible)
        log = []
        t.panel.autoButton.sigButtonClicked()
        compare(log, ["hasSupport"])
        tryCompare(t.panel.question, "visible", true)
        t.panel.question.sigOkButtonClicked()
        verify(!t.panel.question.visible)
        compare(log, ["hasSupport", "removeAll", "autoAddSupport:4,50,false:number,number"])
    }

    function test_automaticCancelled() {
        var t = makeTab()
        t.host.supports = true
        t.panel.autoButton.sigButtonClicked()
        tryCompare(t.panel.question, "visible", true)
        t.panel.question.close()
        t.panel.question.sigCancelButtonClicked()
        compare(log, ["hasSupport"])
    }

    function test_manualModes() {
        var t = makeTab()
        t.panel.gridField.text = ""
        log = []
        t.panel.addButton.sigButtonClicked()
        compare(t.panel.gridField.text, "0.1")
        compare(log[log.length - 1], "addMode")
        verify(!t.panel.addButton.enabled)
        verify(t.panel.deleteButton.enabled)
        t.panel.deleteButton.sigButtonClicked()
        compare(log[log.length - 1], "deleteMode")
        verify(t.panel.addButton.enabled)
        verify(!t.panel.deleteButton.enabled)
        findChild(t.panel, "clearButton").sigButtonClicked()
        compare(log[log.length - 1], "removeAll")
    }

    function test_slicing() {
        var t = makeTab()
        verify(t.panel.enableSlice)
        t.panel.sliceButton.sigButtonClicked()
        compare(log, ["onSliceClicked:true"])
        log = []
        findChild(t.panel, "backButton").sigButtonClicked()
        compare(log, ["onSliceClicked:false"])
        log = []
        t.panel.enableSlice = false
        compare(log, ["onSliceClicked:false"])
    }

    function test_compactDefaults() {
        var c = createTemporaryObject(compactPanel, testCase)
        compare(c.gridField.text, "0.1")
        compare(c.angleField.text, "30")
        verify(c.addSuportMode)
        verify(!findChild(c, "addButton").enabled)
        verify(findChild(c, "deleteButton").enabled)
    }

    function test_compactFlow() {
        var c = createTemporaryObject(compactPanel, testCase)
        c.control = createTemporaryObject(supportHost, testCase)
        log = []
        c.gridField.text = "25"
        compare(c.gridField.text, "20")
        c.gridField.text = "0.05"
        c.gridField.forceActiveFocus()
        c.angleField.forceActiveFocus()
        compare(c.gridField.text, "0.1")
        log = []
        findChild(c, "autoButton").clicked()
        compare(log, ["autoAddSupport:0.1,30,false:number,number"])
        log = []
        findChild(c, "deleteButton").clicked()
        verify(!c.addSuportMode)
        c.gridField.text = "0"
        log = []
        findChild(c, "addButton").clicked()
        compare(c.gridField.text, "0.1")
        compare(log, ["changeSize:0.1", "addMode"])
        verify(c.addSuportMode)
        findChild(c, "clearButton").clicked()
        compare(log[log.length - 1], "removeAll")
    }

    function test_compactWithoutHost() {
        var c = createTemporaryObject(compactPanel, testCase)
        findChild(c, "deleteButton").clicked()
        verify(c.addSuportMode)
        compare(log, [])
    }
}
