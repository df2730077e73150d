// SPDX-License-Identifier: MIT
// Rules of the model library browser that need no items: reading the cloud's
// documents, the thumbnail window and the picture window of a grid.
.pragma library

var pageSize = 16

var licensePictures = {
    "CC BY": "qrc:/UI/photo/license_by.png",
    "CC BY-SA": "qrc:/UI/photo/license_by_sa.png",
    "CC BY-NC": "qrc:/UI/photo/license_by_nc.png",
    "CC BY-NC-SA": "qrc:/UI/photo/license_by_nc_sa.png",
    "CC BY-ND": "qrc:/UI/photo/license_by_nd.png",
    "CC BY-NC-ND": "qrc:/UI/photo/license_by_nc_nd.png",
    "CC0": "qrc:/UI/photo/license_cc0.png"
}

function licensePicture(license) {
    return licensePictures.hasOwnProperty(license) ? licensePictures[license] : ""
}

// The result of a successful document (code 0, an object result), else null.
function result(strjson) {
    var doc = null
    try {
        doc = typeof strjson === "string" ? JSON.parse(strjson) : strjson
    } catch (e) {
        return null
    }
    if (!doc || typeof doc !== "object" || doc.code !== 0 || !doc.result || typeof doc.result !== "object")
        return null
    return doc.result
}

// The list of a successful document, or null when it has none.
function list(strjson) {
    var r = result(strjson)
    return r && Array.isArray(r.list) ? r : null
}

function text(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The card fields of one group entry; null for an entry without an id.
function cardFields(entry) {
    if (!entry || typeof entry !== "object" || entry.id === undefined || entry.id === null || text(entry.id) === "")
        return null
    var cover = Array.isArray(entry.covers) && entry.covers.length > 0 && entry.covers[0] ? entry.covers[0].url : ""
    var user = entry.userInfo && typeof entry.userInfo === "object" ? entry.userInfo : {}
    var count = Number(entry.modelCount)
    var time = Number(entry.createTime)
    return {
        "modelGroupId": text(entry.id),
        "btnNameText": text(entry.groupName),
        "btnModelImage": text(cover),
        "btnAuthorText": text(user.nickName),
        "btnAvtarImage": text(user.avatar),
        "modelCount": isFinite(count) && count > 0 ? Math.floor(count) : 0,
        "modelTime": isFinite(time) ? time : 0
    }
}

// First and last picture (1-based) of the five-thumbnail strip, with c the
// current picture and n the pictures there are.
function thumbnailWindow(c, n) {
    if (n <= 0)
        return { first: 1, last: 0 }
    var first
    if (c <= 3)
        first = 1
    else if (c >= n)
        first = n - 4
    else
        first = c - 3
    first = Math.max(1, first)
    return { first: first, last: Math.min(n, first + 4) }
}

// Indexes [from, to) of the cards of a grid that keep their pictures.
function pictureWindow(visibleFraction, position, n) {
    var v = Math.ceil((visibleFraction + position) * n)
    return { from: Math.max(0, v - 12), to: Math.min(n, v + 12) }
}

// "MM-dd HH:mm" in local time of a creation time in milliseconds.
function uploadTime(ms) {
    var t = Number(ms)
    if (!isFinite(t) || t <= 0)
        return ""
    var d = new Date(t)
    function two(v) { return (v < 10 ? "0" : "") + v }
    return two(d.getMonth() + 1) + "-" + two(d.getDate()) + " " + two(d.getHours()) + ":" + two(d.getMinutes())
}

// A folder address of the folder chooser as a local path.
function localPath(url) {
    var s = text(url)
    if (s.indexOf("file://") === 0)
        s = decodeURIComponent(s.substring(7))
    return s
}
