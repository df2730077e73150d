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
    readonly property alias cloneDialog: cloneDialog
    readonly property alias supportSlot: supportSlot
    readonly property alias infoRepairSlot: infoRepair
    readonly property alias infoMiniSlot: infoMini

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
            toolBar.item.visible = true
    }

    Component.onCompleted: _applyMode()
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

    // Bottom left: the selection's mesh check, or the count of invalid models.
    Item {
        id: infoBox
        objectName: "infoBox"
        x: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 270
        height: infoRepair.active ? 200 : 50
        visible: hostShell.mode === "fdm" && (infoRepair.active || infoMini.active)

        Loader {
            id: infoRepair
            source: hostShell.componentUrl("InfoPanelRepair")
            active: hostScene.selectedCount > 0
            visible: active
            anchors.fill: parent
            onLoaded: item.sigRepairBtnClicked.connect(hostReceiver.repairModel)
        }
        Loader {
            id: infoMini
            source: hostShell.componentUrl("InfoPanelMini")
            active: hostScene.selectedCount === 0 && hostScene.damagedCount > 0
            visible: active
            anchors.fill: parent
        }
    }
    // The selection's figures into the panels.
    Instantiator {
        model: [["modelName", "name"], ["modelXSize", "x"], ["modelYSize", "y"], ["modelZSize", "z"],
                ["faceSize", "faces"], ["verticesSize", "vertices"], ["errorEdges", "errorEdges"],
                ["errorNormals", "errorNormals"], ["errorHoles", "errorHoles"],
                ["errorIntersects", "errorIntersects"]]
        delegate: Binding {
            target: infoRepair.item
            when: infoRepair.status === Loader.Ready
            property: modelData[0]
            value: hostScene.selectionInfo[modelData[1]]
            restoreMode: Binding.RestoreNone
        }
    }
    Binding {
        target: infoRepair.item
        when: infoRepair.status === Loader.Ready
        property: "selected"
        value: hostScene.selectedCount > 0
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: infoMini.item
        when: infoMini.status === Loader.Ready
        property: "errorModel"
        value: hostScene.damagedCount
        restoreMode: Binding.RestoreNone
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
