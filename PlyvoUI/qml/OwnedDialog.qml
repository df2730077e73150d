// SPDX-License-Identifier: MIT
// One dialog of an owner (the title bar, the dialog hub): created hidden,
// asynchronously, when the owner starts it, from an inline component or
// from a file of the bundle. A file the bundle does not carry leaves
// `object` null and the owner's calls find nothing. `get()` finishes a
// creation still under way at once (a caller that needs the dialog early).
import QtQuick 2.15

QtObject {
    id: holder

    // The dialog's file base name under secondqml/ (unless `component`).
    property string name: ""
    property Component component: null
    property var parentItem: null
    property var initial: ({})
    // The host object that receives the user's answers (hub dialogs).
    property var receiver: null
    // The dialog once it exists.
    property var object: null
    // Started when this one is done: creation runs in a fixed order.
    property var next: null
    readonly property bool failed: _failed

    signal created(var dialog)

    property var _source: null
    property var _incubator: null
    property bool _started: false
    property bool _failed: false

    // An owner that goes while a dialog is being made takes it along.
    Component.onDestruction: {
        if (_incubator && _incubator.status === Component.Loading) {
            _incubator.forceCompletion()
            if (_incubator.object)
                _incubator.object.destroy()
        }
    }

    function url() {
        return Qt.resolvedUrl("../secondqml/" + name + ".qml")
    }
    function _load(asynchronous) {
        if (_source && _source.status !== Component.Loading)
            return _source
        if (component)
            _source = component
        else
            _source = asynchronous ? Qt.createComponent(url(), Component.Asynchronous) : Qt.createComponent(url())
        return _source
    }
    function _finish(dialog) {
        if (object)
            return
        object = dialog
        if (dialog && dialog.visible === true && typeof dialog.close === "function")
            dialog.close()
        if (dialog)
            created(dialog)
        if (next && typeof next.start === "function")
            next.start()
    }
    function _fail() {
        _failed = true
        if (next && typeof next.start === "function")
            next.start()
    }
    function _incubate(mode) {
        var props = initial || {}
        _incubator = _source.incubateObject(parentItem, props, mode)
        if (!_incubator) {
            _fail()
            return
        }
        if (_incubator.status === Component.Ready) {
            _finish(_incubator.object)
            return
        }
        _incubator.onStatusChanged = function (status) {
            // The owner may be gone by now.
            if (!holder)
                return
            if (status === Component.Ready)
                holder._finish(holder._incubator.object)
            else if (status === Component.Error)
                holder._fail()
        }
    }
    function _sourceReady() {
        if (!holder || object || _incubator)
            return
        if (_source.status === Component.Ready)
            _incubate(Qt.Asynchronous)
        else if (_source.status !== Component.Loading)
            _fail()
    }
    // Begins the asynchronous creation (once).
    function start() {
        if (_started)
            return
        _started = true
        var c = _load(true)
        if (c.status === Component.Loading)
            c.statusChanged.connect(_sourceReady)
        else
            _sourceReady()
    }
    // The dialog, created now if it is not there yet; null when the bundle
    // has no such dialog.
    function get() {
        if (object || _failed)
            return object
        _started = true
        if (_incubator) {
            _incubator.forceCompletion()
            if (!object && _incubator.status === Component.Ready)
                _finish(_incubator.object)
            return object
        }
        var c = _load(false)
        if (c.status !== Component.Ready) {
            _fail()
            return null
        }
        _incubate(Qt.Synchronous)
        return object
    }
    // Calls a function of the dialog when it has one.
    function call(fn) {
        var dlg = get()
        if (!dlg || typeof dlg[fn] !== "function")
            return false
        dlg[fn].apply(dlg, Array.prototype.slice.call(arguments, 1))
        return true
    }
    function set(prop, value) {
        var dlg = get()
        if (dlg && (prop in dlg))
            dlg[prop] = value
    }
}
