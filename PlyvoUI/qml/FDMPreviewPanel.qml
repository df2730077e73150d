// SPDX-License-Identifier: MIT
// The right-hand panel of preview mode: the slice result panel, the Export /
// Upload / Cancel Preview / USB buttons, and the footer bar it places in the
// 3D view; both talk to the host's preview and slicing controllers.
import QtQuick 2.15
import PlyvoUI 1.0
import "../secondqml"

Rectangle {
    id: control
    objectName: "fdmPreviewPanel"

    property var slicemodelcontrol: null
    property var slicercontrol: null
    property var sliceReport: null
    property var fdmMainObj: null
    property int defaultMainWidth: fdmMainObj ? fdmMainObj.width : 0
    property int defaultMainHeight: fdmMainObj ? fdmMainObj.height : 0
    property alias footOnlyShowChecked: footer.onlyShowCheck
    property alias startStaus: footer.isStart
    property alias basicComButton: cancelButton
    readonly property alias footer: footer
    readonly property alias resultPanel: resultPanel
    readonly property alias uploadDialog: uploadDlg
    // Layers and steps of the current slice (0 without a controller).
    readonly property int layerCount: _count(slicemodelcontrol ? slicemodelcontrol.layers : 0)
    readonly property int stepCount: _count(slicemodelcontrol ? slicemodelcontrol.steps : 0)

    function _count(v) {
        var n = Math.floor(Number(v))
        return typeof v === "number" && isFinite(n) && n > 0 ? n : 0
    }
    function _slicer(op, value) {
        if (!slicercontrol || typeof slicercontrol.sliceMainOp !== "function")
            return
        if (value === undefined)
            slicercontrol.sliceMainOp(op)
        else
            slicercontrol.sliceMainOp(op, value)
    }

    // The footer shows every layer and step of the slice again: its values
    // follow the controller until the next explicit change.
    function showWholeSlice() {
        footer.currentLayer = Qt.binding(function() { return control.layerCount > 0 ? control.layerCount - 1 : 0 })
        footer.currentStep = Qt.binding(function() { return control.stepCount })
    }

    function cancelPreviewBtnClicked() {
        if (visible)
            _cancelPreview()
    }
    function _cancelPreview() {
        resultPanel.showPlatform(true)
        _slicer("unpreview")
        control.visible = false
        footer.timebtn.stop()
        resultPanel.revertStructureColor()
    }

    function update() {
        showWholeSlice()
        resultPanel.updateUI()
    }

    function uploadDlgShow(name) {
        uploadDlg.show()
        uploadDlg.setFileName(name)
    }
    function updateUploadProgressValue(value, total) {
        uploadDlg.progressValue = value
    }
    function uploadGCodeSuccess(strjson) {
        uploadDlg.uploadGcodeSuccess(strjson)
    }
    function uploadBtnClicked() {
        _slicer("uploadSliceToPlyvoCloud")
    }

    function _readSpeedFlag() {
        if (typeof slicemodelcontrol.slicePreviewGetOp === "function")
            footer.speedFlag = slicemodelcontrol.slicePreviewGetOp("speedFlags")
    }
    function _lineOf(step) {
        var view = resultPanel.stepViewObj
        var i = typeof slicemodelcontrol.findViewIndexFromStep === "function"
                ? Number(slicemodelcontrol.findViewIndexFromStep(step)) : -1
        var count = view.listView.count
        view.lineIndex = isFinite(i) && i >= 0 && i < count ? Math.floor(i) : -1
    }

    onVisibleChanged: {
        if (!visible)
            return
        showWholeSlice()
        _slicer("fdmpreviewpanel.visible=true")
    }

    width: parent ? parent.width : Constants.rightPanelWidth
    height: parent ? parent.height : 800
    color: Constants.itemBackgroundColor
    visible: width > 10

    FDMFooterPanel {
        id: footer
        width: 826
        height: 100
        previewflow: control.slicemodelcontrol
        visible: control.width > 10
        anchors.right: control.left
        anchors.rightMargin: (control.defaultMainWidth - 826 - Constants.rightPanelWidth) / 2
        y: control.defaultMainHeight - 120
        layerMax: control.layerCount > 0 ? control.layerCount - 1 : 0
        stepMax: control.stepCount
        currentLayer: control.layerCount > 0 ? control.layerCount - 1 : 0
        currentStep: control.stepCount

        onLayerSliderChange: {
            var flow = control.slicemodelcontrol
            if (!flow)
                return
            flow.slicePreviewSetOp("CurrentLayer", value, footer.randomstep)
            control._readSpeedFlag()
            footer.randomstep = 0
            var list = typeof flow.getCurrentLayerGCodeList === "function" ? flow.getCurrentLayerGCodeList() : null
            resultPanel.stepViewObj.model = list === undefined ? null : list
            control._lineOf(Math.round(footer.currentStep))
        }
        onStepSliderChange: {
            if (!control.slicemodelcontrol)
                return
            control.slicemodelcontrol.slicePreviewSetOp("CurrentStep", value)
            control._readSpeedFlag()
            control._lineOf(value)
        }
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 8
        color: Constants.itemBackgroundColor
        Rectangle {
            width: parent.width
            height: 5
            color: Constants.switchModelBgColor
        }

        Column {
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 20

            FDMRightPanel {
                id: resultPanel
                width: parent.width
                height: 600
                sliceReport: control.sliceReport
                onTabIndexChanged: control._slicer("sigSelectType", currentTabIndex)
                onChangePreview: control._slicer("changeShowInfo", type * 256 + state)
                onShowColorchanged: {
                    var flow = control.slicemodelcontrol
                    if (flow && typeof flow.setShowColor === "function")
                        flow.setShowColor(type, bShow)
                }
            }

            PreviewSplitLine { width: parent.width }

            Grid {
                columns: 2
                rowSpacing: 10
                columnSpacing: 10
                readonly property real buttonWidth: (parent.width - 15) / 2 - 5
                BasicDialogButton {
                    objectName: "exportButton"
                    width: parent.buttonWidth; height: 30; btnRadius: 3
                    text: qsTr("Export")
                    onSigButtonClicked: if (typeof saveGCode === "function") saveGCode()
                }
                BasicDialogButton {
                    objectName: "uploadButton"
                    width: parent.buttonWidth; height: 30; btnRadius: 3
                    text: qsTr("Upload Gcode")
                    onSigButtonClicked: if (typeof updateGCode === "function") updateGCode()
                }
                BasicDialogButton {
                    id: cancelButton
                    objectName: "cancelPreviewButton"
                    width: parent.buttonWidth; height: 30; btnRadius: 3
                    text: qsTr("Cancel Preview")
                    onSigButtonClicked: control._cancelPreview()
                }
                BasicDialogButton {
                    objectName: "usbPrintButton"
                    width: parent.buttonWidth; height: 30; btnRadius: 3
                    text: qsTr("USB online printing")
                    onSigButtonClicked: control._slicer("usbOnlinePrint")
                }
            }
        }
    }

    Connections {
        target: resultPanel.stepViewObj
        function onDoubleClickItem(viewIndex) {
            var flow = control.slicemodelcontrol
            if (!flow || typeof flow.findStepFromViewIndex !== "function")
                return
            var step = Number(flow.findStepFromViewIndex(viewIndex))
            if (isFinite(step) && step >= 0)
                footer.currentStep = step
        }
    }

    UploadGCodeDlg {
        id: uploadDlg
        onSigFileName: {
            if (control.slicercontrol && typeof control.slicercontrol.uploadToAliyun === "function")
                control.slicercontrol.uploadToAliyun(filename)
        }
        onSigViewMyUpload: {
            if (control.slicercontrol && typeof control.slicercontrol.viewMyUploads === "function")
                control.slicercontrol.viewMyUploads()
            uploadDlg.close()
        }
        onSigCloudPrinting: {
            if (control.slicercontrol && typeof control.slicercontrol.cloudPrinting === "function")
                control.slicercontrol.cloudPrinting(id)
            uploadDlg.close()
        }
    }
}
