// SPDX-License-Identifier: MIT
// One card page of the user centre (slices, cloud slices, models,
// favourites or purchases): a two-column grid of cards filled page by page
// from the host's documents, with endless scrolling and the help row of an
// empty page. Cards are created a few milliseconds at a time, in list order,
// so a long document never freezes the window.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

BasicScrollView {
    id: page

    // "slice", "cloudslice", "model", "favorited" or "purchased"
    property string kind: "slice"
    readonly property bool cursorPaging: kind !== "slice" && kind !== "cloudslice"
    readonly property bool modelKind: cursorPaging
    readonly property int pageSize: 10
    // Whether this page is the one the user looks at; deliveries for a
    // page not shown are late and dropped.
    property bool shown: false
    property var currentPage: cursorPaging ? "" : 1
    property var nextPage: cursorPaging ? "" : 1
    property var itemMap: ({})
    property int cardCount: 0
    // true from a request until its page arrives (or fails)
    property bool pending: false
    property var pendingPage: null
    // true once a page arrived since the last reset
    property bool delivered: false
    property var queue: []
    property int queued: 0
    readonly property bool creating: queued > 0
    readonly property bool helpShown: delivered && !creating && cardCount === 0
    property var cardComponent: null

    signal pageWanted(var page, var size)
    signal sliceImport(var id, var name, var link)
    signal modelImport(var id, var count)
    signal shareWanted(var id)
    signal printWanted(var id)
    signal deleteWanted(var id)
    signal tutorialWanted(var type)

    function log(text) {
        console.log("UserInfoDlg " + kind + ": " + text)
    }

    function reset() {
        creator.stop()
        queue = []
        queued = 0
        for (var id in itemMap)
            itemMap[id].destroy()
        itemMap = ({})
        cardCount = 0
        currentPage = cursorPaging ? "" : 1
        nextPage = cursorPaging ? "" : 1
        pending = false
        pendingPage = null
        delivered = false
    }

    function ask(which) {
        pending = true
        pendingPage = which
        pageWanted(which, pageSize)
    }

    function requestFirst() {
        if (pending || cardCount > 0 || creating)
            return
        ask(cursorPaging ? "" : 1)
    }

    // The next page, when there is one and nothing is on its way.
    function requestNext() {
        if (!shown || pending || creating || !delivered)
            return
        if (cursorPaging) {
            if (nextPage !== currentPage && nextPage !== "" && nextPage !== undefined && nextPage !== null)
                ask(nextPage)
        } else if (nextPage !== currentPage) {
            ask(nextPage)
        }
    }

    // Asks for the next page when the view shows its bottom, also when the
    // cards do not fill the view (it cannot scroll then).
    function checkBottom() {
        var flick = page.contentItem
        if (!flick || !shown)
            return
        if (flick.contentHeight <= flick.height + 1 || flick.atYEnd)
            requestNext()
    }

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function cardProperties(entry) {
        if (entry === null || typeof entry !== "object")
            return null
        var id = kind === "purchased" ? entry.modelId : entry.id
        if (id === undefined || id === null || text(id) === "")
            return null
        if (!modelKind) {
            var name = entry.name
            if (kind === "cloudslice")
                name = entry.modelInfo && typeof entry.modelInfo === "object" ? entry.modelInfo.name : entry.name
            return { baseName: text(name), baseImage: text(entry.thumbnail), baseId: id,
                     downloadlink: text(entry.downloadLink), baseType: 1, printVisible: true,
                     deleteVisible: true, isPreserveAspectCrop: false }
        }
        var cover = Array.isArray(entry.covers) && entry.covers.length > 0 && entry.covers[0]
                ? text(entry.covers[0].url) : ""
        return { baseName: text(entry.groupName), baseImage: cover, baseId: id,
                 modelcount: entry.modelCount === undefined ? "" : entry.modelCount, baseType: 2,
                 printVisible: false, shareVisible: kind !== "purchased", deleteVisible: kind !== "purchased",
                 useType: kind === "favorited" ? 3 : 0, isPreserveAspectCrop: true }
    }

    // Adds a delivered page; false (and nothing changes) for a document
    // without success, a page not shown or a page nobody asked for.
    function deliver(strjson, which) {
        if (!shown) {
            log("page " + which + " arrives for a page not shown, dropped")
            return false
        }
        if (!pending || String(which) !== String(pendingPage)) {
            log("page " + which + " was not asked for, dropped")
            return false
        }
        var doc = null
        try {
            doc = JSON.parse(strjson)
        } catch (e) {
            doc = null
        }
        if (!doc || typeof doc !== "object" || doc.code !== 0 || !doc.result || typeof doc.result !== "object"
                || !Array.isArray(doc.result.list)) {
            log("page " + which + " is not a successful list")
            pending = false
            pendingPage = null
            return false
        }
        var list = doc.result.list
        pending = false
        pendingPage = null
        currentPage = which
        if (cursorPaging)
            nextPage = typeof doc.result.nextCursor === "string" ? doc.result.nextCursor : ""
        else
            nextPage = list.length === pageSize ? Number(which) + 1 : which
        delivered = true
        var seen = ({})
        var add = []
        for (var i = 0; i < list.length; ++i) {
            var entry = list[i]
            if (kind === "cloudslice" && (!entry || Number(entry.state) !== 1))
                continue
            var props = cardProperties(entry)
            if (!props)
                continue
            var id = text(props.baseId)
            if (seen[id] || itemMap[id] !== undefined)
                continue
            seen[id] = true
            add.push(props)
        }
        queue = queue.concat(add)
        queued = queue.length
        createSome()
        return true
    }

    function createCard(props) {
        if (!cardComponent)
            cardComponent = Qt.createComponent("qrc:/PlyvoUI/secondqml/BasicUseInfoItem.qml")
        if (cardComponent.status !== Component.Ready) {
            log("cards cannot be created: " + cardComponent.errorString())
            return
        }
        var card = cardComponent.createObject(grid, props)
        if (!card)
            return
        card.importCurrentItem.connect(page.sliceImport)
        card.importModel.connect(page.modelImport)
        card.sigShareModel.connect(page.shareWanted)
        card.sigGcodePrint.connect(page.printWanted)
        card.deleteCurrentItem.connect(page.deleteWanted)
        var map = itemMap
        map[text(props.baseId)] = card
        cardCount += 1
    }

    function createSome() {
        var started = Date.now()
        var rest = queue
        while (rest.length > 0 && Date.now() - started < 8)
            createCard(rest.shift())
        queued = rest.length
        if (rest.length > 0)
            creator.start()
        else
            Qt.callLater(page.checkBottom)
    }

    function removeCard(id) {
        var key = text(id)
        var card = itemMap[key]
        if (card === undefined)
            return false
        delete itemMap[key]
        card.destroy()
        cardCount -= 1
        return true
    }

    function endBusy() {
        for (var id in itemMap)
            itemMap[id].setAnimatedImageStatus(false)
    }

    Timer {
        id: creator
        interval: 0
        onTriggered: page.createSome()
    }

    width: 515
    height: 420
    vpolicy: ScrollBar.AsNeeded
    hpolicy: ScrollBar.AlwaysOff
    clip: true

    Connections {
        target: page.contentItem
        function onContentYChanged() { page.checkBottom() }
    }

    Column {
        spacing: 16

        Grid {
            id: grid
            objectName: "cardGrid"
            columns: 2
            spacing: 16
            // From the cards held: rows too few would stack the rest at the origin.
            rows: Math.max(1, Math.ceil(page.cardCount / 2))
            enabled: page.enabled
        }

        Row {
            objectName: "helpRow"
            visible: page.helpShown
            spacing: 6
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: page.modelKind ? qsTr("How to add my models?") : qsTr("How to add my slices?")
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.weight: Constants.labelFontWeight
                font.pixelSize: 12
            }
            Button {
                objectName: "helpTipButton"
                Accessible.name: page.modelKind ? qsTr("How to add my models?") : qsTr("How to add my slices?")
                width: 18
                height: 19
                padding: 0
                background: Item {}
                contentItem: Image {
                    source: "qrc:/UI/photo/user_info_right_tip_image.png"
                    fillMode: Image.PreserveAspectFit
                }
                onClicked: page.tutorialWanted(page.modelKind ? "mymodels" : "myslices")
            }
        }
    }
}
