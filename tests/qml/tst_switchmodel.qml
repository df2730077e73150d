// SPDX-License-Identifier: MIT
// The mode switch and the pop-up of recommended model groups.
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/secondqml" as Folder

Item {
    id: root
    width: 800
    height: 600

    Component { id: switchComponent; SwitchModel { x: 20 } }
    Component { id: popupComponent; ModelAlwaysShowPopupDlg {} }
    Component { id: tileComponent; Folder.ModelAlwaysShowItem { x: 500; y: 400 } }

    SignalSpy { id: spy }
    SignalSpy { id: spy2 }

    TestCase {
        name: "SwitchModel"
        when: windowShown

        property bool startFlag: true

        function initTestCase() { startFlag = Constants.bModelAlwaysShow }
        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
            spy2.clear()
        }
        function cleanup() { Constants.bModelAlwaysShow = startFlag }

        function find(node, name) {
            if (!node)
                return null
            if (node.objectName === name)
                return node
            var kids = node.children || []
            for (var i = 0; i < kids.length; ++i) {
                var hit = find(kids[i], name)
                if (hit)
                    return hit
            }
            if (node.contentItem && node.contentItem !== node) {
                var inContent = find(node.contentItem, name)
                if (inContent)
                    return inContent
            }
            return null
        }
        function logo(button) { return find(button.contentItem, "modeLogo") }

        // The switch ------------------------------------------------------------

        function test_widthsAndButtons_data() {
            return [
                { tag: "two modes", cnc: false, widths: [134, 134], plotter: false },
                { tag: "three modes", cnc: true, widths: [89, 89, 90], plotter: true }
            ]
        }
        function test_widthsAndButtons(data) {
            var s = createTemporaryObject(switchComponent, root, { hasCNC: data.cnc })
            compare(s.implicitWidth, 270)
            compare(s.implicitHeight, 45)
            compare(s.y, 10)
            compare(s.currentModel, "laser")
            var buttons = [find(s, "switchFdm"), find(s, "switchLaser"), find(s, "switchPlotter")]
            compare(buttons[2].visible, data.plotter)
            for (var i = 0; i < data.widths.length; ++i) {
                compare(buttons[i].width, data.widths[i])
                compare(buttons[i].height, 40)
            }
            var row = buttons[0].parent
            compare(row.x, 1)
            compare(row.y, 4)
        }

        function test_pressSwitchesMode_data() {
            return [
                { tag: "fdm", name: "switchFdm", mode: "fdm", signal: "fdmView", flag: true, start: "laser" },
                { tag: "laser", name: "switchLaser", mode: "laser", signal: "laserView", flag: false, start: "fdm" },
                { tag: "plotter", name: "switchPlotter", mode: "plotter", signal: "plotterView", flag: null, start: "fdm" }
            ]
        }
        function test_pressSwitchesMode(data) {
            var s = createTemporaryObject(switchComponent, root, { hasCNC: true, currentModel: data.start })
            Constants.bModelAlwaysShow = data.flag === null ? false : !data.flag
            var before = Constants.bModelAlwaysShow
            spy.target = s
            spy.signalName = data.signal
            var b = find(s, data.name)
            compare(b.enabled, true)
            mousePress(b)
            // acts on press, before the release
            compare(spy.count, 1)
            compare(s.currentModel, data.mode)
            compare(Constants.bModelAlwaysShow, data.flag === null ? before : data.flag)
            mouseRelease(b)
            compare(spy.count, 1)
            compare(b.enabled, false)
            verify(Qt.colorEqual(b.background.color, Constants.switchModeSelectedlBgColor))
        }

        function test_currentButtonDisabled() {
            var s = createTemporaryObject(switchComponent, root, { hasCNC: true })
            var laser = find(s, "switchLaser")
            var fdm = find(s, "switchFdm")
            compare(laser.enabled, false)
            compare(fdm.enabled, true)
            verify(Qt.colorEqual(fdm.background.color, Constants.switchModelBgColor))
            compare(String(logo(laser).source), String(Constants.switchModelLaserImg_H))
            compare(String(logo(fdm).source), String(Constants.switchModelFDMImg))
            spy.target = s
            spy.signalName = "laserView"
            mouseClick(laser)
            compare(spy.count, 0)
            compare(s.currentModel, "laser")
        }

        function test_changeToFdm() {
            var s = createTemporaryObject(switchComponent, root)
            Constants.bModelAlwaysShow = false
            spy.target = s
            spy.signalName = "fdmView"
            s.changeToFdm()
            compare(spy.count, 1)
            compare(s.currentModel, "fdm")
            compare(Constants.bModelAlwaysShow, true)
            compare(String(logo(find(s, "switchFdm")).source), String(Constants.switchModelFDMImg_H))
        }

        function test_languageAndLaserLogo_data() {
            return [
                { tag: "English", value: 0, lang: 0, w: 49, h: 13, image: "switchModelLaserImgEn" },
                { tag: "Chinese", value: 1, lang: 1, w: 32, h: 16, image: "switchModelLaserImg" },
                { tag: "other", value: 5, lang: 5, w: 32, h: 16, image: "switchModelLaserImg" }
            ]
        }
        function test_languageAndLaserLogo(data) {
            var s = createTemporaryObject(switchComponent, root, { currentModel: "fdm" })
            var l = logo(find(s, "switchLaser"))
            compare(l.width, 32)
            compare(l.height, 16)
            s.onChangeLanguage(data.value)
            compare(s.languageType, data.lang)
            compare(l.width, data.w)
            compare(l.height, data.h)
            compare(String(l.source), String(Constants[data.image]))
            // setting the language alone leaves the size
            s.languageType = data.value === 0 ? 1 : 0
            compare(l.width, data.w)
        }

        // The tiles -------------------------------------------------------------

        function entry(id, name) {
            return { model: { groupName: name || ("group " + id), covers: [{ url: "qrc:/UI/photo/model_always_show.png" }],
                              id: id, userInfo: { nickName: "maker " + id, avatar: "qrc:/UI/images/home.png" },
                              modelCount: 3, createTime: 1700000000 + id } }
        }
        function answer(list, code) {
            return JSON.stringify({ code: code === undefined ? 0 : code, result: { list: list } })
        }
        function tiles(p) {
            var out = []
            for (var i = 0; i < p.grid.children.length; ++i)
                out.push(p.grid.children[i])
            return out
        }
        function groupList(n) {
            var list = []
            for (var i = 1; i <= n; ++i)
                list.push(entry(i))
            return list
        }

        function test_tilesBuilt() {
            var p = createTemporaryObject(popupComponent, root)
            compare(p.visible, false)
            compare(p.width, 402)
            compare(p.height, 360)
            compare(p.modelGroupMap[0], 0)
            p.setAlwaysShowItemData(answer(groupList(8)))
            var t = tiles(p)
            compare(t.length, 9)
            compare(t[0].btnNameText, "group 1")
            compare(t[0].btnModelImage, "qrc:/UI/photo/model_always_show.png")
            compare(t[0].modelGroupId, 1)
            compare(t[0].btnAuthorText, "maker 1")
            compare(t[0].btnAvtarImage, "qrc:/UI/images/home.png")
            compare(t[0].modelCount, 3)
            compare(t[0].modelTime, "1700000001")
            compare(t[8].isTableShow, true)
            compare(t[8].modelGroupId, "-1")
            compare(p.modelGroupMap["-1"], t[8])
            compare(p.modelGroupMap[4], t[3])
            verify(!(0 in p.modelGroupMap))
        }

        function test_answersThatKeepTiles_data() {
            return [
                { tag: "code 1", text: JSON.stringify({ code: 1, result: { list: [] } }) },
                { tag: "not JSON", text: "<html>busy</html>", warn: "not JSON" },
                { tag: "no result", text: JSON.stringify({ code: 0 }), warn: "no result.list" },
                { tag: "list not an array", text: JSON.stringify({ code: 0, result: { list: { a: 1 } } }), warn: "no result.list" },
                { tag: "null", text: "null" }
            ]
        }
        function test_answersThatKeepTiles(data) {
            var p = createTemporaryObject(popupComponent, root)
            p.setAlwaysShowItemData(answer(groupList(2)))
            var before = tiles(p)
            compare(before.length, 3)
            if (data.warn)
                ignoreWarning(new RegExp(data.warn))
            p.setAlwaysShowItemData(data.text)
            compare(tiles(p), before)
            compare(p.modelGroupMap[1], before[0])
        }

        function test_entriesSkippedOrEmpty() {
            var p = createTemporaryObject(popupComponent, root)
            var bare = { model: { groupName: "bare", id: 9, modelCount: 1, createTime: "t" } }
            p.setAlwaysShowItemData(answer([{ model: null }, bare, entry(2)]))
            var t = tiles(p)
            compare(t.length, 3)
            compare(t[0].btnNameText, "bare")
            compare(t[0].btnModelImage, "")
            compare(t[0].btnAuthorText, "")
            compare(t[0].btnAvtarImage, "")
            compare(t[1].btnNameText, "group 2")
            p.setAlwaysShowItemData(answer([]))
            t = tiles(p)
            compare(t.length, 1)
            compare(t[0].isTableShow, true)
        }

        // Groups sharing an id (also "-1" and 0) leave no tile behind a refill.
        function test_sharedIdsLeaveNoOrphans() {
            var p = createTemporaryObject(popupComponent, root)
            p.setAlwaysShowItemData(answer([entry(5, "a"), entry(5, "b"), entry(0, "zero"), entry("-1", "minus")]))
            compare(tiles(p).length, 5)
            var made = tiles(p)
            p.setAlwaysShowItemData(answer([entry(7)]))
            compare(tiles(p).length, 2)
            // the old tiles go away
            tryVerify(function() {
                for (var i = 0; i < made.length; ++i)
                    if (made[i] && made[i].parent)
                        return false
                return true
            })
        }

        function test_tileClickForwarded() {
            var p = createTemporaryObject(popupComponent, root)
            p.setAlwaysShowItemData(answer(groupList(2)))
            p.show(100, 60)
            tryCompare(p, "opened", true)
            spy.target = p
            spy.signalName = "sigModelAlwaysShowItemClick"
            var t = tiles(p)
            // the grid places its tiles before the next frame
            tryVerify(function() { return t[1].x === 120 && t[2].x === 240 })
            mouseClick(t[1])
            compare(spy.count, 1)
            compare(Array.prototype.slice.call(spy.signalArguments[0]), [false, 2, "group 2", 3, "maker 2", "qrc:/UI/images/home.png", "1700000002"])
            mouseClick(t[2])
            compare(spy.count, 2)
            compare(spy.signalArguments[1][0], true)
            compare(spy.signalArguments[1][1], "-1")
            p.hide()
            tryCompare(p, "visible", false)
        }

        function test_closeButton() {
            var p = createTemporaryObject(popupComponent, root)
            p.show(100, 60)
            tryCompare(p, "opened", true)
            var close = find(p.contentItem, "modelsCloseButton")
            compare(close.width, 30)
            compare(close.height, 28)
            mouseMove(close, 15, 14)
            tryCompare(close, "hovered", true)
            verify(Qt.colorEqual(close.background.color, "red"))
            mouseClick(close)
            tryCompare(p, "visible", false)
        }

        function test_tileLook() {
            var t = createTemporaryObject(tileComponent, root, { btnModelImage: "qrc:/UI/photo/model_always_show.png" })
            compare(t.width, 110)
            compare(t.height, 90)
            compare(t.background.border.width, 1)
            verify(Qt.colorEqual(t.background.border.color, Constants.modelAlwaysItemBorderColor))
            mouseMove(t, 50, 40)
            tryCompare(t, "hovered", true)
            compare(t.background.border.width, 2)
            verify(Qt.colorEqual(t.background.border.color, "#1E9BE2"))
            var more = createTemporaryObject(tileComponent, root, { isTableShow: true, x: 300 })
            verify(Qt.colorEqual(more.background.color, Constants.modelAlwaysMoreBtnBgColor))
            spy.target = more
            spy.signalName = "sigButtonClicked"
            mouseClick(more)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], true)
        }
    }
}
