// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml"
import "qrc:/PlyvoUI/secondqml"

Item {
    id: root
    width: 600
    height: 500

    readonly property string pic: "qrc:/UI/photo/closeBtn.png"
    readonly property string picHovered: "qrc:/UI/photo/closeBtn_d.png"
    readonly property string base: "qrc:/UI/photo/print_move_axis_x+"

    Component {
        id: skinImage
        CusSkinButton_Image {
            x: 100; y: 100
            btnImgNormal: root.base + ".png"; btnImgHovered: root.base + "_h.png"; btnImgPressed: root.base + "_c.png"; btnImgDisbaled: root.base + "2.png"
        }
    }
    Component { id: tipButton; ImageButton_ToolTip { x: 100; y: 100; btnImgNormal: root.pic } }
    Component { id: thumbnail; BasicImageButton { x: 100; y: 100; btnImgUrl: root.pic } }
    Component {
        id: enableButton
        EnableButton { x: 100; y: 100; width: 48; height: 49
                       enabledIconSource: root.pic; pressedIconSource: root.picHovered }
    }
    Component { id: skinButton; CusSkinButton { x: 100; y: 50 } }
    Component { id: titleBarBtn; TitleBarBtn { x: 100; y: 100; normalIconSource: root.pic } }

    SignalSpy { id: spy }

    TestCase {
        name: "ImageButtons"
        when: windowShown

        function init() {
            mouseMove(root, root.width - 1, root.height - 1)
            spy.clear()
        }

        function test_statePicture_data() {
            return [
                { tag: "normal", enabled: true, selected: false, hover: false, press: false, expect: ".png" },
                { tag: "hovered", enabled: true, selected: false, hover: true, press: false, expect: "_h.png" },
                { tag: "pressed", enabled: true, selected: false, hover: true, press: true, expect: "_c.png" },
                { tag: "selected", enabled: true, selected: true, hover: false, press: false, expect: "_c.png" },
                { tag: "selected and hovered", enabled: true, selected: true, hover: true, press: false, expect: "_c.png" },
                { tag: "disabled and selected", enabled: false, selected: true, hover: false, press: false, expect: "2.png" }
            ]
        }
        function test_statePicture(data) {
            var b = createTemporaryObject(skinImage, root, { enabled: data.enabled, selected: data.selected })
            if (data.hover) {
                mouseMove(b, 5, 5)
                tryCompare(b, "hovered", true)
            }
            if (data.press)
                mousePress(b, 5, 5)
            compare(b.btnImgUrl, root.base + data.expect)
            compare(String(b.contentItem.source), root.base + data.expect)
            if (data.press)
                mouseRelease(b, 5, 5)
        }

        function test_skinImageToolTip() {
            var b = createTemporaryObject(skinImage, root, { tipText: "Close" })
            compare(b.tipDelay, 500)
            mouseMove(b, 5, 5)
            tryCompare(b.tipItem, "opened", true)
            b.tipText = ""
            tryCompare(b.tipItem, "opened", false)
        }

        function test_autoShowToolTip() {
            var b = createTemporaryObject(tipButton, root, { tipText: "Signed in" })
            compare(b.tipItem.opened, false)
            b.autoShowToolTip(1500)
            compare(b.tipAutoShow, true)
            tryCompare(b.tipItem, "opened", true)
            verify(!b.hovered)
            tryCompare(b, "tipAutoShow", false, 2500)
            tryCompare(b.tipItem, "opened", false)
        }

        function test_circularPicture() {
            var b = createTemporaryObject(tipButton, root, { isCircularShow: true })
            tryVerify(function() { return b.contentItem.item && b.contentItem.item.img_src === root.pic })
            b.isCircularShow = false
            tryVerify(function() { return b.contentItem.item && String(b.contentItem.item.source) === root.pic })
        }

        function test_thumbnail_data() {
            return [
                { tag: "idle", hover: false, select: false, frame: "#dbdbdb", fill: "#dbdbdb", opacity: 0.3 },
                { tag: "hovered", hover: true, select: false, frame: "#1e9be2", fill: "#e9e9e9", opacity: 1 },
                { tag: "selected", hover: false, select: true, frame: "#1e9be2", fill: "#e9e9e9", opacity: 1 }
            ]
        }
        function test_thumbnail(data) {
            var b = createTemporaryObject(thumbnail, root, { btnSelect: data.select, keystr: 7, id: "m-1" })
            var button = b.children[0]
            if (data.hover) {
                mouseMove(b, 30, 30)
                tryCompare(button, "hovered", true)
            }
            compare(String(button.background.border.color), data.frame)
            compare(button.background.border.width, 2)
            compare(String(button.contentItem.color), data.fill)
            compare(button.contentItem.x, 2)
            compare(button.contentItem.children[0].opacity, data.opacity)
            spy.target = b; spy.signalName = "sigBtnClicked"
            mouseClick(b)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], 7)
            compare(b.id, "m-1")
        }

        function test_enableButton() {
            var b = createTemporaryObject(enableButton, root)
            spy.target = b; spy.signalName = "enabledButtonClicked"
            mouseClick(b, 20, 20, Qt.RightButton)
            compare(spy.count, 0)
            mouseClick(b, 20, 20)
            compare(spy.count, 1)
        }

        function test_enableButtonPicture_data() {
            return [
                { tag: "normal", enabled: true, selected: false, hover: false, expect: root.pic },
                { tag: "hovered", enabled: true, selected: false, hover: true, expect: root.picHovered },
                { tag: "selected", enabled: true, selected: true, hover: false, expect: root.picHovered },
                { tag: "disabled and selected", enabled: false, selected: true, hover: false, expect: root.pic }
            ]
        }
        function test_enableButtonPicture(data) {
            var b = createTemporaryObject(enableButton, root, { enabled: data.enabled, bottonSelected: data.selected,
                                                                 selectedBgColor: "red", hoveredBgColor: "blue" })
            var button = b.children[0]
            if (data.hover) {
                mouseMove(b, 20, 20)
                tryCompare(b, "hovered", true)
            }
            compare(String(button.contentItem.children[0].source), data.expect)
            compare(button.height, 48)
            compare(button.background.opacity, data.enabled ? 1 : 0.3)
            if (data.selected)
                compare(button.background.color, "#ff0000")
        }

        function test_titleBarButton() {
            var b = createTemporaryObject(titleBarBtn, root)
            compare(b.background.color, "#00000000")
            compare(b.background.border.width, 0)
            mouseMove(b, 10, 10)
            tryCompare(b, "hovered", true)
            compare(b.background.color, Constants.tittleBarBtnColor)
            compare(String(b.background.border.color), "#4d4d4d")
            compare(b.background.border.width, 1)
        }

        function test_themePicker_data() {
            return [ { tag: "current theme's cell", other: false }, { tag: "the other theme's cell", other: true } ]
        }
        function test_themePicker(data) {
            var start = Constants.currentTheme
            var b = createTemporaryObject(skinButton, root)
            var picture = function() { return String(b.contentItem.source) }
            compare(picture(), "qrc:/UI/images/skin_gray.png")
            mouseMove(b, 5, 5)
            tryCompare(b, "hovered", true)
            compare(picture(), "qrc:/UI/images/skin_white.png")
            mouseClick(b)
            var popup = b.skinPopup
            tryCompare(popup, "popupVisible", true)
            var grid = popup.contentItem.children[0]
            tryVerify(function() { return grid.children.length >= 2 })
            // the marker sits on the current theme's cell only
            compare(grid.children[start].children[3].visible, true)
            compare(grid.children[1 - start].children[3].visible, false)
            // 80 x 80 cells with 10-px margins fit the 270 x 100 pop-up
            var popupBox = grid.parent.parent
            for (var i = 0; i < 2; ++i) {
                var at = grid.children[i].mapToItem(popupBox, 0, 0)
                compare(at.y, 10)
                compare(at.x, 10 + 80 * i)
                verify(at.y + 80 <= popupBox.height)
            }
            var target = data.other ? 1 - start : start
            var cell = grid.children[target]
            compare(cell.children[0].color, Constants.themes.get(target).themeColor)
            mouseClick(cell, 40, 40)
            compare(Constants.currentTheme, target)
            tryCompare(popup, "popupVisible", false)
            Constants.currentTheme = start
        }
    }
}
