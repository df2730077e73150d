// SPDX-License-Identifier: MIT
// Rules of the support panels' grid and angle fields.
.pragma library
.import "RealValue.js" as RealValue

var maximumGrid = 20

function number(text) {
    return RealValue.parse(text, null)
}

// The text the grid field takes when the user enters or leaves it or
// finishes the edit, or null when it stays. A text that is no number counts
// as below the minimum.
function finished(text, minimum) {
    var v = number(text)
    if (isNaN(v) || v < minimum)
        return String(minimum)
    if (v > maximumGrid)
        return String(maximumGrid)
    return null
}

// The same while typing: an unfinished text (empty, a lone sign) stays.
function typing(text, minimum) {
    var v = number(text)
    if (isNaN(v))
        return null
    if (v < 0)
        return String(minimum)
    if (v > maximumGrid)
        return String(maximumGrid)
    return null
}

// Automatic generation needs a grid above 0 and an angle, both numbers.
function canGenerate(gridText, angleText) {
    var grid = number(gridText)
    return isFinite(grid) && grid > 0 && isFinite(number(angleText))
}

// The smallest grid side for a minimum support area; 0.1 when the area is
// missing, negative or not a number.
function minimumGrid(area) {
    var a = RealValue.toReal(area)
    if (!isFinite(a) || a < 0)
        return 0.1
    var side = Math.ceil(Math.sqrt(a))
    return side > 0 ? side : 0.1
}
