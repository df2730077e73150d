// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtTest 1.15
import "qrc:/PlyvoUI/qml/ControlStyle.js" as ControlStyle

TestCase {
    name: "ControlStyle"

    function test_backgroundColor_data() {
        return [
            { tag: "normal", selected: false, hovered: false, expect: "n" },
            { tag: "hovered", selected: false, hovered: true, expect: "h" },
            { tag: "selected", selected: true, hovered: false, expect: "s" },
            { tag: "selected wins over hovered", selected: true, hovered: true, expect: "s" }
        ]
    }
    function test_backgroundColor(data) {
        compare(ControlStyle.backgroundColor(data.selected, data.hovered, "n", "h", "s"), data.expect)
    }

    function test_statePicture_data() {
        return [
            { tag: "normal", enabled: true, pressed: false, hovered: false, expect: "n.png" },
            { tag: "hovered", enabled: true, pressed: false, hovered: true, expect: "h.png" },
            { tag: "pressed and hovered", enabled: true, pressed: true, hovered: true, expect: "p.png" },
            { tag: "disabled and pressed", enabled: false, pressed: true, hovered: true, expect: "d.png" }
        ]
    }
    function test_statePicture(data) {
        compare(ControlStyle.statePicture(data.enabled, data.pressed, data.hovered,
                                          "n.png", "h.png", "p.png", "d.png"), data.expect)
    }

    function test_emptyPicturesStayEmpty() {
        compare(ControlStyle.statePicture(false, false, false, "n.png", "h.png", "p.png", undefined), "")
        compare(ControlStyle.member("", "_d"), "")
        compare(ControlStyle.familyPicture(undefined, true, true, "_d", ""), "")
    }

    function test_familyPicture_data() {
        var b = "qrc:/UI/photo/print_move_axis_x+.png"
        return [
            { tag: "_d family hovered", base: "qrc:/UI/photo/closeBtn.png", hovered: true, pressed: false,
              hs: "_d", ps: "", expect: "qrc:/UI/photo/closeBtn_d.png" },
            { tag: "_d family pressed", base: "qrc:/UI/photo/closeBtn.png", hovered: false, pressed: true,
              hs: "_d", ps: "", expect: "qrc:/UI/photo/closeBtn_d.png" },
            { tag: "_h/_c family pressed", base: b, hovered: true, pressed: true, hs: "_h", ps: "_c",
              expect: "qrc:/UI/photo/print_move_axis_x+_c.png" },
            { tag: "_h/_c family hovered", base: b, hovered: true, pressed: false, hs: "_h", ps: "_c",
              expect: "qrc:/UI/photo/print_move_axis_x+_h.png" },
            { tag: "normal", base: b, hovered: false, pressed: false, hs: "_h", ps: "_c", expect: b }
        ]
    }
    function test_familyPicture(data) {
        compare(ControlStyle.familyPicture(data.base, data.hovered, data.pressed, data.hs, data.ps), data.expect)
    }

    function test_disabledOpacity() {
        compare(ControlStyle.disabledOpacity, 0.3)
        compare(ControlStyle.enabledOpacity(true), 1)
        compare(ControlStyle.enabledOpacity(false), 0.3)
    }
}
