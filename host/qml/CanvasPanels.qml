import QtQuick 2.15
import PlyvoUI 1.0

// The host's side of the laser and plotter panels: each panel gets its
// canvas's panel host (hostLaserPanel, hostPlotterPanel) as `control`, the
// object list, the working parameters and the window size (the scene lies
// under a 48 px title band); the canvas's selection, restacking and new
// pictures reach the panel, its messages the host's notices, and its
// picture information a box at the bottom right of the scene.
Item {
    id: panels
    objectName: "canvasPanels"

    property var infoPanel: null
    property string infoText: ""
    anchors.fill: parent

    function attach(slot, host, sceneSlot) {
        var p = slot.item
        if (!p || !host)
            return
        p.control = host
        p.itemModel = host.itemModel
        p.settingsModel = host.settingsModel
        p.winWidth = Qt.binding(function() { return sceneSlot.width })
        p.winHeight = Qt.binding(function() { return sceneSlot.height + 48 })
        p.delObjects.connect(function() { host.deleteSelected() })
        p.showInfopanle.connect(function(show, name, w, h) {
            panels.infoText = show ? qsTr("%1: %2 x %3 px").arg(name).arg(w).arg(h) : ""
        })
    }
    function restack(sceneSlot, panelSlot) {
        var scene = sceneSlot.item
        if (!scene || !panelSlot.item)
            return
        scene.upperObj.connect(function() { if (panelSlot.item) panelSlot.item.upperObject() })
        scene.bottomObj.connect(function() { if (panelSlot.item) panelSlot.item.bottomObject() })
    }
    function follow(panelSlot, row) {
        if (panelSlot.item)
            panelSlot.item.currentIndex = row
    }
    function followMany(panelSlot, rows) {
        if (panelSlot.item)
            panelSlot.item.handleCtrlSelectObject(rows)
    }
    function newPicture(panelSlot, row) {
        Qt.callLater(function() {
            var p = panelSlot.item
            if (!p)
                return
            p.currentIndex = row
            p.initImageSettings(true)
        })
    }

    Rectangle {
        objectName: "pictureInfo"
        visible: panels.infoText !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: infoLabel.implicitWidth + 20
        height: infoLabel.implicitHeight + 10
        radius: 3
        color: Constants.itemBackgroundColor
        border.width: 1
        border.color: Constants.rightPanelRectBgBorderColor
        Text {
            id: infoLabel
            anchors.centerIn: parent
            text: panels.infoText
            textFormat: Text.PlainText
            color: Constants.textColor
            font.pixelSize: 12
        }
    }
}
