import QtQuick 2.15

// A place of the main window for one component of the bundle: the component
// is loaded when the bundle has it; otherwise the place stays empty.
Loader {
    id: slot
    property string component: ""
    // Whether the place is wanted now (e.g. only in one work mode).
    property bool wanted: true
    // The component's address, apart from the loader's own source: the
    // loader announces its source again when it becomes active, which would
    // re-enter a binding of `active` on `source`.
    readonly property string url: component !== "" ? hostShell.componentUrl(component) : ""
    source: url
    active: wanted && url !== ""
    visible: wanted

    // Sets a property of the loaded component when it has one.
    function assign(name, value) {
        if (item && (name in item))
            item[name] = value
    }
    function call(name) {
        if (!item || typeof item[name] !== "function")
            return false
        var args = Array.prototype.slice.call(arguments, 1)
        item[name].apply(item, args)
        return true
    }
}
