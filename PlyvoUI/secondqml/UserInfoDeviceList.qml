// SPDX-License-Identifier: MIT
// The device page of the user centre: one card per printer of the user's
// cloud account, kept up to date from the device list and the property
// feeds, with per-device caches keyed by device name. Whether a card can be
// clicked is decided from the caches (online, card, connection), never from
// the texts shown.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicScrollView {
    id: page

    property var serIotIdMap: ({})
    property var serProductkeyMap: ({})
    property var serNickNameMap: ({})
    property var serSyDidMap: ({})
    property var serSyLecenseMap: ({})
    property var serTbIdMap: ({})
    property var iotDeviceStatusMap: ({})
    property var iotPrinterStatusMap: ({})
    property var iotTFCardStatusMap: ({})
    property var iotPrinterNameMap: ({})
    property var iotVideoStatusMap: ({})
    property var iotPrintStateMap: ({})
    property var iotPrintProgressMap: ({})
    // connection and card as reported: true, false, or missing while unreported
    property var connectedMap: ({})
    property var tfCardMap: ({})
    property var deviceMap: ({})
    property var serDeviceNameArray: []
    property var printerImageMap: ({})
    property int deviceCount: 0
    property var cardComponent: null

    property string deviceOn: qsTr("Online")
    property string deviceOff: qsTr("Offline")
    property string tfCardOn: qsTr("Card Inserted")
    property string tfCardOff: qsTr("No Card Inserted")
    property string printerOn: qsTr("Connected")
    property string printerOff: qsTr("Disconnected")

    signal deviceClicked(var name, var id, var tbid)

    function parse(strjson) {
        try {
            var doc = JSON.parse(strjson)
            return doc && typeof doc === "object" && !Array.isArray(doc) ? doc : null
        } catch (e) {
            return null
        }
    }
    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    function listed(name) {
        return deviceMap[text(name)] !== undefined
    }

    function destroyCards() {
        for (var name in deviceMap)
            deviceMap[name].destroy()
        deviceMap = ({})
        deviceCount = 0
    }

    // Forgets every device and its state (a user signs out).
    function clear() {
        destroyCards()
        serDeviceNameArray = []
        serIotIdMap = ({}); serProductkeyMap = ({}); serNickNameMap = ({})
        serSyDidMap = ({}); serSyLecenseMap = ({}); serTbIdMap = ({})
        iotDeviceStatusMap = ({}); iotPrinterStatusMap = ({}); iotTFCardStatusMap = ({})
        iotPrinterNameMap = ({}); iotVideoStatusMap = ({}); iotPrintStateMap = ({})
        iotPrintProgressMap = ({}); connectedMap = ({}); tfCardMap = ({})
    }

    // Form 1. Only a successful list replaces the devices; afterwards the
    // known states show at once.
    function setSerDeviceData(strjson) {
        var doc = parse(strjson)
        if (!doc || doc.code !== 0 || !doc.result || !Array.isArray(doc.result.list)) {
            console.log("UserInfoDlg: the device list is not a successful list, the devices stay")
            return false
        }
        var names = []
        var maps = { iot: {}, key: {}, nick: {}, did: {}, lic: {}, tb: {} }
        var list = doc.result.list
        for (var i = 0; i < list.length; ++i) {
            var e = list[i]
            if (!e || typeof e !== "object")
                continue
            var name = text(e.deviceName)
            if (name === "" || maps.nick[name] !== undefined)
                continue
            names.push(name)
            maps.iot[name] = text(e.iotId)
            maps.key[name] = text(e.productKey)
            maps.nick[name] = text(e.nickName)
            maps.did[name] = text(e.syDid)
            maps.lic[name] = text(e.syLicense)
            maps.tb[name] = text(e.tbId)
        }
        // the state of devices that left the account goes with them
        var caches = ["iotDeviceStatusMap", "iotPrinterStatusMap", "iotTFCardStatusMap", "iotPrinterNameMap",
                      "iotVideoStatusMap", "iotPrintStateMap", "iotPrintProgressMap", "connectedMap", "tfCardMap"]
        for (var c = 0; c < caches.length; ++c) {
            var kept = {}
            var old = page[caches[c]]
            for (var k = 0; k < names.length; ++k)
                if (old[names[k]] !== undefined)
                    kept[names[k]] = old[names[k]]
            page[caches[c]] = kept
        }
        serDeviceNameArray = names
        serIotIdMap = maps.iot; serProductkeyMap = maps.key; serNickNameMap = maps.nick
        serSyDidMap = maps.did; serSyLecenseMap = maps.lic; serTbIdMap = maps.tb
        destroyCards()
        if (!cardComponent)
            cardComponent = Qt.createComponent("qrc:/PlyvoUI/secondqml/UseInfoPrinterItem.qml")
        if (cardComponent.status !== Component.Ready) {
            console.log("UserInfoDlg: device cards cannot be created: " + cardComponent.errorString())
            return true
        }
        var cards = {}
        for (var j = 0; j < names.length; ++j) {
            var card = cardComponent.createObject(column, {
                equipmentName: maps.nick[names[j]], printerName: maps.nick[names[j]], equipmentID: names[j],
                equipmentStatus: deviceOff, tFCardStatus: tfCardOff, printerStatus: printerOff,
                printerStatusShow: printerOff })
            if (!card)
                continue
            card.sigButtonClicked.connect(function (nick, id) {
                page.deviceClicked(nick, id, page.serTbIdMap[page.text(id)] || "")
            })
            cards[names[j]] = card
        }
        deviceMap = cards
        deviceCount = names.length
        refreshAll()
        return true
    }

    function setPrinterImageMap(strjson) {
        var doc = parse(strjson)
        if (!doc || doc.code !== 0 || !doc.result || !Array.isArray(doc.result.list))
            return false
        var map = {}
        for (var i = 0; i < doc.result.list.length; ++i) {
            var e = doc.result.list[i]
            if (e && typeof e === "object" && text(e.name).trim() !== "")
                map[text(e.name).trim()] = text(e.thumbnail)
        }
        printerImageMap = map
        refreshAll()
        return true
    }

    // Form 4.
    function updateDeviceStatus(strjson, productName) {
        var doc = parse(strjson)
        var name = text(productName)
        if (!doc || doc.Success !== true || !doc.Data || typeof doc.Data.Status !== "string" || !listed(name))
            return false
        iotDeviceStatusMap[name] = doc.Data.Status === "ONLINE" ? "online" : "offline"
        refresh(name)
        return true
    }

    // One property of forms 5 (text values) and 6 (typed values).
    function applyProperty(name, key, value, textForm) {
        var one = textForm ? value === "1" : value === 1
        if (key === "connect") {
            connectedMap[name] = one
            iotPrinterStatusMap[name] = one ? printerOn : printerOff
        } else if (key === "tfCard") {
            tfCardMap[name] = one
            iotTFCardStatusMap[name] = one ? tfCardOn : tfCardOff
        } else if (key === "model") {
            iotPrinterNameMap[name] = text(value).trim()
        } else if (key === "video") {
            iotVideoStatusMap[name] = text(value)
        } else if (key === "state") {
            iotPrintStateMap[name] = Number(value)
        } else if (key === "active" && !textForm) {
            iotDeviceStatusMap[name] = value === true ? "online" : "offline"
        } else if (key === "printProgress" && textForm) {
            iotPrintProgressMap[name] = Number(value)
        }
    }

    // Form 5.
    function updateDeviceInformation(strjson, productName) {
        var doc = parse(strjson)
        var name = text(productName)
        if (!doc || doc.Success !== true || !doc.Data || !doc.Data.List
                || !Array.isArray(doc.Data.List.PropertyStatusInfo) || !listed(name))
            return false
        var list = doc.Data.List.PropertyStatusInfo
        for (var i = 0; i < list.length; ++i)
            if (list[i] && typeof list[i] === "object")
                applyProperty(name, text(list[i].Identifier), list[i].Value, true)
        refresh(name)
        return true
    }

    // Form 6.
    function updateDeviceInformation_NewIOT(strjson, productName) {
        var doc = parse(strjson)
        var name = text(productName)
        if (!doc || doc.code !== 0 || !Array.isArray(doc.result) || !listed(name))
            return false
        for (var i = 0; i < doc.result.length; ++i)
            if (doc.result[i] && typeof doc.result[i] === "object")
                applyProperty(name, text(doc.result[i].key), doc.result[i].value, false)
        refresh(name)
        return true
    }

    // Form 7: the progress only, shown at the next refresh.
    function updateDeviceInformation_NewIOT_RealTime(strjson, productName) {
        var doc = parse(strjson)
        var name = text(productName)
        if (!doc || doc.code !== 0 || !doc.result || !Array.isArray(doc.result.printProgress)
                || doc.result.printProgress.length === 0 || !doc.result.printProgress[0] || !listed(name))
            return false
        var value = Number(doc.result.printProgress[0].value)
        if (!isFinite(value))
            return false
        iotPrintProgressMap[name] = value
        return true
    }

    function refresh(name) {
        var card = deviceMap[name]
        if (!card)
            return
        var online = iotDeviceStatusMap[name] === "online"
        card.equipmentStatus = online ? deviceOn : deviceOff
        if (!online) {
            card.progressVisible = false
            card.progressValue = 0
            card.tFCardStatus = tfCardOff
            card.printerStatus = printerOff
            card.printerStatusShow = printerOff
            card.itemEnable = false
            return
        }
        var connection = connectedMap[name] === undefined ? "" : connectedMap[name] ? printerOn : printerOff
        var state = iotPrintStateMap[name]
        var progress = Number(iotPrintProgressMap[name])
        progress = isFinite(progress) ? Math.max(0, Math.min(100, progress)) : 0
        if (state === 1 || state === 5) {
            card.printerStatusShow = state === 1 ? qsTr("Printing") : qsTr("Printing pause")
            card.progressVisible = true
            card.progressValue = progress
        } else {
            card.printerStatusShow = connection
            card.progressVisible = false
            card.progressValue = 0
        }
        card.tFCardStatus = tfCardMap[name] === undefined ? "" : tfCardMap[name] ? tfCardOn : tfCardOff
        card.printerStatus = connection
        var image = printerImageMap[iotPrinterNameMap[name]]
        card.printerImage = image ? image : ""
        card.itemEnable = tfCardMap[name] === true && connectedMap[name] === true
    }

    function refreshAll() {
        for (var i = 0; i < serDeviceNameArray.length; ++i)
            refresh(serDeviceNameArray[i])
    }

    width: 515
    height: 420
    vpolicy: ScrollBar.AsNeeded
    hpolicy: ScrollBar.AlwaysOff
    clip: true

    Column {
        id: column
        objectName: "deviceColumn"
        spacing: 10
    }
}
