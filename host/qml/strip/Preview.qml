import QtQuick 2.15
import PlyvoUI 1.0

// Slicing and preview, until the title bar's menus carry them: slice, the
// printer the preview stands for, the currency of the report, the legends
// over the 3D view and the benchmark model.
Row {
    id: entry
    objectName: "previewEntry"
    property var mainWindow: null
    spacing: 6

    BasicButton {
        objectName: "stripSlice"
        width: 80; height: 26
        text: qsTr("Slice")
        enabled: !hostSlicer.busy
        onSigButtonClicked: hostPreview.sliceMainOp("slice")
    }
    BasicCombobox {
        objectName: "stripPrinterKind"
        width: 130; height: 26
        model: [qsTr("Single nozzle"), qsTr("Two nozzles"), qsTr("Resin")]
        readonly property var kinds: ["single", "twin", "resin"]
        currentIndex: kinds.indexOf(hostPreview.printerKind)
        onActivated: hostPreview.printerKind = kinds[index]
    }
    BasicButton {
        objectName: "stripCurrency"
        width: 90; height: 26
        text: qsTr("Currency: %1").arg(hostSliceReport.moneyType === "RMB" ? "\uFFE5" : hostSliceReport.moneyType)
        onSigButtonClicked: hostPreview.nextMoneyType()
    }
    BasicButton {
        objectName: "stripLegend"
        width: 80; height: 26
        text: hostPreview.legendShown ? qsTr("Legend: on") : qsTr("Legend: off")
        onSigButtonClicked: hostPreview.legendShown = !hostPreview.legendShown
    }
    BasicButton {
        objectName: "stripBenchmark"
        width: 110; height: 26
        text: qsTr("Benchmark model")
        onSigButtonClicked: hostPreview.loadBenchmark()
    }
}
