// SPDX-License-Identifier: MIT
// Reading the cloud's device documents for the printer control dialog: one
// guarded parser for every form, values normalised on entry, and the number
// and text rules of the dialog (elapsed time, progress, hundredths,
// position items). Document texts are never logged: the device list carries
// camera licences.
//
//   import "PrintControlDocs.js" as Docs
.pragma library

// The document as an object, or null (with one log line naming the feed and
// the reason) when it is not JSON or its envelope does not report success.
// envelope: "code" (code must be the number 0) or "Success" (exactly true).
function parse(text, envelope, feed) {
    var doc
    try {
        doc = JSON.parse(String(text))
    } catch (e) {
        console.warn("printer control: " + feed + ": not a JSON document")
        return null
    }
    if (doc === null || typeof doc !== "object" || Array.isArray(doc)) {
        console.warn("printer control: " + feed + ": not a JSON object")
        return null
    }
    if (envelope === "code" && doc.code !== 0) {
        console.warn("printer control: " + feed + ": the answer reports code " + JSON.stringify(doc.code))
        return null
    }
    if (envelope === "Success" && doc.Success !== true) {
        console.warn("printer control: " + feed + ": the answer reports no success")
        return null
    }
    return doc
}

function reject(feed, reason) {
    console.warn("printer control: " + feed + ": " + reason)
    return null
}

function isObject(v) {
    return v !== null && typeof v === "object" && !Array.isArray(v)
}

// A number from a number or numeric text; NaN otherwise.
function number(v) {
    if (typeof v === "number")
        return isFinite(v) ? v : NaN
    if (typeof v === "string" && v.trim() !== "") {
        var n = Number(v.trim())
        return isFinite(n) ? n : NaN
    }
    return NaN
}

// Text of a value that is text or a number; undefined for anything else.
function text(v) {
    if (typeof v === "string")
        return v
    if (typeof v === "number" && isFinite(v))
        return String(v)
    return undefined
}

// "0"/"1" from 0, 1, "0", "1", false, true; undefined for anything else.
function flag(v) {
    if (v === true || v === 1 || v === "1" || v === "true")
        return "1"
    if (v === false || v === 0 || v === "0" || v === "false")
        return "0"
    return undefined
}

// The print state code as an integer (1 and "1" alike), NaN when not one.
function stateCode(v) {
    var n = number(v)
    return isFinite(n) && Math.floor(n) === n ? n : NaN
}

function isKnownState(code) {
    return code >= 0 && code <= 5
}

function isBusy(code) {
    return code === 1 || code === 5
}

// Property names the dialog reads, with the kind of value each carries.
var propertyKinds = {
    "active": "flag",
    "model": "text",
    "video": "flag",
    "nozzleTemp": "number",
    "bedTemp": "number",
    "nozzleTemp2": "number",
    "bedTemp2": "number",
    "state": "state",
    "curFeedratePct": "number",
    "layer": "number",
    "printJobTime": "number",
    "printedTimes": "any",
    "printProgress": "number",
    "printId": "text",
    "curPosition": "position",
    "fan": "flag"
}

// The normalised value of a property, or undefined when its value has the
// wrong type. Names the dialog does not read pass as they are.
function propertyValue(name, value) {
    switch (propertyKinds[name]) {
    case "flag":
        return flag(value)
    case "text":
        return text(value)
    case "number":
        var n = number(value)
        return isNaN(n) ? undefined : n
    case "state":
        var s = stateCode(value)
        return isNaN(s) ? undefined : s
    case "position":
        return typeof value === "string" && position(value) !== null ? value : undefined
    default:
        return value
    }
}

// Entries [name, value] of a property document (forms 5 and 6), values
// normalised; null when the document lacks its list or an entry the dialog
// reads carries a value of the wrong type.
function properties(doc, form, feed) {
    var list
    var nameKey = form === 5 ? "Identifier" : "key"
    var valueKey = form === 5 ? "Value" : "value"
    if (form === 5)
        list = isObject(doc.Data) && isObject(doc.Data.List) ? doc.Data.List.PropertyStatusInfo : undefined
    else
        list = doc.result
    if (!Array.isArray(list))
        return reject(feed, "the property list is missing")
    var entries = []
    for (var i = 0; i < list.length; ++i) {
        var entry = list[i]
        if (!isObject(entry) || typeof entry[nameKey] !== "string")
            return reject(feed, "property entry " + i + " has no name")
        var name = entry[nameKey]
        if (!(name in propertyKinds))
            continue
        var v = propertyValue(name, entry[valueKey])
        if (v === undefined)
            return reject(feed, "property \"" + name + "\" has a value of the wrong type")
        entries.push([name, v])
    }
    return entries
}

// The real-time values (form 7) as {nozzleTemp, bedTemp, printProgress,
// curFeedratePct, printJobTime}, or null when one is missing or not a number.
function realTime(doc, feed) {
    if (!isObject(doc.result))
        return reject(feed, "the result is missing")
    var names = ["nozzleTemp", "bedTemp", "printProgress", "curFeedratePct", "printJobTime"]
    var values = {}
    for (var i = 0; i < names.length; ++i) {
        var list = doc.result[names[i]]
        if (!Array.isArray(list) || list.length === 0 || !isObject(list[0]))
            return reject(feed, "\"" + names[i] + "\" has no value")
        var n = number(list[0].value)
        if (isNaN(n))
            return reject(feed, "\"" + names[i] + "\" is not a number")
        values[names[i]] = n
    }
    return values
}

// The items of a position text such as "X:112 Y:23 Z:0" as {X, Y, Z}
// (numbers; an axis the text does not name is absent), or null when an item
// is not an axis letter, a colon and a number.
function position(str) {
    if (typeof str !== "string")
        return null
    var items = str.trim().split(/\s+/)
    var axes = {}
    var found = 0
    for (var i = 0; i < items.length; ++i) {
        var m = /^([XYZxyz]):([+\-]?(\d+(\.\d*)?|\.\d+))$/.exec(items[i])
        if (!m)
            return null
        axes[m[1].toUpperCase()] = Number(m[2])
        ++found
    }
    return found > 0 ? axes : null
}

// Elapsed print time: "" for 0 or nothing, "59s", "1min1s", "1h1min".
function elapsedText(v) {
    var t = number(v)
    if (!(t > 0))
        return ""
    t = Math.floor(t)
    if (t < 60)
        return t + "s"
    if (t < 3600) {
        var m = Math.floor(t / 60)
        return m + "min" + (t - 60 * m) + "s"
    }
    var h = Math.floor(t / 3600)
    return h + "h" + Math.floor((t - 3600 * h) / 60) + "min"
}

// Progress beside the state text: "42%", nothing for 0 or nothing.
function progressText(v) {
    var p = number(v)
    return p > 0 ? (Math.round(p * 100) / 100) + "%" : ""
}

// A position in millimetres as the whole number of hundredths
// (1.15 gives 115, not the 114 that truncating 1.15 × 100 would give).
function hundredths(mm) {
    return Math.round(number(mm) * 100)
}

// mm rounded to two decimals.
function round2(mm) {
    return Math.round(number(mm) * 100) / 100
}
