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
