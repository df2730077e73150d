// SPDX-License-Identifier: MIT
// The user centre ("Personal Center"): the signed-in user's header with
// storage use and "Quit", a navigation column, and the pages of slices,
// cloud slices, models, favourites, purchases and devices. It holds no
// network code: the host delivers every page as JSON text and every request
// and action leaves as a signal.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control
    objectName: "UserInfoDlg"

    property alias currentGCodePage: gcodePage.currentPage
    property alias nextGCodePage: gcodePage.nextPage
    property alias currentCloudSlicePage: cloudSlicePage.currentPage
    property alias nextCloudSlicePage: cloudSlicePage.nextPage
    property alias currentModelPage: modelPage.currentPage
    property alias nextModelPage: modelPage.nextPage
    property alias currentFavoritedPage: favoritedPage.currentPage
    property alias nextFavoritedPage: favoritedPage.nextPage
    property alias currentPurchasedModelPage: purchasedPage.currentPage
    property alias nextPurchasedModelPage: purchasedPage.nextPage
    property alias gcodeItemMap: gcodePage.itemMap
    property alias cloudSliceItemMap: cloudSlicePage.itemMap
    property alias modelItemMap: modelPage.itemMap
    property alias favoritedItemMap: favoritedPage.itemMap
    property alias purchasedItemMap: purchasedPage.itemMap
    property var currentGcodeId: ""
    property var currentModelId: ""
    property string proLeftBtnStatus: ""
    // the page the navigation shows as selected (also before the first opening)
    property string selectedPage: "gcode"
    // true from a card's import until myModelDownloadSuccess()
    property bool importing: false

    property alias serIotIdMap: devicePage.serIotIdMap
    property alias serProductkeyMap: devicePage.serProductkeyMap
    property alias serNickNameMap: devicePage.serNickNameMap
    property alias serSyDidMap: devicePage.serSyDidMap
    property alias serSyLecenseMap: devicePage.serSyLecenseMap
    property alias serTbIdMap: devicePage.serTbIdMap
    property alias iotDeviceStatusMap: devicePage.iotDeviceStatusMap
    property alias iotPrinterStatusMap: devicePage.iotPrinterStatusMap
    property alias iotTFCardStatusMap: devicePage.iotTFCardStatusMap
    property alias iotPrinterNameMap: devicePage.iotPrinterNameMap
    property alias iotVideoStatusMap: devicePage.iotVideoStatusMap
    property alias iotPrintStateMap: devicePage.iotPrintStateMap
    property alias iotPrintProgressMap: devicePage.iotPrintProgressMap
    property alias deviceMap: devicePage.deviceMap
    property alias serDeviceNameArray: devicePage.serDeviceNameArray
    property alias printerImageMap: devicePage.printerImageMap
    property alias deviceOn: devicePage.deviceOn
    property alias deviceOff: devicePage.deviceOff
    property alias tfCardOn: devicePage.tfCardOn
    property alias tfCardOff: devicePage.tfCardOff
    property alias printerOn: devicePage.printerOn
    property alias printerOff: devicePage.printerOff

    signal quitClicked()
    signal pauseUpdateDeviceTask()
    signal getMyGCodeList(var page, var size)
    signal getCloudSlicingList(var page, var size)
    signal getMyModelList(var page, var size)
    signal getMyFavoritedList(var page, var size)
    signal getPurchasedModelList(var page, var size)
    signal deleteCurrentGcodeItem(var gcodeId, var gcodePage)
    signal deleteCurrentModelItem(var modelId, var modelPage)
    signal cancelFavoritedModel(var modelId)
    signal importGCodeItem(var gcodeid, var gcodename, var gcodedownlink)
    signal importModelItem(var modelId, var modelcount)
    signal shareModelGroup(var modelsId)
    signal printGcodeToControl(var id, var type)
    signal personalSpaceTutorial(var type)
    signal getMyPrinterList()
    signal userPrinterItemClick(var name, var id, var tbid)

    readonly property var cardPages: ({ gcode: gcodePage, cloudslice: cloudSlicePage, model: modelPage,
                                        favorited: favoritedPage, purchased: purchasedPage })

    // A byte count in storage units: three decimals, then cut to two.
    function storageText(value) {
        var v = Number(value)
        if (!isFinite(v) || v < 0)
            v = 0
        var units = [[1024 * 1024 * 1024, "GB"], [1024 * 1024, "MB"], [1024, "KB"]]
        for (var i = 0; i < units.length; ++i) {
            if (v > units[i][0]) {
                var s = (v / units[i][0]).toFixed(3)
                return s.substring(0, s.length - 1) + units[i][1]
            }
        }
        return Math.floor(v) + "B"
    }
    function storagePercent(used, max) {
        var u = Number(used), m = Number(max)
        if (!isFinite(u) || !isFinite(m) || m <= 0)
            return 0
        return Math.max(0, Math.min(100, Math.ceil(u / m * 100)))
    }

    function setUserInfo(name, id, imageUrl, usedSpace, maxSpace) {
        header.nickName = name === undefined || name === null ? "" : String(name)
        header.userId = id === undefined || id === null ? "" : String(id)
        header.avatarUrl = imageUrl ? String(imageUrl) : ""
        header.storagePercent = storagePercent(usedSpace, maxSpace)
        header.storageText = storageText(usedSpace) + "/" + storageText(maxSpace)
    }

    function setUserInfoDlgShow(type) {
        onLeftButtonClick(type === "mymodel" ? "model" : "gcode")
        show()
    }

    function onLeftButtonClick(button) {
        updateBtnVisible = button === "printer"
        if (button === proLeftBtnStatus)
            return
        selectedPage = button
        proLeftBtnStatus = button
        for (var key in cardPages)
            if (key !== button)
                cardPages[key].reset()
        if (cardPages[button] !== undefined)
            cardPages[button].requestFirst()
        else if (button === "printer")
            devicePage.refreshAll()
    }

    function setMyGcodeList(strjson, page) { return gcodePage.deliver(strjson, page) }
    function setCloudSliceList(strjson, page) { return cloudSlicePage.deliver(strjson, page) }
    function setMyModelList(strjson, page) { return modelPage.deliver(strjson, page) }
    function setFavoritedList(strjson, page) { return favoritedPage.deliver(strjson, page) }
    function setPurchasedList(strjson, page) { return purchasedPage.deliver(strjson, page) }

    function deleteGCodeResult(id) {
        gcodePage.removeCard(id)
        cloudSlicePage.removeCard(id)
    }
    function deleteModelResult(id) { modelPage.removeCard(id) }
    function cancelFavoritedResult(id) { favoritedPage.removeCard(id) }

    function myModelDownloadSuccess() {
        close()
        importing = false
        for (var key in cardPages)
            cardPages[key].endBusy()
    }

    function copyModelLinkSuccess() {
        copyMessage.show()
    }
    function printCloudPrinting(id) {
        printGcodeToControl(id, "gcode")
    }

    function setSerDeviceData(strjson) { return devicePage.setSerDeviceData(strjson) }
    function setPrinterImageMap(strjson) { return devicePage.setPrinterImageMap(strjson) }
    function updateDeviceStatus(strjson, productName) { return devicePage.updateDeviceStatus(strjson, productName) }
    function updateDeviceInformation(strjson, productName) {
        return devicePage.updateDeviceInformation(strjson, productName)
    }
    function updateDeviceInformation_NewIOT(strjson, productName) {
        return devicePage.updateDeviceInformation_NewIOT(strjson, productName)
    }
    function updateDeviceInformation_NewIOT_RealTime(strjson, productName) {
        return devicePage.updateDeviceInformation_NewIOT_RealTime(strjson, productName)
    }

    // Everything of the signed-in user goes: pages, devices, caches, header.
    function clearUserData() {
        for (var key in cardPages)
            cardPages[key].reset()
        devicePage.clear()
        importing = false
        currentGcodeId = ""
        currentModelId = ""
        setUserInfo("", "", "", 0, 0)
        header.storageText = ""
    }

    function startSliceImport(id, name, link) {
        currentGcodeId = id
        importing = true
        importGCodeItem(id, name, link)
    }
    function startModelImport(id, count) {
        currentModelId = id
        importing = true
        importModelItem(id, count)
    }

    width: 730
    height: 593
    title: qsTr("Personal Center")
    titleHeight: 30

    onVisibleChanged: {
        if (visible)
            return
        proLeftBtnStatus = ""
        for (var key in cardPages)
            cardPages[key].reset()
    }
    onUpdateBtnClicked: {
        if (proLeftBtnStatus === "printer")
            getMyPrinterList()
    }

    component CardPage: UserInfoCardPage {
        enabled: !control.importing
        visible: control.selectedPage === pageKey
        shown: control.proLeftBtnStatus === pageKey
        property string pageKey: kind
        onPageWanted: control.requestPage(pageKey, page, size)
        onSliceImport: control.startSliceImport(id, name, link)
        onModelImport: control.startModelImport(id, count)
        onShareWanted: control.shareModelGroup(id)
        onPrintWanted: control.printGcodeToControl(id, pageKey)
        onDeleteWanted: control.deleteFrom(pageKey, id)
        onTutorialWanted: control.personalSpaceTutorial(type)
    }

    function requestPage(key, page, size) {
        if (key === "gcode")
            getMyGCodeList(page, size)
        else if (key === "cloudslice")
            getCloudSlicingList(page, size)
        else if (key === "model")
            getMyModelList(page, size)
        else if (key === "favorited")
            getMyFavoritedList(page, size)
        else if (key === "purchased")
            getPurchasedModelList(page, size)
    }
    function deleteFrom(key, id) {
        if (key === "gcode")
            deleteCurrentGcodeItem(id, currentGCodePage)
        else if (key === "cloudslice")
            deleteCurrentGcodeItem(id, currentCloudSlicePage)
        else if (key === "model")
            deleteCurrentModelItem(id, currentModelPage)
        else if (key === "favorited")
            cancelFavoritedModel(id)
    }

    Column {
        x: 26
        y: 45
        spacing: 10

        UserInfoHeader {
            id: header
            onQuit: {
                control.pauseUpdateDeviceTask()
                control.clearUserData()
                control.quitClicked()
            }
        }

        BasicSeparator {
            width: control.width - 52
            height: 1
        }

        Row {
            spacing: 20

            BasicScrollView {
                width: 140
                height: 420
                vpolicy: ScrollBar.AsNeeded
                hpolicy: ScrollBar.AlwaysOff
                clip: true
                UserInfoNavigation {
                    id: navigation
                    objectName: "userInfoNavigation"
                    enabled: !control.importing
                    selectedPage: control.selectedPage
                    // a group's tip explains how to fill it, so it shows once the page holds cards
                    slicesTip: (gcodePage.visible && gcodePage.cardCount > 0)
                               || (cloudSlicePage.visible && cloudSlicePage.cardCount > 0)
                    modelsTip: (modelPage.visible && modelPage.cardCount > 0)
                               || (favoritedPage.visible && favoritedPage.cardCount > 0)
                               || (purchasedPage.visible && purchasedPage.cardCount > 0)
                    onPageClicked: control.onLeftButtonClick(page)
                    onTutorial: control.personalSpaceTutorial(type)
                }
            }

            Rectangle {
                width: 1
                height: 420
                color: Constants.splitLineColor
            }

            Item {
                width: 515
                height: 420
                CardPage { id: gcodePage; objectName: "gcodePage"; kind: "slice"; pageKey: "gcode" }
                CardPage { id: cloudSlicePage; objectName: "cloudSlicePage"; kind: "cloudslice" }
                CardPage { id: modelPage; objectName: "modelPage"; kind: "model" }
                CardPage { id: favoritedPage; objectName: "favoritedPage"; kind: "favorited" }
                CardPage { id: purchasedPage; objectName: "purchasedPage"; kind: "purchased" }
                UserInfoDeviceList {
                    id: devicePage
                    objectName: "devicePage"
                    visible: control.selectedPage === "printer"
                    onDeviceClicked: control.userPrinterItemClick(name, id, tbid)
                }
            }
        }
    }

    UploadMessageDlg {
        id: copyMessage
        objectName: "copyLinkMessage"
        msgText: qsTr("Copy link successfully!")
        cancelBtnVisible: false
        ignoreBtnVisible: false
        onSigOkButtonClicked: close()
    }
}
