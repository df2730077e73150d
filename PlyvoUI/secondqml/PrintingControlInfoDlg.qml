// SPDX-License-Identifier: MIT
// The list of the user's cloud printers that are printing or paused. The
// host feeds it the device list and the device properties as JSON text; it
// keeps them per device name, shows one row per printing device and reports
// whether any device prints, so that the menu bar can offer the list.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property var serDeviceNameArray: []
    property var serNickNameMap: ({})
    property var serTbIdMap: ({})
    property var deviceMap: ({})
    property var iotDeviceStatusMap: ({})
    property var iotVideoStatusMap: ({})
    property var iotPrintStateMap: ({})
    property var iotPrintProgressMap: ({})
    property var iotPrintedTimesMap: ({})

    readonly property string rowUrl: "qrc:/PlyvoUI/secondqml/PrintingControlItem.qml"
    property var _rowByName: ({})
    property var _rowComponent: null

    signal sigViewPrintingInfomation(var deviceName, var deviceID, var deviceTBId)
    signal sigPrintingStatus(var status)

    width: 689
    height: 341
    title: qsTr("Print Control")
    titleHeight: 30

    // The elapsed time of a print: 59s, 1min0s, 2h1min; nothing when unknown.
    function formatPrintTime(value) {
        if (value === undefined || value === null || value === "")
            return ""
        var t = Math.floor(Number(value))
        if (isNaN(t) || t < 0)
            return ""
        if (t < 60)
            return t + "s"
        if (t < 3600) {
            var m = Math.floor(t / 60)
            return m + "min" + (t - 60 * m) + "s"
        }
        var h = Math.floor(t / 3600)
        return h + "h" + Math.floor((t - 3600 * h) / 60) + "min"
    }

    function isPrinting(name) {
        var state = iotPrintStateMap[name]
        return iotDeviceStatusMap[name] === "online" && (state === 1 || state === 5)
    }

    // The rows in list order (for the owner and for tests).
    function printingRows() {
        var rows = []
        for (var i = 0; i < rowColumn.children.length; ++i)
            if (rowColumn.children[i].deviceID !== undefined)
                rows.push(rowColumn.children[i])
        return rows
    }

    function _parse(strjson, what) {
        try {
            var doc = JSON.parse(strjson)
            if (doc && typeof doc === "object")
                return doc
        } catch (e) {
        }
        console.warn("PrintingControlInfoDlg: the " + what + " is not a JSON document; nothing changed")
        return null
    }
    function _codeOk(doc, what) {
        if (doc.code === 0 || doc.code === "0")
            return true
        console.warn("PrintingControlInfoDlg: the " + what + " reports code " + doc.code + "; nothing changed")
        return false
    }
    function _successOk(doc, what) {
        if (doc.Success === true)
            return true
        console.warn("PrintingControlInfoDlg: the " + what + " reports no success; nothing changed")
        return false
    }
    function _number(value) {
        if (value === undefined || value === null || value === "" || typeof value === "boolean")
            return undefined
        var n = Number(value)
        return isNaN(n) ? undefined : n
    }
    // The caches change in place: nothing binds to them, and a copy per
    // value would cost more than the feed itself.
    function _store(mapName, key, value) {
        control[mapName][key] = value
    }
    // One property of forms 5 and 6. An unknown state code or a value that is
    // not a number leaves its cache as it was.
    function _applyProperty(name, key, value, form) {
        if (key === "video") {
            _store("iotVideoStatusMap", name, value === undefined || value === null ? "" : String(value))
        } else if (key === "state") {
            var state = _number(value)
            if (state === undefined || [0, 1, 2, 3, 4, 5].indexOf(state) < 0) {
                console.warn("PrintingControlInfoDlg: unknown print state " + value + " of " + name + "; kept")
                return
            }
            _store("iotPrintStateMap", name, state)
        } else if (key === "printProgress") {
            var progress = _number(value)
            if (progress !== undefined)
                _store("iotPrintProgressMap", name, Math.max(0, Math.min(100, progress)))
        } else if (key === "printJobTime" && form === 5) {
            var t = _number(value)
            if (t !== undefined && t >= 0)
                _store("iotPrintedTimesMap", name, t)
        } else if (key === "active" && form === 6) {
            _store("iotDeviceStatusMap", name, (value === true || value === "true") ? "online" : "offline")
        }
    }

    // Device list: code, result.list entries with deviceName, nickName, tbId.
    function setServerPrintingDeviceData(strjson) {
        var doc = _parse(strjson, "device list")
        if (doc && _codeOk(doc, "device list")) {
            var list = doc.result && Array.isArray(doc.result.list) ? doc.result.list : null
            if (!list) {
                console.warn("PrintingControlInfoDlg: the device list holds no list; nothing changed")
            } else {
                var names = []
                var nick = {}, tb = {}, rows = {}
                for (var k in serNickNameMap) nick[k] = serNickNameMap[k]
                for (k in serTbIdMap) tb[k] = serTbIdMap[k]
                for (k in deviceMap) rows[k] = deviceMap[k]
                for (var i = 0; i < list.length; ++i) {
                    var entry = list[i]
                    if (!entry || entry.deviceName === undefined || entry.deviceName === null || String(entry.deviceName) === "")
                        continue
                    var name = String(entry.deviceName)
                    if (names.indexOf(name) >= 0)
                        continue
                    names.push(name)
                    nick[name] = entry.nickName === undefined || entry.nickName === null ? name : String(entry.nickName)
                    tb[name] = entry.tbId === undefined || entry.tbId === null ? "" : String(entry.tbId)
                    rows[name] = entry
                }
                serNickNameMap = nick
                serTbIdMap = tb
                deviceMap = rows
                serDeviceNameArray = names
            }
        }
        _rebuildRows()
        _update(true)
    }

    // Form 4: Success, Data.Status.
    function updateDeviceStatus(strjson, productName) {
        var doc = _parse(strjson, "device status")
        if (doc && _successOk(doc, "device status")) {
            var status = doc.Data ? doc.Data.Status : undefined
            if (status === undefined || status === null)
                console.warn("PrintingControlInfoDlg: the device status of " + productName + " names no status; nothing changed")
            else
                _store("iotDeviceStatusMap", String(productName), String(status) === "ONLINE" ? "online" : "offline")
        }
        _update(false, String(productName))
    }

    // Form 5: Success, Data.List.PropertyStatusInfo entries with Identifier, Value.
    function updateDeviceInformation(strjson, productName) {
        var doc = _parse(strjson, "device properties")
        if (doc && _successOk(doc, "device properties")) {
            var list = doc.Data && doc.Data.List && Array.isArray(doc.Data.List.PropertyStatusInfo)
                    ? doc.Data.List.PropertyStatusInfo : null
            if (!list)
                console.warn("PrintingControlInfoDlg: the device properties of " + productName + " hold no list; nothing changed")
            else
                for (var i = 0; i < list.length; ++i)
                    if (list[i])
                        _applyProperty(String(productName), list[i].Identifier, list[i].Value, 5)
        }
        _update(false, String(productName))
    }

    // Form 6: code, result entries with key, value.
    function updateDeviceInformation_NewIOT(strjson, productName) {
        var doc = _parse(strjson, "device properties")
        if (doc && _codeOk(doc, "device properties")) {
            if (!Array.isArray(doc.result))
                console.warn("PrintingControlInfoDlg: the device properties of " + productName + " hold no list; nothing changed")
            else
                for (var i = 0; i < doc.result.length; ++i)
                    if (doc.result[i])
                        _applyProperty(String(productName), doc.result[i].key, doc.result[i].value, 6)
        }
        _update(false, String(productName))
    }

    // Form 7: code, result.printProgress and result.printJobTime, each a list
    // whose first entry's value counts.
    function updateDeviceInformation_NewIOT_RealTime(strjson, productName) {
        var doc = _parse(strjson, "real-time values")
        if (doc && _codeOk(doc, "real-time values")) {
            var r = doc.result || {}
            var first = function(list) {
                return Array.isArray(list) && list.length > 0 && list[0] ? list[0].value : undefined
            }
            var progress = _number(first(r.printProgress))
            if (progress !== undefined)
                _store("iotPrintProgressMap", String(productName), Math.max(0, Math.min(100, progress)))
            var t = _number(first(r.printJobTime))
            if (t !== undefined && t >= 0)
                _store("iotPrintedTimesMap", String(productName), t)
        }
        _update(false, String(productName))
    }

    // Every device list destroys the rows and builds one per listed device,
    // shown until the first feed says otherwise.
    function _rebuildRows() {
        var old = printingRows()
        for (var i = 0; i < old.length; ++i) {
            old[i].visible = false
            old[i].parent = null
            old[i].destroy()
        }
        _rowByName = {}
        if (!_rowComponent)
            _rowComponent = Qt.createComponent(rowUrl)
        if (_rowComponent.status !== Component.Ready) {
            console.warn("PrintingControlInfoDlg: the row cannot be built: " + _rowComponent.errorString())
            return
        }
        var byName = {}
        for (i = 0; i < serDeviceNameArray.length; ++i) {
            var name = serDeviceNameArray[i]
            var row = _rowComponent.createObject(rowColumn, {
                visible: true,
                deviceName: serNickNameMap[name] !== undefined ? serNickNameMap[name] : name,
                deviceID: name,
                deviceTBId: serTbIdMap[name] !== undefined ? serTbIdMap[name] : ""
            })
            if (!row)
                continue
            row.sigViewPrintBtnClicked.connect(control.sigViewPrintingInfomation)
            byName[name] = row
        }
        _rowByName = byName
    }

    // Rows follow the caches; then the menu bar learns whether anything prints.
    // After a device list, a device nothing was heard of yet keeps its row.
    // A feed names its device: only that row needs a look.
    function _update(afterList, onlyName) {
        var names = serDeviceNameArray
        var any = false
        for (var i = 0; i < names.length; ++i) {
            var name = names[i]
            var printing = isPrinting(name)
            if (printing)
                any = true
            if (onlyName !== undefined && name !== onlyName)
                continue
            var row = _rowByName[name]
            if (!row)
                continue
            var unheard = iotDeviceStatusMap[name] === undefined && iotPrintStateMap[name] === undefined
            if (!(afterList && unheard))
                row.visible = printing
            row.isCameraShow = iotVideoStatusMap[name] === "1"
            var progress = iotPrintProgressMap[name]
            row.printProgress = progress === undefined ? "" : String(Math.round(progress))
            if (iotPrintedTimesMap[name] !== undefined)
                row.printTime = formatPrintTime(iotPrintedTimesMap[name])
        }
        sigPrintingStatus(any)
    }

    Row {
        objectName: "headerRow"
        x: 25
        y: 55
        height: 23
        spacing: 20

        Repeater {
            model: [
                { text: qsTr("Device Model"), width: 120 },
                { text: qsTr("Camera"), width: 40 },
                { text: qsTr("Printing Time"), width: 120 },
                { text: qsTr("Printing Progress"), width: 120 }
            ]
            Text {
                width: modelData.width
                height: 23
                text: modelData.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: Constants.labelFontPixelSize
            }
        }
    }

    ScrollView {
        objectName: "rowsView"
        x: 25
        y: 55 + 23 + 5
        width: control.width - 40
        height: control.height - y - 15
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: ScrollBar.AsNeeded
        contentWidth: 637
        contentHeight: rowColumn.height

        Column {
            id: rowColumn
            objectName: "printingRows"
            spacing: 2
        }
    }
}
