// SPDX-License-Identifier: MIT
// The cloud model library: categories, recommendations and keyword search
// in endless grids of cards, and the detail view of one group (pictures,
// files, author, licence, import, download, collect, share). Every list
// arrives from the host as JSON text through a function; every request and
// action leaves as a signal. A document that does not report success
// changes nothing.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import PlyvoUI 1.0
import "ModelLibrary.js" as Library

BasicDialog {
    id: control

    // Categories.
    property var buttonMap: ({})
    // The category keys in list order.
    property var categoryKeys: []
    property var currentBtnType: 0
    // Cards of the category grid and of the search grid.
    property var modelGroupMap: ({})
    property var modelSearchMap: ({})
    property var modelGroupArray: []
    property var modelGroupSearchArray: []
    // Paging.
    property var currentModelLibraryPage: ""
    property var nextModelLibraryPage: ""
    property var currentModelSearchPage: 1
    property var nextModelSearchPage: 2
    property var preSearchKey: ""
    // Detail view.
    property var modelCurrentGroupId: ""
    property var modelCurrentGroupCount: 0
    property var currentModelId: ""
    property var curModelName: ""
    property var curModelDetailImage: 1
    property var imageMap: ({})
    property var modelMap: ({})
    property var imageArray: []
    property string shareLink: ""
    property string licenseImage: ""
    property bool collected: false
    property bool detailShown: false
    property bool searchShown: false
    // "" when idle, else "downimport", "downlocall" or "detail".
    property string busyKind: ""
    readonly property bool busy: busyKind !== ""
    // A page asked for and not delivered is asked again after this time.
    property int pageRetryInterval: 4000
    // Cards made per turn of the event loop.
    property int cardBatch: 16
    readonly property int pendingCards: cardQueue.length
    readonly property int thumbnailCount: imageArray.length
    readonly property int pictureCount: modelCurrentGroupCount > 0 ? Math.min(modelCurrentGroupCount, imageArray.length)
                                                                  : imageArray.length
    property string downloadType: ""
    property var cardQueue: []
    // The cards of each grid that hold their pictures now: [from, to).
    property var categoryPictures: ({ from: 0, to: 0 })
    property var searchPictures: ({ from: 0, to: 0 })
    property var libraryRequest: ({ cursor: null, time: 0 })
    property var searchRequest: ({ page: null, time: 0 })

    property Component cardComponent: Qt.createComponent("qrc:/PlyvoUI/secondqml/ModelLibraryItem.qml")
    property Component fileComponent: Qt.createComponent("qrc:/PlyvoUI/secondqml/ModelLibraryDetailIem.qml")
    property Component thumbnailComponent: Qt.createComponent("qrc:/PlyvoUI/secondqml/BasicImageButton.qml")

    signal getPageModelLibraryList(var typeId, var pageIndex, var pageSize)
    signal getSearchModelList(var keyword, var pageIndex, var pageSize)
    signal getModelGroupInfo(var id)
    signal getModelGroupDetailInfo(var groupId, var modelCount)
    signal importModelLibraryItem(var modelGroupId, var modelCount)
    signal importModelDetailItem(var id, var name, var link)
    signal downLoadModelGroup(var type)
    signal downModelToLocall(var id, var count, var name, var path)
    signal collectModelStatus(var id, var status)
    signal shareModelGroup(var id)

    width: 1210
    height: 752
    titleHeight: 30
    title: qsTr("Model Library")

    // ---- categories -------------------------------------------------------

    function setModelTypeListBtn(strjson) {
        var r = Library.list(strjson)
        if (!r) {
            console.warn("model library: the category list is refused")
            return
        }
        for (var key in buttonMap)
            buttonMap[key].destroy()
        var map = {}
        var keys = ["recommendmodellist"]
        map["recommendmodellist"] = categoryButton.createObject(categoryColumn, { keyStr: "recommendmodellist",
                                                                                    text: qsTr("Recommend") })
        for (var i = 0; i < r.list.length; ++i) {
            var e = r.list[i]
            if (!e || e.id === undefined || e.id === null || map.hasOwnProperty(String(e.id)))
                continue
            map[String(e.id)] = categoryButton.createObject(categoryColumn, { keyStr: String(e.id),
                                                                               text: Library.text(e.name) })
            keys.push(String(e.id))
        }
        buttonMap = map
        categoryKeys = keys
        if (currentBtnType === 0) {
            currentBtnType = "recommendmodellist"
            askLibraryPage(1)
        }
    }

    function selectCategory(key) {
        if (String(key) === String(currentBtnType))
            return
        currentBtnType = String(key)
        clearCards(false)
        currentModelLibraryPage = ""
        nextModelLibraryPage = ""
        askLibraryPage("")
    }

    function askLibraryPage(cursor) {
        libraryRequest = { cursor: String(cursor), time: Date.now() }
        getPageModelLibraryList(currentBtnType, cursor, Library.pageSize)
    }

    // ---- pages ------------------------------------------------------------

    function setModelLibraryList(strjson, page) {
        var r = Library.list(strjson)
        if (!r) {
            console.warn("model library: a category page is refused")
            return
        }
        addLibraryPage(r.list, r.nextCursor, page)
    }
    function setModelRecommendLibraryList(strjson, page) {
        var r = Library.list(strjson)
        if (!r) {
            console.warn("model library: a recommendation page is refused")
            return
        }
        var entries = []
        for (var i = 0; i < r.list.length; ++i) {
            if (r.list[i] && r.list[i].model)
                entries.push(r.list[i].model)
        }
        addLibraryPage(entries, r.nextCursor, page)
    }
    function addLibraryPage(entries, nextCursor, page) {
        currentModelLibraryPage = Library.text(page)
        nextModelLibraryPage = Library.text(nextCursor)
        libraryRequest = { cursor: null, time: 0 }
        enqueue(false, entries)
    }
    function setModelSearchList(strjson, page) {
        var r = Library.list(strjson)
        if (!r) {
            console.warn("model library: a search page is refused")
            return
        }
        var number = Number(page)
        currentModelSearchPage = number
        // A short page is the last one.
        nextModelSearchPage = r.list.length === Library.pageSize ? number + 1 : number
        searchRequest = { page: null, time: 0 }
        enqueue(true, r.list)
    }

    // Cards are made a batch per turn, in delivery order, so a long page
    // does not hold up the window.
    function enqueue(search, entries) {
        var queue = cardQueue.slice()
        for (var i = 0; i < entries.length; ++i)
            queue.push({ search: search, entry: entries[i] })
        cardQueue = queue
        if (queue.length > 0)
            cardTimer.start()
    }
    function makeCards() {
        var queue = cardQueue.slice()
        var made = 0
        while (queue.length > 0 && made < cardBatch) {
            var job = queue.shift()
            if (addCard(job.search, job.entry))
                ++made
        }
        cardQueue = queue
        updatePictures(false)
        updatePictures(true)
        if (queue.length === 0) {
            cardTimer.stop()
            // Cards that do not fill the view cannot be scrolled: ask on.
            if (categoryFlick.contentHeight <= categoryFlick.height)
                categoryBottom()
            if (searchFlick.contentHeight <= searchFlick.height)
                searchBottom()
        }
    }
    function addCard(search, entry) {
        var fields = Library.cardFields(entry)
        var map = search ? modelSearchMap : modelGroupMap
        // A group delivered twice keeps its first card.
        if (!fields || map.hasOwnProperty(fields.modelGroupId))
            return false
        var grid = search ? searchGrid : categoryGrid
        var index = search ? modelGroupSearchArray.length : modelGroupArray.length
        fields.x = (index % 4) * (235 + 10)
        fields.y = Math.floor(index / 4) * (295 + 10)
        fields.visible = false
        var card = cardComponent.createObject(grid, fields)
        if (!card)
            return false
        grid.height = Math.ceil((index + 1) / 4) * (295 + 10) - 10
        card.enabled = Qt.binding(function () { return !control.busy })
        card.sigButtonClicked.connect(openGroup)
        card.sigButtonDownClicked.connect(cardDownload)
        map[fields.modelGroupId] = card
        if (search)
            modelGroupSearchArray.push(fields.modelGroupId)
        else
            modelGroupArray.push(fields.modelGroupId)
        return true
    }
    function clearCards(search) {
        cardQueue = cardQueue.filter(function (job) { return job.search !== search })
        var map = search ? modelSearchMap : modelGroupMap
        for (var id in map)
            map[id].destroy()
        var grid = search ? searchGrid : categoryGrid
        grid.height = 0
        if (search) {
            modelSearchMap = {}
            modelGroupSearchArray = []
            searchPictures = { from: 0, to: 0 }
            searchFlick.contentY = 0
        } else {
            modelGroupMap = {}
            modelGroupArray = []
            categoryPictures = { from: 0, to: 0 }
            categoryFlick.contentY = 0
        }
    }
    // Only the cards near the visible part keep their pictures.
    function updatePictures(search) {
        var flick = search ? searchFlick : categoryFlick
        var ids = search ? modelGroupSearchArray : modelGroupArray
        var map = search ? modelSearchMap : modelGroupMap
        var n = ids.length
        if (n === 0)
            return
        var w = Library.pictureWindow(flick.visibleArea.heightRatio, flick.visibleArea.yPosition, n)
        // Only the cards that enter or leave the window change: the others
        // keep what they have.
        var old = search ? searchPictures : categoryPictures
        var from = Math.min(w.from, old.from), to = Math.min(n, Math.max(w.to, old.to))
        for (var i = from; i < to; ++i) {
            var card = map[ids[i]]
            // Cards far from the view are not drawn either.
            var near = i >= w.from && i < w.to
            card.visible = near
            if (near)
                card.plyvoModelImage()
            else
                card.destroyModelImage()
        }
        if (search)
            searchPictures = w
        else
            categoryPictures = w
    }
    function categoryBottom() {
        var next = String(nextModelLibraryPage)
        if (next === "" || next === String(currentModelLibraryPage) || cardQueue.length > 0)
            return
        // One request per cursor, unless its page was lost.
        if (libraryRequest.cursor === next && Date.now() - libraryRequest.time < pageRetryInterval)
            return
        askLibraryPage(next)
    }
    function searchBottom() {
        if (!searchShown || preSearchKey === "" || Number(currentModelSearchPage) === Number(nextModelSearchPage)
                || cardQueue.length > 0)
            return
        var next = Number(nextModelSearchPage)
        if (searchRequest.page === next && Date.now() - searchRequest.time < pageRetryInterval)
            return
        searchRequest = { page: next, time: Date.now() }
        getSearchModelList(preSearchKey, next, Library.pageSize)
    }

    // ---- search -----------------------------------------------------------

    function search() {
        resultButton.forceActiveFocus()
        var text = searchField.text
        if (text === "") {
            searchShown = false
            return
        }
        searchShown = true
        if (text === preSearchKey)
            return
        preSearchKey = text
        clearCards(true)
        currentModelSearchPage = 1
        nextModelSearchPage = 1
        searchRequest = { page: 1, time: Date.now() }
        getSearchModelList(text, 1, Library.pageSize)
    }
    function clearSearch() {
        searchField.text = ""
        search()
    }

    // ---- detail view ------------------------------------------------------

    function openGroup(id, name, count, author, avatar, ctime) {
        modelCurrentGroupId = id
        modelCurrentGroupCount = Number(count) || 0
        detailName.text = Library.text(name)
        detailTime.text = qsTr("Uploaded ") + Library.uploadTime(ctime)
        detailAvatar.img_src = Library.text(avatar)
        detailAuthor.text = Library.text(author)
        shareLink = ""
        shareDialog.groupId = ""
        clearDetail()
        detailShown = true
        getModelGroupInfo(id)
        getModelGroupDetailInfo(id, modelCurrentGroupCount)
    }
    function setModelGroupInfo(strjson, strBaseLink) {
        var r = Library.result(strjson)
        var item = r ? r.groupItem : null
        if (!item || typeof item !== "object") {
            console.warn("model library: the group information is refused")
            return
        }
        // Answers about other groups (after a favourite's change) are not shown here.
        if (Library.text(item.id) !== String(modelCurrentGroupId))
            return
        shareLink = "  " + Library.text(strBaseLink) + Library.text(item.id)
        shareDialog.groupId = Library.text(item.id)
        licenseImage = Library.licensePicture(item.license)
        collected = item.isCollection === true
    }
    function clearDetail() {
        for (var k in imageMap)
            imageMap[k].destroy()
        for (var id in modelMap)
            modelMap[id].destroy()
        imageMap = {}
        modelMap = {}
        imageArray = []
        mainImage.source = ""
        curModelDetailImage = 1
    }
    function setModelDetailInfo(strjson) {
        clearDetail()
        var r = Library.list(strjson)
        if (!r) {
            console.warn("model library: the group's files are refused")
            return
        }
        var images = {}, rows = {}, order = []
        for (var i = 0; i < r.list.length; ++i) {
            var e = r.list[i]
            if (!e || e.id === undefined || e.id === null || rows.hasOwnProperty(String(e.id)))
                continue
            var k = order.length + 1
            var thumb = thumbnailComponent.createObject(thumbRow, { keystr: k, id: String(e.id), visible: false,
                                                                    accessibleName: Library.text(e.fileName),
                                                                    btnImgUrl: Library.text(e.coverUrl),
                                                                    width: 60, height: 60 })
            thumb.sigBtnClicked.connect(showPicture)
            var row = fileComponent.createObject(fileColumn, { modelname: Library.text(e.fileName),
                                                               modeSize: Number(e.fileSize) || 0,
                                                               modelid: String(e.id), keystr: k })
            row.enabled = Qt.binding(function () { return !control.busy })
            row.sigBtnDetailClicked.connect(fileClicked)
            row.sigBtnDownLoadDetailModel.connect(fileAction)
            images[k] = thumb
            rows[String(e.id)] = row
            order.push(k)
        }
        imageMap = images
        modelMap = rows
        imageArray = order
        if (order.length > 0)
            showPicture(1)
    }
    function showPicture(c) {
        var n = pictureCount
        if (n <= 0)
            return
        c = Math.max(1, Math.min(n, Number(c)))
        curModelDetailImage = c
        var w = Library.thumbnailWindow(c, n)
        for (var k in imageMap) {
            var thumb = imageMap[k]
            thumb.visible = thumb.keystr >= w.first && thumb.keystr <= w.last
            thumb.btnSelect = thumb.keystr === c
        }
        for (var id in modelMap)
            modelMap[id].btnIsSelected = modelMap[id].keystr === c
        mainImage.source = imageMap[c] ? imageMap[c].btnImgUrl : ""
    }
    function fileClicked(id) {
        if (modelMap[id])
            showPicture(modelMap[id].keystr)
    }
    function fileAction(id, name, link) {
        currentModelId = id
        curModelName = name
        if (link === "import")
            importModelDetailItem(id, name, "import")
        else
            downLoadModelGroup("downloadModelItem")
    }
    function cardDownload(groupId, count) {
        modelCurrentGroupId = groupId
        modelCurrentGroupCount = Number(count) || 0
        importModelLibraryItem(groupId, modelCurrentGroupCount)
    }

    // ---- import, download, busy ---------------------------------------------

    function openDownFolderDlg(type) {
        downloadType = Library.text(type)
        folderDialog.open()
    }
    function folderChosen(folder) {
        var path = Library.localPath(folder)
        if (path === "")
            return
        if (downloadType === "downloadModelGroup")
            downModelToLocall(modelCurrentGroupId, modelCurrentGroupCount, "", path)
        else if (downloadType === "downloadModelItem")
            downModelToLocall(currentModelId, 0, curModelName, path)
    }
    function setCardsBusy(value) {
        var id = String(modelCurrentGroupId)
        if (modelGroupMap[id])
            modelGroupMap[id].setAnimatedImageStatus(value)
        if (modelSearchMap[id])
            modelSearchMap[id].setAnimatedImageStatus(value)
    }
    function startDownLoadModel(type) {
        busyKind = type === "downimport" ? "downimport" : "downlocall"
        setCardsBusy(true)
    }
    function startDownloadDetailModel() {
        busyKind = "detail"
        setCardsBusy(true)
        if (modelMap[currentModelId])
            modelMap[currentModelId].setAnimatedImageStatus(true)
    }
    function modelLibraryDownLoadSuccess() {
        close()
        busyKind = ""
        var id
        for (id in modelGroupMap)
            modelGroupMap[id].setAnimatedImageStatus(false)
        for (id in modelSearchMap)
            modelSearchMap[id].setAnimatedImageStatus(false)
        for (id in modelMap)
            modelMap[id].setAnimatedImageStatus(false)
    }
    function justShowRecommendModel() {
        if (searchShown || searchField.text !== "")
            clearSearch()
        detailShown = false
        if (currentBtnType !== "recommendmodellist")
            selectCategory("recommendmodellist")
    }
    function showShare() {
        shareDialog.x = control.x + 762
        shareDialog.y = control.y + 218
        shareDialog.show()
        shareDialog.requestActivate()
    }

    Timer {
        id: cardTimer
        interval: 1
        repeat: true
        onTriggered: control.makeCards()
    }

    Component {
        id: categoryButton
        BasicButton {
            width: 155
            height: 36
            btnRadius: 3
            btnBorderW: 0
            pixSize: 12
            isListBtn: true
            selectedBtnBgColor: "#1E9BE2"
            btnSelected: String(keyStr) === String(control.currentBtnType)
            enabled: !control.busy
            Component.onCompleted: btnText.textFormat = Text.PlainText
            onSigButtonClickedWithKey: control.selectCategory(keystr)
        }
    }

    // The folder chooser is made at its first use.
    Loader {
        id: folderDialog
        active: false
        function open() {
            active = true
            item.open()
        }
        sourceComponent: Dialogs.FileDialog {
            title: qsTr("Choose a folder")
            selectFolder: true
            onAccepted: control.folderChosen(folder)
        }
    }

    ModelLibraryBrowseView {
        id: browseView
        visible: !control.detailShown
        busy: control.busy
        searchShown: control.searchShown
        onSearchRequested: control.search()
        onClearRequested: control.clearSearch()
        onBackRequested: {
            searchField.text = ""
            control.searchShown = false
        }
        onCategoryScrolled: control.updatePictures(false)
        onSearchScrolled: control.updatePictures(true)
        onCategoryBottom: control.categoryBottom()
        onSearchBottom: control.searchBottom()
    }
    ModelLibraryDetailView {
        id: detailView
        visible: control.detailShown
        busyKind: control.busyKind
        collected: control.collected
        licenseImage: control.licenseImage
        currentPicture: control.curModelDetailImage
        pictureCount: control.pictureCount
        onBackClicked: control.detailShown = false
        onPreviousClicked: control.showPicture(control.curModelDetailImage - 1)
        onNextClicked: control.showPicture(control.curModelDetailImage + 1)
        onCollectClicked: control.collectModelStatus(control.modelCurrentGroupId, control.collected)
        onShareClicked: control.showShare()
        onImportClicked: control.importModelLibraryItem(control.modelCurrentGroupId, control.modelCurrentGroupCount)
        onDownloadClicked: control.downLoadModelGroup("downloadModelGroup")
        onLicenseInfoClicked: {
            licenseDescription.show()
            licenseDescription.requestActivate()
        }
    }

    // Parts of the two views the dialog's functions reach by name.
    readonly property alias categoryFlick: browseView.categoryFlick
    readonly property alias searchFlick: browseView.searchFlick
    readonly property alias categoryGrid: browseView.categoryGrid
    readonly property alias searchGrid: browseView.searchGrid
    readonly property alias categoryColumn: browseView.categoryColumn
    readonly property alias searchField: browseView.searchField
    readonly property alias resultButton: browseView.resultButton
    readonly property alias thumbRow: detailView.thumbRow
    readonly property alias fileColumn: detailView.fileColumn
    readonly property alias mainImage: detailView.mainImage
    readonly property alias detailName: detailView.detailName
    readonly property alias detailTime: detailView.detailTime
    readonly property alias detailAvatar: detailView.detailAvatar
    readonly property alias detailAuthor: detailView.detailAuthor

    ModelLibraryShareDialog {
        id: shareDialog
        Text {
            x: 24
            y: 40
            height: 30
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Link: ")
            color: "#333333"
            font.family: Constants.labelFontFamily
            font.pixelSize: 12
        }
        Rectangle {
            x: 80
            y: 40
            width: 304
            height: 30
            color: "white"
            border.color: "#E7E7E7"
            Text {
                objectName: "shareLinkText"
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: control.shareLink
                color: "#333333"
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
            }
        }
        Row {
            x: (408 - width) / 2
            y: 88
            spacing: 16
            BasicButton {
                objectName: "copyLinkButton"
                width: 140
                height: 36
                btnRadius: 3
                btnBorderW: 0
                enabled: String(shareDialog.groupId) !== ""
                text: qsTr("Copy Link")
                btnTextColor: "white"
                defaultBtnBgColor: "#1E9BE2"
                hoveredBtnBgColor: "#1EB6E2"
                onSigButtonClicked: {
                    control.shareModelGroup(shareDialog.groupId)
                    shareDialog.hide()
                }
            }
            BasicButton {
                objectName: "shareCancelButton"
                width: 140
                height: 36
                btnRadius: 3
                btnBorderW: 0
                text: qsTr("Cancel")
                btnTextColor: "white"
                defaultBtnBgColor: "#BBBBBB"
                hoveredBtnBgColor: "#1E9BE2"
                onSigButtonClicked: shareDialog.hide()
            }
        }
    }

    LicenseDescriptionDlg { id: licenseDescription }
    readonly property alias licenseDescriptionDialog: licenseDescription
    readonly property alias sharePopup: shareDialog
}
