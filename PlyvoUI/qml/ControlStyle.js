// SPDX-License-Identifier: MIT
// State rules shared by the themed controls: which colour or picture a
// control shows for its enabled / pressed / hovered / selected state.
// Controls pass their Constants roles in, so bindings keep following a
// theme switch.
//
//   import "qrc:/PlyvoUI/qml/ControlStyle.js" as ControlStyle   (any file)
//   import "ControlStyle.js" as ControlStyle                    (qml/)
//   import "../qml/ControlStyle.js" as ControlStyle             (secondqml/)
.pragma library

// Opacity of a disabled control's background (and of pictures that dim).
var disabledOpacity = 0.3

// 1 while enabled, disabledOpacity while disabled.
function enabledOpacity(enabled) {
    return enabled ? 1.0 : disabledOpacity
}

// The fill of a button: selected wins over hovered, hovered over normal.
function backgroundColor(selected, hovered, normalColor, hoveredColor, selectedColor) {
    if (selected)
        return selectedColor
    return hovered ? hoveredColor : normalColor
}

// A value that only follows the hover state (borders, text colours).
function hoverColor(hovered, normalColor, hoveredColor) {
    return hovered ? hoveredColor : normalColor
}

// Text colour: the normal colour while enabled, the disabled one otherwise.
function textColor(enabled, normalColor, disabledColor) {
    return enabled ? normalColor : disabledColor
}

// The picture of a four-state picture button: disabled first, then pressed
// (or selected), then hovered, then normal. Empty strings stay empty.
function statePicture(enabled, pressed, hovered, normal, hoveredPicture, pressedPicture, disabledPicture) {
    if (!enabled)
        return disabledPicture || ""
    if (pressed)
        return pressedPicture || ""
    if (hovered)
        return hoveredPicture || ""
    return normal || ""
}

// The member of a picture family: "qrc:/UI/photo/closeBtn.png" with "_d"
// gives "qrc:/UI/photo/closeBtn_d.png". An empty base or suffix returns the
// base as it is.
function member(base, suffix) {
    var url = base ? String(base) : ""
    if (url === "" || !suffix)
        return url
    var dot = url.lastIndexOf(".")
    var slash = url.lastIndexOf("/")
    if (dot <= slash)
        return url + suffix
    return url.substring(0, dot) + suffix + url.substring(dot)
}

// The picture of a family for a state. Families name their states
// differently (see the image naming rules): "_d" for hovered-or-pressed,
// "_h" / "_c" for hovered / pressed, "_s" for pressed-or-selected. Pass the
// suffixes the family has ("" for a state it has no member of).
function familyPicture(base, hovered, pressed, hoveredSuffix, pressedSuffix) {
    if (pressed && pressedSuffix)
        return member(base, pressedSuffix)
    if ((hovered || pressed) && hoveredSuffix)
        return member(base, hoveredSuffix)
    return base ? String(base) : ""
}

// --- Keyboard focus and assistive technology ---

// True while a control holds the active focus that came from the keyboard
// (Tab, Shift+Tab, a shortcut): only then its focus frame shows, never after
// a click.
function keyboardFocus(activeFocus, reason) {
    return !!activeFocus && (reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason
                             || reason === Qt.ShortcutFocusReason)
}

function plainText(value) {
    return value === undefined || value === null ? "" : String(value).trim()
}

// The name screen readers speak for a control: the one its owner gives,
// else its caption, else its tool tip, else its placeholder text. A form
// label's closing colon is not read.
function accessibleName(ownerName, caption, tip, placeholder) {
    var names = [ownerName, caption, tip, placeholder]
    for (var i = 0; i < names.length; ++i) {
        var name = plainText(names[i]).replace(/\s*[:\uFF1A]$/, "")
        if (name !== "")
            return name
    }
    return ""
}

// The description of a control: its tool tip, unless that is its name
// already.
function accessibleDescription(name, tip) {
    var text = plainText(tip)
    return text === plainText(name) ? "" : text
}

// The text of the label that stands just before a form control among its
// siblings (a row "Label: [field]", a two-column grid of labels and fields),
// or "" when the item before it is no label.
function labelBefore(item) {
    var label = labelItemBefore(item)
    return label ? label.text : ""
}

// The text item just before item among its siblings, or null. Read once when
// the control is made: a binding on the parent's children would run again
// for every row an editor adds.
function labelItemBefore(item) {
    var parent = item ? item.parent : null
    if (!parent)
        return null
    var siblings = parent.children
    var index = -1
    for (var i = 0; i < siblings.length; ++i) {
        if (siblings[i] === item) {
            index = i
            break
        }
    }
    for (var j = index - 1; j >= 0; --j) {
        var s = siblings[j]
        // Repeaters and other helpers without a size are skipped.
        if (s.width <= 0 || s.height <= 0)
            continue
        if (s.activeFocusOnTab || s.textFormat === undefined || typeof s.text !== "string")
            return null
        return s
    }
    return null
}

// True when item is container or lies inside it.
function isInside(item, container) {
    for (var p = item; p; p = p.parent) {
        if (p === container)
            return true
    }
    return false
}

// The first control of a dialog window's content in Tab order, passing over
// the ones inside `skipped` (its title bar: its buttons come last to the
// keyboard user); null when there is none.
function firstControl(window, skipped) {
    var root = window.contentItem
    var start = root.nextItemInFocusChain(true)
    var item = start
    while (item && isInside(item, skipped)) {
        item = item.nextItemInFocusChain(true)
        if (item === start)
            return null
    }
    return item && item !== root ? item : null
}

// True when one of the window's controls outside `skipped` holds the focus
// already (an owner's choice, or a click), also while the window has not
// been activated yet.
function hasFocusedControl(window, skipped) {
    var focused = window.activeFocusItem
    if (focused && focused !== window.contentItem)
        return !isInside(focused, skipped)
    var root = window.contentItem
    var item = root.nextItemInFocusChain(true)
    for (var guard = 0; item && item !== root && guard < 1000; ++guard) {
        if (item.focus && !isInside(item, skipped))
            return true
        var next = item.nextItemInFocusChain(true)
        if (next === item || next === root.nextItemInFocusChain(true))
            break
        item = next
    }
    return false
}

// Puts the keyboard focus on a dialog's first control as it opens, unless
// one of its controls has it already.
function focusFirstControl(window, skipped) {
    if (!window.visible || hasFocusedControl(window, skipped))
        return
    var first = firstControl(window, skipped)
    if (first)
        first.forceActiveFocus(Qt.ActiveWindowFocusReason)
}

// A dialog that closes takes the focus off its controls, so it opens at its
// first control next time.
function dropFocus(window) {
    var focused = window.activeFocusItem
    if (focused && focused !== window.contentItem)
        focused.focus = false
}
