import QtQuick 2.15
import QtQml 2.15

// The bottom left of the 3D view: what is known about the selection. One
// sound model (or several sound ones) shows its name and bounding box, one
// damaged model its mesh check with Repair, several models with damaged ones
// among them the check of the whole selection; with nothing selected, the
// number of damaged models on the plate. Repair works on the selection.
Item {
    id: box
    objectName: "infoBox"

    // "model", "repair", "multi", "mini" or "" (nothing to show).
    readonly property string kind: {
        var selected = hostScene.selectedCount
        var damaged = hostScene.selectionInfo.damaged
        if (selected === 1)
            return damaged > 0 ? "repair" : "model"
        if (selected > 1)
            return damaged > 0 ? "multi" : "model"
        return hostScene.damagedCount > 0 ? "mini" : ""
    }
    readonly property alias modelSlot: model
    readonly property alias repairSlot: repair
    readonly property alias multiSlot: multi
    readonly property alias miniSlot: mini
    readonly property Item current: kind === "model" ? model.item : kind === "repair" ? repair.item
                                  : kind === "multi" ? multi.item : kind === "mini" ? mini.item : null

    width: 270
    height: current ? current.implicitHeight : 0

    // The bounding box of all selected models on the plate (turned models
    // take the room of their turned footprint).
    function selectionBox() {
        var views = hostScene.modelViews
        var box = null
        for (var i = 0; i < views.length; ++i) {
            var v = views[i]
            if (!v.selected)
                continue
            var a = v.rotation * Math.PI / 180
            var c = Math.abs(Math.cos(a)), s = Math.abs(Math.sin(a))
            var hx = (v.width * c + v.depth * s) / 2
            var hy = (v.width * s + v.depth * c) / 2
            var b = [v.x - hx, v.x + hx, v.y - hy, v.y + hy, v.z, v.z + v.height]
            if (!box) {
                box = b
                continue
            }
            for (var k = 0; k < 6; k += 2) {
                box[k] = Math.min(box[k], b[k])
                box[k + 1] = Math.max(box[k + 1], b[k + 1])
            }
        }
        return box ? [box[1] - box[0], box[3] - box[2], box[5] - box[4]] : [0, 0, 0]
    }

    // The mesh figures of the selection, as texts.
    function bindStatistics(panel) {
        var names = [["faceSize", "faces"], ["verticesSize", "vertices"], ["errorEdges", "errorEdges"],
                     ["errorNormals", "errorNormals"], ["errorHoles", "errorHoles"],
                     ["errorIntersects", "errorIntersects"]]
        names.forEach(function (n) {
            panel[n[0]] = Qt.binding(function () { return hostScene.selectionInfo[n[1]] })
        })
        panel.sigRepairBtnClicked.connect(hostReceiver.repairModel)
    }

    Loader {
        id: model
        objectName: "infoModelSlot"
        active: box.kind === "model"
        visible: active
        source: hostShell.componentUrl("InfoPanel")
        anchors.fill: parent
        onLoaded: {
            item.modelNameWidth = Qt.binding(function () { return box.width - 60 })
            item.modelName = Qt.binding(function () {
                var n = hostScene.selectedCount
                return n > 1 ? qsTr("%1 models").arg(n) : hostScene.selectionInfo.name
            })
            item.modelXSize = Qt.binding(function () { return box.selectionBox()[0] })
            item.modelYSize = Qt.binding(function () { return box.selectionBox()[1] })
            item.modelZSize = Qt.binding(function () { return box.selectionBox()[2] })
        }
    }
    Loader {
        id: repair
        objectName: "infoRepairSlot"
        active: box.kind === "repair"
        visible: active
        source: hostShell.componentUrl("InfoPanelRepair")
        anchors.fill: parent
        onLoaded: {
            item.modelNameWidth = Qt.binding(function () { return box.width - 60 })
            item.modelName = Qt.binding(function () { return hostScene.selectionInfo.name })
            item.modelXSize = Qt.binding(function () { return hostScene.selectionInfo.x })
            item.modelYSize = Qt.binding(function () { return hostScene.selectionInfo.y })
            item.modelZSize = Qt.binding(function () { return hostScene.selectionInfo.z })
            item.selected = Qt.binding(function () { return hostScene.selectedCount > 0 })
            box.bindStatistics(item)
        }
    }
    Loader {
        id: multi
        objectName: "infoMultiSlot"
        active: box.kind === "multi"
        visible: active
        source: hostShell.componentUrl("InfoPanelMulit")
        anchors.fill: parent
        onLoaded: {
            item.errorModel = Qt.binding(function () { return hostScene.selectionInfo.damaged })
            box.bindStatistics(item)
        }
    }
    Loader {
        id: mini
        objectName: "infoMiniSlot"
        active: box.kind === "mini"
        visible: active
        source: hostShell.componentUrl("InfoPanelMini")
        anchors.fill: parent
        onLoaded: item.errorModel = Qt.binding(function () { return hostScene.damagedCount })
    }
}
