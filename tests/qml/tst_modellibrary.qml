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

    Component { id: libraryComponent; ModelLibraryInfoDlg {} }
    Component { id: fileComponent; ModelLibraryDetailIem {} }
    Component { id: cardComponent; ModelLibraryItem {} }

    // Every signal of the dialog, in order, with its arguments.
    QtObject {
        id: recorder
        property var calls: []
        function add(name, args) {
            var list = calls.slice()
            list.push({ name: name, args: args })
            calls = list
        }
        function named(name) { return calls.filter(function (c) { return c.name === name }) }
        function clear() { calls = [] }
    }

    TestCase {
        id: tc
        name: "ModelLibrary"
        when: windowShown

        readonly property var signalNames: ["getPageModelLibraryList", "getSearchModelList", "getModelGroupInfo",
            "getModelGroupDetailInfo", "importModelLibraryItem", "importModelDetailItem", "downLoadModelGroup",
            "downModelToLocall", "collectModelStatus", "shareModelGroup"]

        function part(d, name) {
            var found = findChild(d.contentItem, name)
            verify(found, "no " + name)
            return found
        }

        function library() {
            recorder.clear()
            var d = createTemporaryObject(libraryComponent, root)
            signalNames.forEach(function (name) {
                d[name].connect(function () { recorder.add(name, Array.prototype.slice.call(arguments)) })
            })
            d.show()
            tryCompare(d, "visible", true)
            return d
        }

        function entry(id, extra) {
            var e = { id: id, groupName: "Group " + id, covers: [{ url: "" }],
                      userInfo: { nickName: "maker", avatar: "" }, modelCount: 2, createTime: 1700000000000 }
            for (var k in extra)
                e[k] = extra[k]
            return e
        }
        function ids(from, count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list.push(entry("g" + (from + i)))
            return list
        }
        function page(list, next) {
            var result = { list: list }
            if (next !== undefined)
                result.nextCursor = next
            return JSON.stringify({ code: 0, result: result })
        }
        function categories() {
            return JSON.stringify({ code: 0, result: { list: [{ id: 11, name: "Tools" }, { id: 12, name: "Toys" }] } })
        }
        function settle(d) {
            tryCompare(d, "pendingCards", 0)
        }
        function bottom(d) {
            var f = d.categoryFlick
            f.contentY = Math.max(0, f.contentHeight - f.height)
        }

        function test_categoriesAskRecommendOnce() {
            var d = library()
            d.setModelTypeListBtn(categories())
            compare(recorder.calls.length, 1)
            compare(recorder.calls[0].name, "getPageModelLibraryList")
            compare(recorder.calls[0].args, ["recommendmodellist", 1, 16])
            compare(d.categoryKeys, ["recommendmodellist", "11", "12"])
            verify(d.buttonMap["recommendmodellist"].btnSelected)
            // A second list rebuilds the buttons and asks nothing.
            d.setModelTypeListBtn(categories())
            compare(recorder.calls.length, 1)
            tryCompare(part(d, "categoryColumn").children, "length", 3)
        }

        function test_badDocumentsChangeNothing_data() {
            return [
                { tag: "not JSON", text: "<html>502</html>" },
                { tag: "code not 0", text: JSON.stringify({ code: 3, result: { list: [entry("x")] } }) },
                { tag: "no list", text: JSON.stringify({ code: 0, result: {} }) },
                { tag: "no result", text: JSON.stringify({ code: 0 }) },
                { tag: "list not an array", text: JSON.stringify({ code: 0, result: { list: "g1" } }) }
            ]
        }
        function test_badDocumentsChangeNothing(data) {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page(ids(0, 3), "c2"), "c1")
            settle(d)
            ignoreWarning(/model library: .* refused/)
            d.setModelTypeListBtn(data.text)
            ignoreWarning(/model library: .* refused/)
            d.setModelLibraryList(data.text, "c9")
            ignoreWarning(/model library: .* refused/)
            d.setModelSearchList(data.text, 1)
            compare(Object.keys(d.buttonMap).length, 3)
            compare(d.modelGroupArray.length, 3)
            compare(d.currentModelLibraryPage, "c1")
            compare(d.nextModelLibraryPage, "c2")
        }

        function test_entriesLackingFields() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page([{ id: "a", covers: [], userInfo: null },
                                        { groupName: "no id" }, null,
                                        { id: "b", covers: [null], modelCount: "x" }]), "1")
            settle(d)
            compare(d.modelGroupArray, ["a", "b"])
            var a = d.modelGroupMap["a"]
            compare(a.btnNameText, "")
            compare(a.btnModelImage, "")
            compare(a.btnAuthorText, "")
            compare(d.modelGroupMap["b"].modelCount, 0)
            verify(!a.hasPictures, "no cover address, no pictures")
            // No nextCursor: no next page.
            d.setModelLibraryList(page(ids(0, 1)), "2")
            settle(d)
            compare(d.nextModelLibraryPage, "")
        }

        function test_recommendSkipsNullModels() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelRecommendLibraryList(JSON.stringify({ code: 0, result: { nextCursor: "16",
                list: [{ model: entry("r1") }, { model: null }, {}, { model: entry("r2") }] } }), 0)
            settle(d)
            compare(d.modelGroupArray, ["r1", "r2"])
        }

        function test_categoryChangeResetsBothPositions() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page(ids(0, 16), "c2"), "c1")
            settle(d)
            recorder.clear()
            mouseClick(d.buttonMap["12"])
            compare(recorder.calls.length, 1)
            compare(recorder.calls[0].args, ["12", "", 16])
            compare(d.currentModelLibraryPage, "")
            compare(d.nextModelLibraryPage, "")
            compare(d.modelGroupArray.length, 0)
            verify(d.buttonMap["12"].btnSelected)
            verify(!d.buttonMap["recommendmodellist"].btnSelected)
            // Nothing asked for the old cursor before the new page arrives.
            d.categoryBottom()
            mouseClick(d.buttonMap["12"])
            compare(recorder.calls.length, 1)
        }

        function test_repeatedBottomAsksOnce() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page(ids(0, 16), "c2"), "c1")
            settle(d)
            recorder.clear()
            bottom(d)
            d.categoryBottom()
            d.categoryBottom()
            var asked = recorder.named("getPageModelLibraryList")
            compare(asked.length, 1)
            compare(asked[0].args, ["recommendmodellist", "c2", 16])
            // A page lost on the way is asked again later.
            d.pageRetryInterval = 0
            d.categoryBottom()
            compare(recorder.named("getPageModelLibraryList").length, 2)
        }

        function test_repeatedIdsKeepOneCard() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page(ids(0, 16), "c2"), "c1")
            settle(d)
            d.setModelLibraryList(page(ids(10, 16), "c3"), "c2")
            settle(d)
            compare(d.modelGroupArray.length, 26)
            compare(part(d, "categoryGrid").children.length, 26)
            // A refill destroys every card.
            mouseClick(d.buttonMap["11"])
            tryCompare(part(d, "categoryGrid").children, "length", 0)
        }

        function test_shortPageAsksForTheNextAtOnce() {
            var d = library()
            d.setModelTypeListBtn(categories())
            recorder.clear()
            d.setModelLibraryList(page(ids(0, 4), "c2"), "c1")
            settle(d)
            var asked = recorder.named("getPageModelLibraryList")
            compare(asked.length, 1)
            compare(asked[0].args, ["recommendmodellist", "c2", 16])
            // The last page ends it.
            d.setModelLibraryList(page(ids(4, 4), ""), "c2")
            settle(d)
            compare(recorder.named("getPageModelLibraryList").length, 1)
        }

        function test_searchPages_data() {
            return [{ tag: "15 entries end it", count: 15, more: false },
                    { tag: "16 entries allow the next", count: 16, more: true }]
        }
        function test_searchPages(data) {
            var d = library()
            d.setModelTypeListBtn(categories())
            recorder.clear()
            part(d, "searchField").text = "gear"
            mouseClick(part(d, "searchButton"))
            compare(recorder.named("getSearchModelList").length, 1)
            compare(recorder.named("getSearchModelList")[0].args, ["gear", 1, 16])
            verify(d.searchShown)
            d.setModelSearchList(page(ids(0, data.count)), 1)
            settle(d)
            compare(d.modelGroupSearchArray.length, data.count)
            d.searchBottom()
            d.searchBottom()
            var asked = recorder.named("getSearchModelList")
            compare(asked.length, data.more ? 2 : 1)
            if (data.more)
                compare(asked[1].args, ["gear", 2, 16])
        }

        function test_sameKeywordOnce() {
            var d = library()
            part(d, "searchField").text = "gear"
            d.search()
            d.search()
            compare(recorder.named("getSearchModelList").length, 1)
            // Another keyword starts again at page 1 with no old position.
            d.setModelSearchList(page(ids(0, 16)), 1)
            settle(d)
            part(d, "searchField").text = "clip"
            d.search()
            compare(d.currentModelSearchPage, 1)
            compare(d.nextModelSearchPage, 1)
            compare(d.modelGroupSearchArray.length, 0)
            compare(recorder.named("getSearchModelList")[1].args, ["clip", 1, 16])
            // Back to the categories.
            mouseClick(part(d, "searchBackButton"))
            verify(!d.searchShown)
            compare(part(d, "searchField").text, "")
        }

        function test_bigPageDoesNotFreeze() {
            var d = library()
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page(ids(0, 2000), "c2"), "c1")
            verify(d.pendingCards > 0, "built over several turns")
            tryCompare(d, "pendingCards", 0, 30000)
            compare(d.modelGroupArray.length, 2000)
            // Only the cards near the view keep pictures.
            var withPictures = 0
            for (var i = 0; i < 2000; ++i)
                if (d.modelGroupMap[d.modelGroupArray[i]].hasPictures)
                    ++withPictures
            verify(withPictures === 0, "covers are empty in this page")
        }

        function test_picturesNearTheView() {
            var d = library()
            d.setModelTypeListBtn(categories())
            var list = []
            for (var i = 0; i < 64; ++i)
                list.push(entry("p" + i, { covers: [{ url: "qrc:/UI/photo/CloudLogo.png" }] }))
            d.setModelLibraryList(page(list, "c2"), "c1")
            settle(d)
            verify(d.modelGroupMap["p0"].hasPictures)
            verify(!d.modelGroupMap["p63"].hasPictures)
            bottom(d)
            verify(!d.modelGroupMap["p0"].hasPictures)
            verify(d.modelGroupMap["p63"].hasPictures)
        }

        function test_plainNames() {
            var d = library()
            var html = "<img src=\"http://127.0.0.1:9/leak.png\">x"
            d.setModelTypeListBtn(JSON.stringify({ code: 0, result: { list: [{ id: 5, name: html }] } }))
            compare(d.buttonMap["5"].btnText.textFormat, Text.PlainText)
            d.setModelLibraryList(page([entry("h", { groupName: html, userInfo: { nickName: html } })]), "1")
            settle(d)
            var card = d.modelGroupMap["h"]
            compare(findChild(card, "groupName").textFormat, Text.PlainText)
            compare(findChild(card, "authorName").textFormat, Text.PlainText)
            compare(findChild(card, "groupName").text, html)
            mouseClick(findChild(card, "cardMouse"))
            compare(part(d, "detailName").textFormat, Text.PlainText)
            compare(part(d, "detailAuthor").textFormat, Text.PlainText)
            d.setModelDetailInfo(JSON.stringify({ code: 0, result: { list: [{ id: "f", fileName: html, fileSize: 1 }] } }))
            var name = findChild(d.modelMap["f"], "fileNameButton")
            compare(name.btnText.textFormat, Text.PlainText)
            compare(name.btnText.text, html)
        }

        function openedGroup(d, count, pictures) {
            d.setModelTypeListBtn(categories())
            d.setModelLibraryList(page([entry("grp", { modelCount: count, createTime: new Date(2024, 2, 5, 9, 7).getTime() })]), "1")
            settle(d)
            recorder.clear()
            mouseClick(findChild(d.modelGroupMap["grp"], "cardMouse"))
            var files = []
            for (var i = 1; i <= pictures; ++i)
                files.push({ id: "f" + i, coverUrl: "image://qrcodeImgProvider/" + i, fileName: "part" + i + ".stl", fileSize: i * 1000 })
            d.setModelDetailInfo(JSON.stringify({ code: 0, result: { list: files } }))
        }
        function shownThumbnails(d) {
            var shown = []
            var row = part(d, "thumbnailRow")
            for (var i = 0; i < row.children.length; ++i)
                if (row.children[i].visible)
                    shown.push(row.children[i].keystr)
            return shown
        }

        function test_openGroup() {
            var d = library()
            openedGroup(d, 2, 2)
            verify(d.detailShown)
            compare(recorder.calls[0].name, "getModelGroupInfo")
            compare(recorder.calls[0].args, ["grp"])
            compare(recorder.calls[1].name, "getModelGroupDetailInfo")
            compare(recorder.calls[1].args, ["grp", 2])
            compare(part(d, "detailTime").text, "Uploaded 03-05 09:07")
            compare(String(part(d, "detailMainImage").source).toLowerCase(), "image://qrcodeimgprovider/1")
            mouseClick(part(d, "detailBackButton"))
            verify(!d.detailShown)
        }

        function test_thumbnailStrip_data() {
            return [
                { tag: "8, at 6", count: 8, pictures: 8, at: 6, shown: [3, 4, 5, 6, 7] },
                { tag: "8, at 8", count: 8, pictures: 8, at: 8, shown: [4, 5, 6, 7, 8] },
                { tag: "8, at 2", count: 8, pictures: 8, at: 2, shown: [1, 2, 3, 4, 5] },
                { tag: "3 of 8 delivered", count: 8, pictures: 3, at: 3, shown: [1, 2, 3] }
            ]
        }
        function test_thumbnailStrip(data) {
            var d = library()
            openedGroup(d, data.count, data.pictures)
            for (var i = 1; i < data.at; ++i)
                mouseClick(part(d, "nextPictureButton"))
            compare(d.curModelDetailImage, data.at)
            compare(shownThumbnails(d), data.shown)
            compare(part(d, "nextPictureButton").enabled, data.at < data.pictures)
            // The arrow does not walk past the last picture.
            d.showPicture(data.at + 1)
            compare(d.curModelDetailImage, Math.min(data.at + 1, data.pictures))
            compare(d.modelMap["f" + d.curModelDetailImage].btnIsSelected, true)
        }

        function test_groupInfoOnlyForTheGroupShown() {
            var d = library()
            openedGroup(d, 2, 2)
            d.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "other", license: "CC0", isCollection: true } } }),
                                "https://share.invalid/")
            compare(d.shareLink, "")
            verify(!d.collected)
            verify(!part(d, "licenseImage").visible)
            d.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "grp", license: "CC BY-ND", isCollection: true } } }),
                                "https://share.invalid/")
            compare(d.shareLink, "  https://share.invalid/grp")
            verify(d.collected)
            compare(String(part(d, "licenseImage").source), "qrc:/UI/photo/license_by_nd.png")
            // The collect button sends the state before the press.
            mouseClick(part(d, "collectButton"))
            compare(recorder.named("collectModelStatus")[0].args, ["grp", true])
            d.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "other", isCollection: false } } }), "x/")
            d.showShare()
            tryCompare(d.sharePopup, "visible", true)
            mouseClick(findChild(d.sharePopup.contentItem, "copyLinkButton"))
            compare(recorder.named("shareModelGroup")[0].args, ["grp"])
            verify(!d.sharePopup.visible)
            d.setModelGroupInfo(JSON.stringify({ code: 0, result: { groupItem: { id: "grp", license: "CC BY 5.0" } } }), "x/")
            verify(!part(d, "licenseImage").visible)
        }

        function test_fileSizes_data() {
            return [
                { tag: "1024", size: 1024, text: "1024B" },
                { tag: "1025", size: 1025, text: "2KB" },
                { tag: "1 MiB + 1", size: 1024 * 1024 + 1, text: "2MB" },
                { tag: "3 GiB + 1", size: 3 * 1024 * 1024 * 1024 + 1, text: "4GB" },
                { tag: "0", size: 0, text: "0B" }
            ]
        }
        function test_fileSizes(data) {
            var row = createTemporaryObject(fileComponent, root, { modeSize: data.size })
            compare(row.sizeText, data.text)
        }

        function test_importDownloadAndBusy() {
            var d = library()
            openedGroup(d, 2, 2)
            mouseClick(part(d, "importModelButton"))
            compare(recorder.named("importModelLibraryItem")[0].args, ["grp", 2])
            mouseClick(part(d, "downloadModelButton"))
            compare(recorder.named("downLoadModelGroup")[0].args, ["downloadModelGroup"])
            d.downloadType = "downloadModelGroup"
            d.folderChosen("file:///tmp/my%20models")
            compare(recorder.named("downModelToLocall")[0].args, ["grp", 2, "", "/tmp/my models"])
            var row = d.modelMap["f1"]
            waitForRendering(d.contentItem)
            mouseClick(findChild(row, "fileImportButton"))
            compare(recorder.named("importModelDetailItem")[0].args, ["f1", "part1.stl", "import"])
            d.startDownloadDetailModel()
            verify(row.busy)
            verify(d.modelGroupMap["grp"].busy)
            verify(!part(d, "importModelButton").enabled)
            verify(!part(d, "downloadModelButton").enabled)
            verify(!part(d, "searchField").enabled)
            d.modelLibraryDownLoadSuccess()
            verify(!d.visible)
            verify(!row.busy)
            verify(!d.modelGroupMap["grp"].busy)
            verify(part(d, "importModelButton").enabled)
            d.show()
            d.startDownLoadModel("downimport")
            verify(part(d, "importBusy").visible)
            verify(!part(d, "downloadModelButton").enabled)
            d.modelLibraryDownLoadSuccess()
        }

        function test_justShowRecommendModel() {
            var d = library()
            d.setModelTypeListBtn(categories())
            mouseClick(d.buttonMap["11"])
            part(d, "searchField").text = "gear"
            d.search()
            recorder.clear()
            d.justShowRecommendModel()
            verify(!d.searchShown)
            compare(part(d, "searchField").text, "")
            compare(d.currentBtnType, "recommendmodellist")
            compare(recorder.named("getPageModelLibraryList")[0].args, ["recommendmodellist", "", 16])
            d.justShowRecommendModel()
            compare(recorder.named("getPageModelLibraryList").length, 1)
        }

        function test_cardSignals() {
            var card = createTemporaryObject(cardComponent, root, { modelGroupId: "g", modelCount: 3, btnNameText: "n",
                                                                     btnAuthorText: "a", btnAvtarImage: "av", modelTime: 5 })
            var clicked = [], down = []
            card.sigButtonClicked.connect(function () { clicked.push(Array.prototype.slice.call(arguments)) })
            card.sigButtonDownClicked.connect(function () { down.push(Array.prototype.slice.call(arguments)) })
            mouseClick(findChild(card, "cardMouse"))
            compare(clicked, [["g", "n", 3, "a", "av", 5]])
            mouseClick(findChild(card, "cardDownloadButton"))
            compare(down, [["g", 3]])
            card.setAnimatedImageStatus(true)
            verify(!findChild(card, "cardDownloadButton").visible)
            verify(findChild(card, "cardBusy").visible)
        }
    }
}
