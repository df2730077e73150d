// SPDX-License-Identifier: MIT
// The left tool bar with recording tools: click order, leaving a tool, the
// no-selection pop-up, hidden tools, the pointer position and the host's
// calls; and the side tool bar.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0

TestCase {
    id: testCase
    name: "LeftToolBar"
    when: windowShown
    width: 400
    height: 400
    visible: true

    // One log for every tool, so that the order across tools shows.
    property var log: []
    readonly property string popupUrl: String(Qt.resolvedUrl("data/RecordingPopup.qml"))
    readonly property string noComUrl: String(Qt.resolvedUrl("data/NoComPopup.qml"))
    readonly property string noSelectUrl: popupUrl + "?noselect"

    Component {
        id: toolComponent
        QtObject {
            property bool enabled: true
            property string enabledIcon: "qrc:/UI/photo/move.png"
            property bool selectable: true
            property var log: testCase.log
            function execute() { testCase.log.push("execute:" + objectName) }
            function checkSelect() { return selectable }
        }
    }
    Component { id: listModel; ListModel {} }
    Component {
        id: barComponent
        Item {
            width: 100
            height: 400
            property alias bar: bar
            LeftToolBar { id: bar }
        }
    }

    function tool(name, props) {
        var p = props || {}
        p.objectName = name
        return createTemporaryObject(toolComponent, testCase, p)
    }
    readonly property var icons: ["move", "rotate", "scale", "mirror", "clone", "split", "support", "modeSelect",
                                  "pickBtn", "pick"]
    property int iconCount: 0
    function row(name, source, item) {
        var icon = "qrc:/UI/photo/" + (name === "pick" ? "pick" : icons[iconCount++ % icons.length]) + ".png"
        return { name: name, source: source, item: item, enabledIcon: icon,
                 pressedIcon: "qrc:/UI/photo/move_d.png", disabledIcon: "qrc:/UI/photo/move_f.png" }
    }
    // A bar with pick at the top and the given lower rows (each [name, source, toolProps]).
    function makeBar(lowerRows, height) {
        var holder = createTemporaryObject(barComponent, testCase, { height: height || 400 })
        var top = createTemporaryObject(listModel, testCase)
        var lower = createTemporaryObject(listModel, testCase)
        var pick = tool("pick")
        top.append(row("pick", "", pick))
        var tools = { pick: pick }
        for (var i = 0; i < lowerRows.length; ++i) {
            var t = tool(lowerRows[i][0], lowerRows[i][2])
            tools[lowerRows[i][0]] = t
            lower.append(row(lowerRows[i][0], lowerRows[i][1], t))
        }
        holder.bar.noSelect = noSelectUrl
        holder.bar.mytopModel = top
        holder.bar.mymodel = lower
        waitForRendering(holder)
        return { bar: holder.bar, tools: tools, top: top, lower: lower }
    }
    function button(bar, name) {
        var b = findChild(bar, "tool_" + name)
        verify(b, name)
        return b
    }
    function click(bar, name) {
        var b = button(bar, name)
        mouseClick(b, 24, 24)
        return b
    }

    function init() {
        log = []
        iconCount = 0
    }

    function test_clickOrder() {
        var t = makeBar([["move", popupUrl]])
        var b = click(t.bar, "move")
        // com on load, and again before execute()
        compare(log, ["execute:move", "com:move", "com:move", "popup.execute:move"])
        verify(b.bottonSelected)
        compare(t.bar.selectItem, b)
        compare(String(t.bar.currentSource), popupUrl)
        tryCompare(t.bar.popup, "visible", true)
        compare(t.bar.popup.width, 120)
        compare(t.bar.popup.height, 90)
    }

    // The second click leaves the tool; the leave tick then runs pick's click.
    function test_secondClickLeaves() {
        var t = makeBar([["move", popupUrl]])
        click(t.bar, "move")
        log = []
        var b = click(t.bar, "move")
        compare(log, ["execute:move"])
        verify(!b.bottonSelected)
        compare(t.bar.popupLoader.source, "")
        tryCompare(t.bar, "count", 1)
        compare(log, ["execute:move", "execute:pick"])
        verify(button(t.bar, "pick").bottonSelected)
        compare(t.bar.selectItem, button(t.bar, "pick"))
        verify(!t.bar.popup.visible)
    }

    function test_pickTwiceStaysActive() {
        var t = makeBar([["move", popupUrl]])
        click(t.bar, "pick")
        click(t.bar, "pick")
        tryCompare(t.bar, "count", 1)
        wait(0)
        compare(log, ["execute:pick", "execute:pick", "execute:pick"])
        verify(button(t.bar, "pick").bottonSelected)
    }

    function test_emptySource_data() {
        return [
            { tag: "can work", selectable: true, popup: false },
            { tag: "nothing selected", selectable: false, popup: false }
        ]
    }
    // An empty source: the tool becomes active and the previous pop-up goes;
    // without a selection the no-selection pop-up stands in, without com.
    function test_emptySource(data) {
        var t = makeBar([["move", popupUrl], ["hollow", "", { selectable: data.selectable }]])
        click(t.bar, "move")
        var b = click(t.bar, "hollow")
        verify(b.bottonSelected)
        verify(!button(t.bar, "move").bottonSelected)
        if (data.selectable) {
            compare(t.bar.popupLoader.source, "")
            verify(!t.bar.popup.visible)
        } else {
            compare(String(t.bar.popupLoader.source), String(noSelectUrl))
            compare(t.bar.popupLoader.item.com, t.tools.hollow)
        }
    }

    function test_noSelectionGetsTool() {
        var t = makeBar([["move", popupUrl, { selectable: false }]])
        click(t.bar, "move")
        compare(String(t.bar.popupLoader.source), String(noSelectUrl))
        compare(t.bar.popupLoader.item.com, t.tools.move)
        compare(log, ["execute:move", "com:move", "com:move", "popup.execute:move"])
    }

    function test_popupWithoutComOrExecute() {
        var t = makeBar([["plain", noComUrl]])
        click(t.bar, "plain")
        verify(button(t.bar, "plain").bottonSelected)
        compare(log, ["execute:plain"])
    }

    // A disabled tool keeps its slot: its button is hidden, the next one stays put.
    function test_hiddenSlot() {
        var t = makeBar([["move", popupUrl], ["off", popupUrl, { enabled: false }], ["scale", popupUrl]])
        verify(!button(t.bar, "off").visible)
        compare(button(t.bar, "scale").y - button(t.bar, "move").y, 2 * 58)
    }

    // The pointer (21 to 41 px below the pop-up's top) points at the button,
    // in the lower list also when it is scrolled.
    function test_pointerAtButton_data() {
        return [{ tag: "top", name: "pick", scroll: 0 }, { tag: "lower", name: "t4", scroll: 0 },
                { tag: "lower scrolled", name: "t6", scroll: 116 }]
    }
    function test_pointerAtButton(data) {
        var rows = []
        for (var i = 0; i < 8; ++i)
            rows.push(["t" + i, popupUrl])
        var t = makeBar(rows, 400)
        t.bar.lowerList.contentY = data.scroll
        var b = button(t.bar, data.name)
        mouseClick(b, 24, 24)
        var centre = b.mapToItem(t.bar, 0, 24).y
        verify(centre >= t.bar.popup.y + 21 && centre <= t.bar.popup.y + 41,
               "button centre " + centre + ", pop-up at " + t.bar.popup.y)
    }

    function test_beforeAnyClick() {
        var t = makeBar([["move", popupUrl]])
        t.bar.switchShowPopup(true)
        t.bar.switchShowPopup(false)
        t.bar.refreshPick()
        compare(log, [])
        compare(t.bar.popupLoader.source, "")
    }

    function test_switchShowPopup() {
        var t = makeBar([["move", popupUrl]])
        var b = click(t.bar, "move")
        t.bar.switchShowPopup(false)
        verify(!b.bottonSelected)
        compare(t.bar.popupLoader.source, "")
        t.bar.switchShowPopup(true)
        verify(b.bottonSelected)
        compare(String(t.bar.popupLoader.source), popupUrl)
        tryCompare(t.bar.popup, "visible", true)
    }

    function test_refreshPickCreatesAnew() {
        var t = makeBar([["move", popupUrl]])
        click(t.bar, "move")
        var before = t.bar.popupLoader.item
        t.bar.refreshPick()
        verify(t.bar.popupLoader.item !== before)
        compare(t.bar.popupLoader.item.com, t.tools.move)
    }

    function test_pickViaHost() {
        var t = makeBar([["move", popupUrl]])
        t.bar.switchPickMode()
        compare(log, ["execute:pick"])
        verify(button(t.bar, "pick").bottonSelected)
    }

    function test_hiddenInPreview() {
        var t = makeBar([["move", popupUrl]])
        click(t.bar, "move")
        Constants.mainPreviewShow = true
        t.bar.visible = false
        t.bar.visible = true
        verify(!t.bar.visible)
        compare(t.bar.popupLoader.source, "")
        Constants.mainPreviewShow = false
        t.bar.visible = true
        verify(t.bar.visible)
    }

    function test_autoCloseMode() {
        var t = makeBar([["move", popupUrl]])
        click(t.bar, "move")
        tryCompare(t.bar.popup, "visible", true)
        t.bar.switchPopupMode(true)
        t.bar.popup.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(t.bar, "showPop", false)
        compare(String(t.bar.currentSource), popupUrl)
        t.bar.switchPopupMode(false)
    }

    function test_setTriColor() {
        var t = makeBar([["move", popupUrl]])
        var pointer = findChild(t.bar.popup.contentItem, "toolPointer")
        verify(pointer)
        pointer.triangleColor = "red"
        t.bar.setTriColor()
        compare(String(pointer.triangleColor), String(Constants.itemBackgroundColor))
    }

    Component {
        id: sideComponent
        Item {
            width: 400
            height: 300
            property alias bar: side
            SideToolBar { id: side }
        }
    }
    function test_sideToolBar() {
        var holder = createTemporaryObject(sideComponent, testCase)
        var model = createTemporaryObject(listModel, testCase)
        var a = tool("a")
        var b = tool("b")
        model.append(row("a", popupUrl, a))
        model.append(row("b", popupUrl, b))
        holder.bar.mymodel = model
        waitForRendering(holder)
        var second = findChild(holder.bar, "sideTool_b")
        mouseClick(second, 20, 20)
        compare(log, ["execute:b"])
        compare(holder.bar.frame.y, 60)
        compare(String(holder.bar.popupLoader.source), popupUrl)
        verify(!holder.bar.popupLoader.item.com)
        verify(second.bottonSelected)
        var first = findChild(holder.bar, "sideTool_a")
        mouseClick(first, 20, 20)
        verify(!second.bottonSelected)
        verify(first.bottonSelected)
    }
}
