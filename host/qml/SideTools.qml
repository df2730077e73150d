import QtQuick 2.15
import QtQml 2.15
import PlyvoUI 1.0

// The wide tool bar, in the icon strip's place while View > Wide Tool Bar
// is checked: the same tools on wide buttons, each tool's pop-up in the
// frame beside its row. The bar itself neither hands the tool to its pop-up
// nor knows about an empty selection; both happen here, as in the icon
// strip: once a click has loaded a pop-up, it gets the tool as `com` and
// its execute(), or the no-selection notice in its place.
HostSlot {
    id: slot
    objectName: "sideToolSlot"
    component: "SideToolBar"
    readonly property string noSelect: "qrc:/kernel/qml/NoSelect.qml"

    onLoaded: item.mymodel = hostSideTools

    function _prepare() {
        var bar = slot.item
        if (!bar || !bar.popupLoader.item || !bar.selectItem)
            return
        var loader = bar.popupLoader
        var popup = loader.item
        var tool = bar.selectItem.toolItem
        if (String(loader.source) !== noSelect && tool && typeof tool.checkSelect === "function"
                && !tool.checkSelect()) {
            loader.source = noSelect
            return
        }
        if (!("com" in popup) || typeof popup.execute !== "function") {
            console.log("SideTools: the pop-up " + loader.source + " has no com or execute()")
            return
        }
        popup.com = tool
        popup.execute()
        _fit(popup)
    }

    // The frame goes down with the clicked row; a panel that would run past
    // the bottom of the view is lifted within the frame until it fits (the
    // pointer stays at the row).
    function _fit(popup) {
        var area = slot.parent
        if (!area)
            return
        popup.y = 0
        var top = popup.mapToItem(area, 0, popup.childrenRect.y).y
        var over = top + popup.childrenRect.height - (area.height - 10)
        if (over > 0)
            popup.y = -Math.min(over, Math.max(0, top - 10))
    }

    Connections {
        target: slot.item ? slot.item.popupLoader : null
        // The bar selects the clicked row only after loading its pop-up.
        function onLoaded() { Qt.callLater(slot._prepare) }
    }
}
