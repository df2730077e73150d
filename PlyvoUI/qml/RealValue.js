// SPDX-License-Identifier: MIT
// Number rules of the real-value spin boxes (LeftToolSpinBox,
// PrintControlSpinBox, StyledSpinBox): reading a held value, rounding halves
// away from zero, formatting without grouping, scaling to the integer spin
// box underneath and reading typed text.
//
//   import "RealValue.js" as RealValue                    (qml/)
//   import "../qml/RealValue.js" as RealValue             (secondqml/)
.pragma library

// The number a held value stands for; NaN for anything that is not one
// (undefined, null, booleans, empty or non-numeric text, objects).
function toReal(v) {
    if (typeof v === "number")
        return v
    if (typeof v === "string") {
        var t = v.trim()
        return t === "" ? NaN : Number(t)
    }
    return NaN
}

function isReal(v) {
    return isFinite(toReal(v))
}

// x rounded to d decimals, halves away from zero. The rounding works on the
// shortest decimal text of x, so 1.005 gives 1.01 as a user expects, not the
// 1.00 its binary value would give.
function roundHalfAway(x, d) {
    x = toReal(x)
    if (!isFinite(x))
        return x
    d = Math.max(0, Math.floor(d || 0))
    var sign = x < 0 ? -1 : 1
    var a = Math.abs(x)
    var text = String(a)
    var r
    if (text.indexOf("e") < 0)
        r = Number(Math.round(Number(text + "e" + d)) + "e-" + d)
    else
        r = Math.round(a * Math.pow(10, d)) / Math.pow(10, d)
    return r === 0 ? 0 : sign * r
}

// x with exactly d decimals, a point as decimal separator and no grouping;
// "NaN" when x is not a number.
function format(x, d) {
    x = toReal(x)
    d = Math.max(0, Math.floor(d || 0))
    if (isNaN(x))
        return "NaN"
    if (!isFinite(x))
        return String(x)
    return roundHalfAway(x, d).toFixed(d)
}

// The whole number nearest to x × factor (halves away from zero). Products
// such as 0.29 × 100 that binary numbers cannot hold exactly land on the
// intended integer, so steps stay exact.
function toInt(x, factor) {
    var p = toReal(x) * factor
    if (!isFinite(p))
        return NaN
    var r = Math.round(Math.abs(p))
    return r === 0 ? 0 : (p < 0 ? -r : r)
}

function clamp(x, lo, hi) {
    var bottom = Math.min(lo, hi)
    var top = Math.max(lo, hi)
    return Math.min(Math.max(x, bottom), top)
}

// Typed text as a number, NaN if it does not read as one. A point or a comma
// is the decimal separator of the plain forms the fields' validators admit
// (sign, digits, one separator); anything else is read in the given locale.
function parse(text, locale) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    if (t === "")
        return NaN
    if (/^[+\-]?\s*(\d+([.,]\d*)?|[.,]\d+)$/.test(t)) {
        var n = Number(t.replace(/\s+/g, "").replace(",", "."))
        return isFinite(n) ? n : NaN
    }
    if (locale) {
        try {
            var v = Number.fromLocaleString(locale, t)
            return isFinite(v) ? v : NaN
        } catch (e) {
            return NaN
        }
    }
    return NaN
}
