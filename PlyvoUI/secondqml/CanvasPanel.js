// SPDX-License-Identifier: MIT
// List walks of the laser and plotter panels, on the panel given: restacking,
// the generate check, theme and window-resize handling. A walk asks the
// host's `control.selectObject(index)` for every row and finally selects the
// row that was current again; it never touches the panel's current index.
.pragma library

// fn(obj, index) for every object of the list; rows the host answers with
// null are skipped (and logged). Returns nothing.
function walk(panel, fn) {
    var control = panel.control
    if (!control || typeof control.selectObject !== "function")
        return
    var current = panel.currentIndex
    var count = panel.objectCount()
    for (var i = 0; i < count; ++i) {
        var obj = control.selectObject(i)
        if (!obj) {
            console.warn("canvas panel: no object at row", i, "- skipped")
            continue
        }
        if (fn(obj, i) === false)
            break
    }
    panel.selShape = control.selectObject(current)
}

function anyOutside(panel) {
    var found = false
    walk(panel, function(obj) {
        if (obj.hasError) {
            found = true
            return false
        }
    })
    return found
}

// Moves the selected object to the top (up true) or the bottom of the
// stacking order; the others keep their order.
function restack(panel, up) {
    var sel = panel.selShape
    if (!sel)
        return
    var z = sel.z
    var edge = z
    var others = []
    walk(panel, function(obj) {
        if (obj === sel)
            return
        others.push(obj)
        edge = up ? Math.max(edge, obj.z) : Math.min(edge, obj.z)
    })
    for (var i = 0; i < others.length; ++i) {
        if (up && others[i].z > z)
            others[i].z -= 1
        else if (!up && others[i].z < z)
            others[i].z += 1
    }
    sel.z = edge
}

// Text objects follow the theme's text colour; those marked outside the
// work area keep their warning colour.
function applyTheme(panel, textColor) {
    walk(panel, function(obj) {
        if (obj.dragType === "text" && obj.txt && !obj.hasError)
            obj.txt.color = textColor
    })
}

// The window changed size: the origin follows the middle of the window
// (under the 48 px title band) and every object keeps its exact offset from
// it, whether or not the host moves the objects with the origin itself.
function moveOrigin(panel, shapePart, horizontal) {
    var control = panel.control
    if (!control || control.origin === undefined)
        return
    var old = control.origin
    var oldX = old.x, oldY = old.y
    var x = oldX, y = oldY
    if (horizontal)
        x = panel.winWidth * 100 / 2 - control.width / 2
    else
        y = (panel.winHeight - 48) * 100 / 2 + control.height / 2
    if (!isFinite(x) || !isFinite(y) || (x === oldX && y === oldY))
        return
    var placed = []
    walk(panel, function(obj) {
        placed.push({ obj: obj, dx: obj.x - oldX, dy: oldY - obj.y })
    })
    control.origin = Qt.point(x, y)
    for (var i = 0; i < placed.length; ++i) {
        var p = placed[i]
        if (p.obj.x !== x + p.dx)
            p.obj.x = x + p.dx
        if (p.obj.y !== y - p.dy)
            p.obj.y = y - p.dy
    }
}
