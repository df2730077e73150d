// SPDX-License-Identifier: MIT
// A recording stand-in for the host's slicing controller of the preview panel.
import QtQuick 2.15

QtObject {
    property var calls: []
    function _record(text) {
        var c = calls.slice()
        c.push(text)
        calls = c
    }
    function clear() { calls = [] }
    function sliceMainOp(op, value) { _record(value === undefined ? op : op + " " + value) }
    function uploadToAliyun(name) { _record("uploadToAliyun " + name) }
    function viewMyUploads() { _record("viewMyUploads") }
    function cloudPrinting(id) { _record("cloudPrinting " + id) }
}
