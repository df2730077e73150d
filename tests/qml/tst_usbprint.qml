// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0

Item {
    id: root
    width: 400
    height: 300

    // A serial sender that records every call, in order.
    Component {
        id: senderComponent
        QtObject {
            property var calls: []
            property var ports: ["/dev/pts/7", "/dev/pts/9"]
            signal sig_mousesettemputer(var tem)
            signal sig_mousesettemputer_127(var tem)
            signal sig_mousetemputer(var tem)
            signal sig_hotbedsettemputer(var tem)
            signal sig_hotbedsettemputer_127(var tem)
            signal sig_hotbedtemputer(var tem)
            signal sig_xpoint(var po)
            signal sig_ypoint(var po)
            signal sig_zpoint(var po)
            signal sig_filenamechange(var fn)
            signal sig_sendmessage(var msg, var mt)
            signal sig_rcvmessage(var msg, var mt)
            signal sig_pausedok(var paused)
            signal sig_resumedok(var resumed)
            function rec(name, arg) { calls = calls.concat([arg === undefined ? name : name + "(" + arg + ")"]) }
            function getMyserialport() { rec("getMyserialport"); return ports }
            function un_init() { rec("un_init") }
            function init_local(port) { rec("init_local", port) }
            function set_nozzletemputer(t) { rec("set_nozzletemputer", t) }
            function set_hotbedtemputer(t) { rec("set_hotbedtemputer", t) }
            function x_reset() { rec("x_reset") }
            function y_reset() { rec("y_reset") }
            function z_reset() { rec("z_reset") }
            function set_fanspeed(v) { rec("set_fanspeed", v) }
            function addnewfile(path) { rec("addnewfile", path) }
            function send_Gcode(text) { rec("send_Gcode", text) }
            function rungcodefile(path) { rec("rungcodefile", path) }
            function pausecodefile() { rec("pausecodefile") }
            function resumecodefile() { rec("resumecodefile") }
        }
    }
    Component { id: dialogComponent; FdmPmDlg {} }

    TestCase {
        id: tc
        name: "UsbPrint"
        when: windowShown

        property var sender: null
        property var dialog: null

        function walk(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = walk(node.children[i], name)
                if (found)
                    return found
            }
            return null
        }
        function item(name) {
            var found = walk(dialog.contentItem, name)
            verify(found !== null, "no item " + name)
            return found
        }
        function click(name) {
            var target = item(name)
            mouseClick(target, target.width / 2, target.height / 2)
        }
        // The console shows new text within 50 ms.
        function consoleShows(expected) {
            tryCompare(item("console"), "text", expected)
        }

        function init() {
            sender = createTemporaryObject(senderComponent, tc)
            dialog = createTemporaryObject(dialogComponent, root, { my_sender: sender })
            dialog.show()
            tryCompare(dialog, "visible", true)
            waitForRendering(dialog.contentItem)
            sender.calls = []
        }

        function test_frame() {
            compare(dialog.width, 585)
            compare(dialog.height, 630)
            compare(dialog.title, "USB Print")
            compare(item("portBox").count, 2)
            compare(item("portBox").currentText, "/dev/pts/7")
        }

        function test_buttonsCallSender_data() {
            return [
                { tag: "connect", button: "connectButton", calls: ["init_local(/dev/pts/7)"], console: "" },
                { tag: "port refresh", button: "portRefreshButton", calls: ["getMyserialport", "un_init"], console: "" },
                { tag: "x", button: "xRow", refresh: true, calls: ["x_reset"], console: "" },
                { tag: "print", button: "printButton", calls: ["rungcodefile(/tmp/a.gcode)"], console: "" },
                { tag: "suspend", button: "suspendButton", calls: ["pausecodefile"], console: "Suspend\n" },
                { tag: "resume", button: "resumeButton", calls: ["resumecodefile"], console: "Resume\n" },
                { tag: "disconnect", button: "disconnectButton", calls: ["un_init"], console: "Disconnect\n" }
            ]
        }
        function test_buttonsCallSender(data) {
            dialog.filePath = "/tmp/a.gcode"
            if (data.refresh) {
                var row = item(data.button)
                row.refresh()
            } else {
                click(data.button)
            }
            compare(sender.calls, data.calls)
            consoleShows(data.console)
        }

        function test_targetReports() {
            var box = item("nozzleBox")
            box.realValue = 200
            sender.sig_mousesettemputer(200)
            compare(sender.calls, [])
            sender.sig_mousesettemputer(190)
            compare(sender.calls, ["set_nozzletemputer(200)"])
            sender.sig_mousesettemputer_127(190)
            compare(box.realValue, 190)
            compare(sender.calls.length, 1, "a _127 report sends nothing")
            sender.sig_hotbedsettemputer_127(60)
            compare(item("bedBox").realValue, 60)
            sender.sig_mousetemputer(187.5)
            verify(item("nozzleReading").text.indexOf("187.5") >= 0)
        }

        function test_readingRefusesMarkup() {
            sender.sig_mousetemputer("<img src=x>")
            compare(item("nozzleReading").text, "")
        }

        function test_positionsAndFile() {
            sender.sig_xpoint("10.5")
            sender.sig_zpoint(0.2)
            sender.sig_filenamechange("/home/u/cube.gcode")
            compare(item("xRow").field.text, "10.5")
            compare(item("zRow").field.text, "0.2")
            compare(dialog.filePath, "/home/u/cube.gcode")
        }

        function test_consoleLinesAndPause() {
            sender.sig_sendmessage("G28", "10:00:01")
            sender.sig_rcvmessage("ok", "10:00:02")
            sender.sig_pausedok(true)
            sender.sig_resumedok(false)
            consoleShows("G28 time:10:00:01\nok time:10:00:02\nSuspend Successful\nResume failure\n")
        }

        function test_consoleTrimmed() {
            for (var i = 0; i < 301; ++i)
                sender.sig_rcvmessage("line" + i, "t")
            var c = item("console")
            tryVerify(function() { return c.text.indexOf("line300 time:t") >= 0 })
            verify(c.lineCount <= 300, "lines: " + c.lineCount)
            verify(c.text.indexOf("line0 ") < 0, "the oldest text went")
            verify(c.text.indexOf("line300 time:t") >= 0)
        }

        function test_commandField() {
            var field = item("commandField")
            field.forceActiveFocus()
            keyClick(Qt.Key_G); keyClick(Qt.Key_1); keyClick(Qt.Key_Space); keyClick(Qt.Key_X)
            compare(field.text, "g1x", "white space is refused while typing")
            click("sendButton")
            compare(sender.calls, ["send_Gcode(g1x)"])
            field.text = ""
            click("sendButton")
            compare(sender.calls, ["send_Gcode(g1x)", "send_Gcode()"], "an empty command is sent too")
        }

        function test_fanDrag() {
            var slider = item("fanSlider")
            mousePress(slider, slider.width / 2, slider.height / 2)
            for (var x = slider.width / 2; x <= slider.width; x += 3)
                mouseMove(slider, x, slider.height / 2)
            mouseRelease(slider, slider.width, slider.height / 2)
            var fans = sender.calls.filter(function(c) { return c.indexOf("set_fanspeed") === 0 })
            verify(fans.length > 5, "sent during the drag: " + fans.length)
            compare(fans[fans.length - 1], "set_fanspeed(100)")
            for (var i = 1; i < fans.length; ++i)
                verify(fans[i] !== fans[i - 1], "each value once")
        }

        function test_portChangeDisconnects() {
            var box = item("portBox")
            box.currentIndex = 1
            box.activated(1)
            compare(sender.calls, ["un_init"])
        }

        function test_clearAll() {
            dialog.appedtext("hello")
            consoleShows("hello\n")
            var menu = null
            var c = item("console")
            mouseClick(c, 10, 10, Qt.RightButton)
            var found = null
            for (var i = 0; i < c.data.length; ++i)
                if (c.data[i].objectName === "consoleMenu")
                    found = c.data[i]
            verify(found)
            tryCompare(found, "opened", true)
            found.itemAt(0).triggered()
            compare(c.text, "")
            dialog.appedtext("again")
            consoleShows("again\n")
        }
    }
}
