import QtQuick 2.15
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
    }

    // Bottom left: the selection's mesh check, or the count of invalid models.
    Item {
        id: infoBox
        objectName: "infoBox"
        x: 80
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: 270
        height: infoRepair.visible ? 200 : 50
        visible: hostShell.mode === "fdm" && (infoRepair.visible || infoMini.visible)

        HostSlot {
            id: infoRepair
            component: "InfoPanelRepair"
            wanted: hostScene.selectedCount > 0
            anchors.fill: parent
            readonly property var info: hostScene.selectionInfo
            onLoaded: item.sigRepairBtnClicked.connect(hostReceiver.repairModel)
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "modelName"; value: infoRepair.info.name }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "modelXSize"; value: infoRepair.info.x }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "modelYSize"; value: infoRepair.info.y }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "modelZSize"; value: infoRepair.info.z }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "faceSize"; value: infoRepair.info.faces }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "verticesSize"; value: infoRepair.info.vertices }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "errorEdges"; value: infoRepair.info.errorEdges }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "errorNormals"; value: infoRepair.info.errorNormals }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "errorHoles"; value: infoRepair.info.errorHoles }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "errorIntersects"; value: infoRepair.info.errorIntersects }
            Binding { target: infoRepair.item; when: !!infoRepair.item; property: "selected"; value: hostScene.selectedCount > 0 }
        }
        HostSlot {
            id: infoMini
            component: "InfoPanelMini"
            wanted: hostScene.selectedCount === 0 && hostScene.damagedCount > 0
            anchors.fill: parent
            Binding { target: infoMini.item; when: !!infoMini.item; property: "errorModel"; value: hostScene.damagedCount }
        }
    }

    // The support editor over the right-hand panel, from Model > Edit Supports
    // until Back or slicing.
    HostSlot {
        id: supportSlot
        component: "SupportTabPanel"
        wanted: hostScene.supportEditing && hostShell.mode === "fdm"
        width: 280
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        onLoaded: assign("control", hostSupport)
    }
    Binding {
        target: supportSlot.item
        when: !!supportSlot.item
        property: "enableSlice"
        value: !hostSlicer.busy
    }

    Loader {
        id: cloneDialog
        source: "qrc:/PlyvoUI/secondqml/CloneNumDlg.qml"
        onLoaded: item.sigNumber.connect(hostReceiver.clone)
    }
}
