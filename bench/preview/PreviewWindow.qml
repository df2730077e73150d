// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

// The preview as the host's main window lays it out: the plate view, the
// preview panel with its footer, and the resin panel (shown for resin).
Window {
    id: root
    width: 1600
    height: 900
    visible: true

    readonly property var panel: previewPanel
    readonly property var footer: previewPanel.footer
    readonly property var gcodeView: previewPanel.resultPanel.stepViewObj
    readonly property var dlp: dlpPanel
    property int ticks: 0

    // The parts of a layer change, for BENCH_TRACE.
    function profileSwap(layer) {
        var t0 = Date.now()
        hostPreview.slicePreviewSetOp("CurrentLayer", layer, 0)
        var t1 = Date.now()
        var list = hostPreview.getCurrentLayerGCodeList()
        var t2 = Date.now()
        gcodeView.model = list
        var t3 = Date.now()
        var n = gcodeView.listView.count
        var t4 = Date.now()
        gcodeView.lineIndex = 5
        var t5 = Date.now()
        return "set " + (t1 - t0) + " list " + (t2 - t1) + " model " + (t3 - t2) + " count " + (t4 - t3) + " line " + (t5 - t4) + " ms (" + n + ")"
    }

    Item {
        id: main
        anchors.fill: parent
        Item {
            x: 300; y: 100
            width: 600; height: 600
            visible: !hostPreview.resin
            Image { id: planShown; anchors.fill: parent }
            Image {
                id: planNext
                anchors.fill: parent
                visible: false
                asynchronous: true
                sourceSize: Qt.size(600, 600)
                source: parent.visible ? hostPreview.planSource : ""
                onStatusChanged: if (status === Image.Ready) planShown.source = source
            }
        }
        Item {
            x: 40; y: 40
            width: 1000; height: 600
            visible: hostPreview.resin
            DLPPreview2DPanel { id: dlpPanel }
        }
        Item {
            x: parent.width - 280
            width: 280
            height: parent.height
            FDMPreviewPanel {
                id: previewPanel
                fdmMainObj: main
                slicemodelcontrol: hostPreview
                slicercontrol: hostPreview
                sliceReport: hostSliceReport
            }
        }
    }
    Connections {
        target: previewPanel.footer.timebtn
        function onTriggered() { ++root.ticks }
    }
}
