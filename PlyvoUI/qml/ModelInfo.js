// SPDX-License-Identifier: MIT
// Texts of the information panels.
.pragma library
.import "RealValue.js" as RealValue

function _set(v) {
    var n = RealValue.toReal(v)
    return isFinite(n) && n !== 0
}

// The bounding box as text: X, Y (and Z) at two decimals in the format, or
// empty unless every size is set and not 0.
function sizeText(isImage, format, formatImage, x, y, z) {
    if (isImage) {
        if (!_set(x) || !_set(y))
            return ""
        return String(formatImage).replace("{0}", RealValue.format(x, 2)).replace("{1}", RealValue.format(y, 2))
    }
    if (!_set(x) || !_set(y) || !_set(z))
        return ""
    return String(format).replace("{0}", RealValue.format(x, 2)).replace("{1}", RealValue.format(y, 2))
        .replace("{2}", RealValue.format(z, 2))
}

// Whether some error count reads as a number other than 0.
function hasErrors(counts) {
    for (var i = 0; i < counts.length; ++i) {
        if (_set(counts[i]))
            return true
    }
    return false
}
