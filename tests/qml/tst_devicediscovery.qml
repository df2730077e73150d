// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 400
    height: 300

    // A recording stand-in for the host's printer table.
    Component {
        id: tableComponent
        ListModel {
            property var calls: []
            property string refuse: ""
            function record(what) { calls = calls.concat([what]) }
            function getCheckStateByRow(row) { return row >= 0 && row < count && get(row).select }
            function setCheckStateByRow(row, state) { record("check:" + row); setProperty(row, "select", !get(row).select) }
            function setNameByRow(row, name) { setProperty(row, "name", name) }
            function getSelectRowCount() {
                record("count")
                var n = 0
                for (var i = 0; i < count; ++i)
                    if (get(i).select)
                        n++
                return n
            }
            function delAllSelectRow() {
                record("delete")
                for (var i = count - 1; i >= 0; --i)
                    if (get(i).select)
                        remove(i)
            }
            function setTranslateZip(zip) { record("zip:" + zip) }
            function addTableData(name, ip, mac) {
                record("add:" + name + "|" + ip + "|" + mac)
                if (refuse !== "")
                    return false
                append({ select: false, name: name, ipaddr: ip, macaddr: mac, status: 0 })
                return true
            }
            function lastAddError() { return refuse }
            ListElement { select: false; name: "Printer A"; ipaddr: "10.0.0.2"; macaddr: "00-E0-4C-00-00-01"; status: 0 }
            ListElement { select: false; name: "Printer B"; ipaddr: "10.0.0.3"; macaddr: "00-E0-4C-00-00-02"; status: -1 }
            ListElement { select: false; name: "Printer C"; ipaddr: "10.0.0.4"; macaddr: "00-E0-4C-00-00-03"; status: 37 }
        }
    }
    Component { id: uploadSelect; ComPrinterSelectDlg {} }
    Component { id: laserSelect; ComLaserPrinterSelectDlg {} }
    Component { id: addComponent; AddMacAndTcpDlg {} }
    Component { id: frameComponent; ComWifiTableInfoDlg {} }
    Component { id: wifiComponent; ComOnLineWifiDlg {} }
    Component { id: tableViewComponent; CusTableView { width: 480; height: 160 } }

    TestCase {
        id: tc
        name: "DeviceDiscovery"
        when: windowShown

        function item(window, name) { return walk(window.contentItem, name) }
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
        function shown(window) {
            window.show()
            tryCompare(window, "visible", true)
            waitForRendering(window.contentItem)
            return window
        }
        function signalsOf(object, names) {
            var seen = []
            names.forEach(function(n) { object[n].connect(function() { seen.push(n) }) })
            return seen
        }

        function test_choiceDialogs_data() {
            return [
                { tag: "upload", comp: uploadSelect, w: 500, h: 160, title: "Upload Select", label: "Upload to",
                  entries: ["PlyvoCloud", "Printer"], combo: 280, button: 125 },
                { tag: "laser", comp: laserSelect, w: 290, h: 150, title: "Print Select", label: "Export to",
                  entries: ["Local", "Printer"], combo: 180, button: 120 }
            ]
        }
        function test_choiceDialogs(data) {
            var d = createTemporaryObject(data.comp, root)
            compare(d.width, data.w)
            compare(d.height, data.h)
            compare(d.title, data.title)
            compare(item(d, "choiceLabel").text, data.label)
            var combo = item(d, "choiceCombo")
            compare(combo.width, data.combo)
            compare(combo.count, 2)
            compare(combo.displayText, data.entries[0])
            compare(d.choices.map(function(c) { return c.name }), data.entries)
            compare(item(d, "okButton").width, data.button)
            compare(item(d, "okButton").text, "OK")
            compare(item(d, "cancelButton").text, "Cancel")
            compare(item(d, "choiceRow").y, 50)
        }

        // "Printer" asks for a search and opens the table each time; the
        // choice returns to the first entry; the dialog stays open.
        function test_printerChosenTwice_data() {
            return [ { tag: "upload", comp: uploadSelect }, { tag: "laser", comp: laserSelect } ]
        }
        function test_printerChosenTwice(data) {
            var d = shown(createTemporaryObject(data.comp, root, { myTableModel: createTemporaryObject(tableComponent, root) }))
            var seen = signalsOf(d, ["searchWifi", "sendFileFunction", "accept", "cancel"])
            var combo = item(d, "choiceCombo")
            for (var i = 1; i <= 2; ++i) {
                combo.currentIndex = 1
                compare(seen.length, i)
                compare(combo.currentIndex, 0)
                verify(d.wifiDialog.visible)
                compare(d.visible, true)
                d.wifiDialog.close()
            }
            compare(seen, ["searchWifi", "searchWifi"])
        }

        function test_choiceButtons_data() {
            return [ { tag: "OK", button: "okButton", signal: "accept" },
                     { tag: "Cancel", button: "cancelButton", signal: "cancel" } ]
        }
        function test_choiceButtons(data) {
            var d = shown(createTemporaryObject(uploadSelect, root))
            var seen = signalsOf(d, ["searchWifi", "sendFileFunction", "accept", "cancel"])
            mouseClick(item(d, data.button))
            compare(seen, [data.signal])
        }

        function test_refreshBecomesSearch() {
            var d = createTemporaryObject(uploadSelect, root, { myTableModel: createTemporaryObject(tableComponent, root) })
            var seen = signalsOf(d, ["searchWifi"])
            shown(d.wifiDialog)
            mouseClick(item(d.wifiDialog, "frameRefreshButton"))
            compare(seen, ["searchWifi"])
        }

        function test_tableDialogLayout() {
            var model = createTemporaryObject(tableComponent, root)
            var w = createTemporaryObject(wifiComponent, root, { tableModel: model })
            compare(w.width, 500)
            compare(w.height, 260)
            compare(w.title, "Printer")
            var table = item(w, "printerTable")
            compare(Qt.rect(table.x, table.y, table.width, table.height), Qt.rect(10, 45, 480, 140))
            compare(item(w, "deleteButton").width, 120)
            var del = item(w, "deleteButton"), add = item(w, "addButton"), send = item(w, "sendButton")
            verify(del.mapToItem(null, 0, 0).x > add.mapToItem(null, 0, 0).x)
            verify(add.mapToItem(null, 0, 0).x > send.mapToItem(null, 0, 0).x)
            compare(del.mapToItem(null, 0, 0).x + 120, 500 - 30)
            compare(item(w, "zipCheck").checked, false)
            compare(w.addDialog.width, 300)
            compare(w.addDialog.height, 260)
        }

        // With two rows selected, "Delete" removes both and "Send" then does nothing.
        function test_deleteThenSend() {
            var model = createTemporaryObject(tableComponent, root)
            var d = createTemporaryObject(uploadSelect, root, { myTableModel: model })
            var seen = signalsOf(d, ["sendFileFunction"])
            var w = shown(d.wifiDialog)
            model.setCheckStateByRow(0, "")
            model.setCheckStateByRow(2, "")
            model.calls = []
            mouseClick(item(w, "sendButton"))
            compare(seen, ["sendFileFunction"])
            verify(w.visible)
            mouseClick(item(w, "deleteButton"))
            compare(model.count, 1)
            compare(model.get(0).name, "Printer B")
            mouseClick(item(w, "sendButton"))
            compare(seen, ["sendFileFunction"])
            compare(model.calls, ["count", "delete", "count"])
        }

        function test_zipToggle() {
            var model = createTemporaryObject(tableComponent, root)
            var w = shown(createTemporaryObject(wifiComponent, root, { tableModel: model }))
            var zip = item(w, "zipCheck")
            mouseClick(zip)
            mouseClick(zip)
            compare(model.calls, ["zip:true", "zip:false"])
        }

        function test_addDialogStart() {
            var a = createTemporaryObject(addComponent, root)
            compare(a.width, 400)
            compare(a.height, 450)
            compare(a.title, "Add")
            compare(a.myName, "")
            compare(a.myIpAddress, "127.0.0.1")
            compare(a.myMacAddress, "00-E0-4C-76-45-99")
            compare(item(a, "emptyWarning").visible, true)
        }

        function test_addDialogEmptyFields_data() {
            return [
                { tag: "name empty", name: "", ip: "10.0.0.9", mac: "00-E0-4C-00-00-09", ok: false },
                { tag: "name blanks", name: "   ", ip: "10.0.0.9", mac: "00-E0-4C-00-00-09", ok: false },
                { tag: "ip empty", name: "Desk", ip: "", mac: "00-E0-4C-00-00-09", ok: false },
                { tag: "mac empty", name: "Desk", ip: "10.0.0.9", mac: "", ok: false },
                { tag: "all given", name: "Desk", ip: "10.0.0.9", mac: "00-E0-4C-00-00-09", ok: true }
            ]
        }
        function test_addDialogEmptyFields(data) {
            var a = shown(createTemporaryObject(addComponent, root))
            var seen = signalsOf(a, ["accept", "cancel"])
            a.myName = data.name
            a.myIpAddress = data.ip
            a.myMacAddress = data.mac
            compare(item(a, "emptyWarning").visible, !data.ok)
            mouseClick(item(a, "okButton"))
            compare(seen, data.ok ? ["accept"] : [])
            compare(a.visible, !data.ok)
        }

        function test_addDialogCancel() {
            var a = shown(createTemporaryObject(addComponent, root))
            var seen = signalsOf(a, ["accept", "cancel"])
            mouseClick(item(a, "cancelButton"))
            compare(seen, ["cancel"])
            compare(a.visible, false)
        }

        function test_addAccepted() {
            var model = createTemporaryObject(tableComponent, root)
            var w = createTemporaryObject(wifiComponent, root, { tableModel: model })
            var a = shown(w.addDialog)
            a.myName = "Desk"
            mouseClick(item(a, "okButton"))
            compare(model.calls, ["add:Desk|127.0.0.1|00-E0-4C-76-45-99"])
            compare(model.count, 4)
            compare(a.visible, false)
        }

        // A refused row: the add dialog comes back with the entries, and a
        // notice names the field.
        function test_addRefused() {
            var model = createTemporaryObject(tableComponent, root, { refuse: "Ip Address" })
            var w = createTemporaryObject(wifiComponent, root, { tableModel: model })
            var a = shown(w.addDialog)
            a.myName = "Desk"
            a.myIpAddress = "10.0.0.300"
            mouseClick(item(a, "okButton"))
            compare(model.count, 3)
            var notice = walk(w.contentItem, "addRefusedDlg")
            var box = null
            for (var i = 0; i < w.data.length; ++i)
                if (w.data[i].objectName === "addRefusedDlg")
                    box = w.data[i]
            verify(box !== null)
            tryCompare(box, "visible", true)
            verify(String(box.msgText).indexOf("Ip Address") >= 0)
            compare(a.visible, true)
            compare(a.myIpAddress, "10.0.0.300")
            box.close()
        }

        function test_frame() {
            var f = shown(createTemporaryObject(frameComponent, root, { title: "Printer" }))
            compare(f.modality, Qt.ApplicationModal)
            verify(f.flags & Qt.FramelessWindowHint)
            compare(String(f.refreshIcon), "qrc:/UI/photo/refresh.png")
            compare(String(f.closeIcon), "qrc:/UI/photo/closeBtn.png")
            var seen = signalsOf(f, ["closing", "refresh"])
            var refresh = item(f, "frameRefreshButton")
            var close = item(f, "frameCloseButton")
            compare(refresh.x + refresh.width, close.x)
            mouseMove(refresh, 10, 10)
            tryCompare(refresh, "hovered", true)
            verify(Qt.colorEqual(refresh.background.color, "#2D2D2D"))
            mouseClick(refresh)
            compare(seen, ["refresh"])
            compare(f.visible, true)
            mouseClick(close)
            compare(seen, ["refresh", "closing"])
            compare(f.visible, false)
        }

        // Status cells and names drawn as plain text.
        function test_tableCells_data() {
            return [
                { tag: "-1", status: -1, text: " Busy", bar: false },
                { tag: "0", status: 0, text: " Ready", bar: false },
                { tag: "37", status: 37, text: "", bar: true },
                { tag: "100", status: 100, text: " Finished", bar: false }
            ]
        }
        function test_tableCells(data) {
            var model = createTemporaryObject(tableComponent, root)
            model.setProperty(0, "status", data.status)
            model.setProperty(0, "name", "<img src=\"file:///x.png\"><b>Bold</b>")
            var t = createTemporaryObject(tableViewComponent, root, { myModel: model })
            var status = null, name = null
            tryVerify(function() {
                status = findCell(t, "statusCell", 0)
                name = findCell(t, "nameCell", 0)
                return status !== null && name !== null
            })
            compare(status.text, data.text)
            compare(walk(status, "statusProgress").visible, data.bar)
            var label = walk(name, "cellText")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<img src=\"file:///x.png\"><b>Bold</b>")
        }
        function findCell(node, name, row) {
            if (!node)
                return null
            if (node.objectName === name && node.row === row)
                return node
            for (var i = 0; i < node.children.length; ++i) {
                var found = findCell(node.children[i], name, row)
                if (found)
                    return found
            }
            return null
        }
    }
}
