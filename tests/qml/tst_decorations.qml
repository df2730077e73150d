// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml"
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    Component { id: separator; BasicSeparator {} }
    Component { id: iconLabel; QmlIconLabel {} }
    Component { id: naturalImage; CusSkin_Image { source: "qrc:/UI/photo/closeBtn.png" } }
    Component { id: triangle; Item { width: 20; height: 30; Triangle {} } }

    // A command model as the tool bar gives it: a command object and an
    // optional component that runs with it.
    QtObject {
        id: command
        property int runs: 0
        property int probeRuns: 0
        function execute() { runs++ }
    }
    Component {
        id: toolbar
        Row {
            property alias model: repeater.model
            Repeater {
                id: repeater
                delegate: ToolbarButton { enabledIconSource: "qrc:/UI/photo/closeBtn_d.png"
                                          pressedIconSource: "qrc:/UI/photo/closeBtn.png" }
            }
        }
    }
    ListModel { id: commands }

    TestCase {
        name: "Decorations"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
        }

        function test_separator_data() {
            return [
                { tag: "wide: horizontal", w: 100, h: 2, lineW: 100, lineH: 2 },
                { tag: "high: vertical", w: 2, h: 100, lineW: 2, lineH: 100 },
                { tag: "square: vertical", w: 40, h: 40, lineW: 2, lineH: 40 }
            ]
        }
        function test_separator(data) {
            var s = createTemporaryObject(separator, root, { width: data.w, height: data.h })
            var line = s.children[0]
            compare(line.width, data.lineW)
            compare(line.height, data.lineH)
            compare(line.color, Constants.splitLineColor)
        }

        function test_iconLabelWidth_data() {
            return [
                { tag: "icon and text", icon: "qrc:/UI/photo/closeBtn.png", text: "Tab", spacing: true },
                { tag: "text only", icon: "", text: "Tab", spacing: false },
                { tag: "icon only", icon: "qrc:/UI/photo/closeBtn.png", text: "", spacing: false },
                { tag: "nothing", icon: "", text: "", spacing: false }
            ]
        }
        function test_iconLabelWidth(data) {
            var l = createTemporaryObject(iconLabel, root, { source: data.icon, text: data.text })
            var expected = (data.icon ? 24 : 0) + (data.text ? l.controlText.implicitWidth : 0) + (data.spacing ? 4 : 0)
            compare(l.implicitWidth, expected)
            compare(l.implicitHeight, 30)
            compare(l.controlText.font.family, "SimSun")
            compare(l.controlText.font.pixelSize, 14)
        }

        function test_naturalSize() {
            var i = createTemporaryObject(naturalImage, root)
            tryCompare(i, "status", Image.Ready)
            verify(i.width > 0)
            compare(i.width, i.sourceSize.width)
            compare(i.height, i.sourceSize.height)
        }

        function test_triangleEdge() {
            var t = createTemporaryObject(triangle, root).children[0]
            compare(t.width, 20)
            var strip = t.children[0]
            compare(strip.visible, false)
            t.hideEdge = true
            compare(strip.visible, true)
            compare(strip.x, 19)
            compare(strip.width, 2)
            compare(strip.y, 1)
            compare(strip.height, 28)
        }

        function test_toolbarButtonRunsCommand_data() {
            return [
                { tag: "plain command", source: "", probeRuns: 0 },
                { tag: "command with component", source: Qt.resolvedUrl("data/ToolbarCommandProbe.qml"), probeRuns: 1 }
            ]
        }
        function test_toolbarButtonRunsCommand(data) {
            command.runs = 0
            command.probeRuns = 0
            commands.clear()
            commands.append({ item: command, source: data.source })
            var bar = createTemporaryObject(toolbar, root, { model: commands })
            var button = bar.children[0]
            compare(button.width, 68)
            mouseClick(button, 20, 20)
            compare(command.runs, 1)
            compare(command.probeRuns, data.probeRuns)
        }
    }
}
