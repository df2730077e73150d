import QtQuick 2.15
import QtQml 2.15
import PlyvoUI 1.0

// The model editing parts of the main window: the tool bar's state, the
// information panels at the bottom left, the support editor on the right
// and the host's own clone dialog until the dialog hub has one.
Item {
    id: editing
    objectName: "modelEditing"
    // The main window's HostSlot of the tool bar.
    property var toolBar: null
    readonly property real bottomLeftHeight: infoBox.visible ? infoBox.height + 12 : 0
    readonly property alias infoBox: infoBox
    readonly property alias cloneDialog: cloneDialog
    readonly property alias supportSlot: supportSlot
    readonly property alias infoModelSlot: infoBox.modelSlot
    readonly property alias infoRepairSlot: infoBox.repairSlot
    readonly property alias infoMultiSlot: infoBox.multiSlot
    readonly property alias infoMiniSlot: infoBox.miniSlot

    // Dialogs of the hub that the host shows itself while there is no hub.
    function showDialog(name) {
        if (name === "cloneNumObj" && cloneDialog.status === Loader.Ready) {
            cloneDialog.item.numberField.text = "1"
            cloneDialog.item.show()
            return true
        }
        return false
    }

    function _applyMode() {
        Constants.mainPreviewShow = hostShell.mode === "preview"
        if (toolBar && toolBar.item && hostShell.mode === "fdm")
            toolBar.item.visible = !wideTools
    }

    // View > Wide Tool Bar: the wide bar in place of the icon strip.
    // Either way round the pick tool becomes active, so that no tool stays
    // at work without its pop-up.
    readonly property var wideToolsCommand: {
        var map = actionCommands.getCommandsMap()
        for (var key in map) {
            for (var i = 0; i < map[key].length; ++i) {
                if (map[key][i].objectName === "view.wideTools")
                    return map[key][i]
            }
        }
        return null
    }
    // (only while the bundle has the wide bar: the icon strip stays otherwise)
    readonly property bool wideTools: !!wideToolsCommand && wideToolsCommand.checked
                                      && hostShell.componentUrl("SideToolBar") !== ""
    readonly property alias sideTools: sideTools
    onWideToolsChanged: {
        _applyMode()
        if (toolBar)
            toolBar.call("switchPickMode")
    }

    Component.onCompleted: _applyMode()
    Connections {
        target: editing.toolBar
        ignoreUnknownSignals: true
        function onLoaded() { editing._applyMode() }
    }
    Connections {
        target: hostShell
        function onModeChanged() { editing._applyMode() }
        function onThemeChanged() {
            Qt.callLater(function () {
                if (editing.toolBar)
                    editing.toolBar.call("setTriColor")
            })
        }
    }
    Binding {
        target: editing.toolBar ? editing.toolBar.item : null
        when: !!(editing.toolBar && editing.toolBar.item)
        property: "enabled"
        value: Constants.bLeftToolBarEnabled
        restoreMode: Binding.RestoreNone
    }

    SideTools {
        id: sideTools
        // its pop-ups above the information panels
        z: 1
        wanted: editing.wideTools
        visible: wanted && hostShell.mode === "fdm"
        enabled: Constants.bLeftToolBarEnabled
        x: 20
        y: 20
        width: 350
        height: Math.max(0, parent.height - 40 - editing.bottomLeftHeight)
    }

    // Bottom left: the information panels of the selection.
    ModelInfoBox {
        id: infoBox
        x: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        visible: hostShell.mode === "fdm" && kind !== ""
    }

    // The support editor over the right-hand panel, from Model > Edit Supports
    // until Back or slicing.
    Loader {
        id: supportSlot
        source: hostShell.componentUrl("SupportTabPanel")
        active: hostScene.supportEditing && hostShell.mode === "fdm"
        width: 280
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onLoaded: item.control = hostSupport
    }
    Binding {
        target: supportSlot.item
        when: !!supportSlot.item
        property: "enableSlice"
        value: !hostSlicer.busy
        restoreMode: Binding.RestoreNone
    }

    Loader {
        id: cloneDialog
        source: "qrc:/PlyvoUI/secondqml/CloneNumDlg.qml"
        onLoaded: item.sigNumber.connect(hostReceiver.clone)
    }
}
