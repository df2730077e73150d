// SPDX-License-Identifier: MIT
// The upper part of the preview side panel: the print report of the last
// slice, the preview switches, the colour legends and the G-code lines of the
// current layer.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../secondqml"

Rectangle {
    id: control
    objectName: "fdmRightPanel"

    // The slice report; its values are read when it is set and by update().
    property var sliceReport: null
    property string printTime: ""
    property real materialLength: 0
    property int materialWeight: 0
    property real materialMoney: 0
    property string moneyType: ""
    property color labelColor: Constants.previewPanelTextgColor
    property alias currentTabIndex: innerTabs.currentIndex
    property alias stepViewObj: gcodeView
    readonly property alias structureLegend: structureLegend
    readonly property alias nozzleLegend: nozzleLegend
    property alias outerTabIndex: outerTabs.currentIndex
    property var _connectedReport: null

    signal showColorchanged(var type, var bShow)
    signal tabIndexChanged()
    signal changePreview(var type, var state)

    function tranlateMoneyType(type) {
        if (type === undefined || type === null)
            return ""
        var t = String(type)
        return t === "RMB" ? "\uFFE5" : t
    }

    // A report value as a finite number (0 for anything else).
    function _number(name) {
        var r = sliceReport
        if (!r || typeof r[name] !== "function")
            return 0
        var v = Number(r[name]())
        return isFinite(v) ? v : 0
    }
    function _text(name) {
        var r = sliceReport
        if (!r || typeof r[name] !== "function")
            return ""
        var v = r[name]()
        if (v === undefined || v === null || (typeof v === "number" && !isFinite(v)))
            return ""
        return String(v)
    }
    function _readReport() {
        printTime = _text("printing_time")
        materialLength = _number("material_length")
        materialWeight = Math.trunc(_number("material_weight"))
        changedType()
    }

    function changedType() {
        moneyType = tranlateMoneyType(_text("getMoneyType"))
        materialMoney = _number("material_money")
    }

    function _disconnectReport() {
        if (_connectedReport && _connectedReport.reportMoneyTypeChanged)
            _connectedReport.reportMoneyTypeChanged.disconnect(control.changedType)
        _connectedReport = null
    }

    // Exactly one connection of the report's currency change to changedType().
    function updateUI() {
        _readReport()
        if (!sliceReport)
            return
        _disconnectReport()
        if (sliceReport.reportMoneyTypeChanged) {
            sliceReport.reportMoneyTypeChanged.connect(control.changedType)
            _connectedReport = sliceReport
        }
    }

    function showPlatform(state) {
        platformBox.checked = !!state
        nozzleBox.checked = !!state
    }

    function revertStructureColor() {
        structureLegend.resetChecked()
    }

    onSliceReportChanged: {
        if (_connectedReport && _connectedReport !== sliceReport)
            _disconnectReport()
        _readReport()
    }
    Component.onCompleted: _readReport()
    Component.onDestruction: _disconnectReport()

    color: Constants.itemBackgroundColor
    visible: width > 10
    implicitWidth: Constants.rightPanelWidth
    implicitHeight: 560

    Column {
        id: rightGrid
        objectName: "rightGrid"
        y: 10
        width: control.width
        spacing: 10

        Column {
            width: parent.width
            height: reportGrid.columns === 2 ? 150 : 184
            spacing: 20

            BasicGroupBox {
                id: reportBox
                width: parent.width
                height: reportGrid.columns === 2 ? 70 : 104
                title: qsTr("Print report")
                font.pixelSize: 16
                font.bold: true
                font.family: Constants.panelFontFamily
                defaultBgColor: Constants.itemBackgroundColor

                // Two columns where the texts fit, else one below the other.
                Grid {
                    id: reportGrid
                    columns: reportBox.availableWidth >= 300 ? 2 : 1
                    spacing: columns === 2 ? 10 : 4
                    Text {
                        objectName: "printTimeText"
                        width: reportGrid.columns === 2 ? Math.max(140, (reportBox.availableWidth - 10) / 2) : reportBox.availableWidth
                        text: qsTr("Printing time: ") + control.printTime
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: control.labelColor
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: "materialLengthText"
                        width: reportGrid.columns === 2 ? Math.max(100, (reportBox.availableWidth - 10) / 2) : reportBox.availableWidth
                        text: qsTr("Material length: ") + control.materialLength.toFixed(2) + " m"
                        color: control.labelColor
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: "materialWeightText"
                        width: reportGrid.columns === 2 ? Math.max(140, (reportBox.availableWidth - 10) / 2) : reportBox.availableWidth
                        text: qsTr("Material weight: ") + control.materialWeight + " G"
                        color: control.labelColor
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: "materialMoneyText"
                        width: reportGrid.columns === 2 ? Math.max(100, (reportBox.availableWidth - 10) / 2) : reportBox.availableWidth
                        text: qsTr("Material money: ") + String(Math.round(control.materialMoney * 100) / 100)
                              + " " + control.moneyType
                        textFormat: Text.PlainText
                        color: control.labelColor
                        font.pixelSize: 12
                    }
                }
            }

            PreviewSplitLine {
                x: -10
                width: control.width + 20
            }

            BasicGroupBox {
                width: parent.width - 20
                height: 50
                title: qsTr("Show in Preview")
                font.pixelSize: 16
                font.bold: true
                font.family: Constants.panelFontFamily
                defaultBgColor: Constants.itemBackgroundColor

                Row {
                    spacing: 40
                    StyleCheckBox {
                        id: platformBox
                        objectName: "platformCheckBox"
                        height: 20
                        text: qsTr("Printing platform")
                        fontSize: 12
                        checked: true
                        onCheckedChanged: control.changePreview(0, checked ? 1 : 0)
                    }
                    StyleCheckBox {
                        id: nozzleBox
                        objectName: "nozzleCheckBox"
                        height: 20
                        text: qsTr("Nozzle")
                        fontSize: 12
                        checked: true
                        onCheckedChanged: control.changePreview(1, checked ? 1 : 0)
                    }
                }
            }
        }

        Item { width: 1; height: 5 }
        PreviewSplitLine { width: control.width }

        Item {
            width: control.width
            height: 330

            TabBar {
                id: outerTabs
                objectName: "outerTabs"
                width: parent.width - 10
                height: 36
                background: Rectangle { color: Constants.itemBackgroundColor }
                Repeater {
                    model: [qsTr("Color Show"), qsTr("G-Code")]
                    TabButton {
                        id: outerTab
                        width: 120
                        height: 36
                        text: modelData
                        hoverEnabled: true
                        background: Rectangle { color: Constants.itemBackgroundColor }
                        contentItem: Text {
                            text: outerTab.text
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 16
                            font.bold: true
                            font.family: Constants.panelFontFamily
                            color: outerTab.checked || outerTab.hovered ? Constants.textColor : "#999999"
                        }
                    }
                }
            }

            PreviewPageStack {
                id: pages
                anchors.top: outerTabs.bottom
                width: parent.width
                height: parent.height - outerTabs.height
                currentIndex: outerTabs.currentIndex

                Item {
                    id: colorPage
                    objectName: "colorShowPage"
                    x: 10
                    width: pages.width - 10
                    height: pages.height

                    TabBar {
                        id: innerTabs
                        objectName: "schemeTabs"
                        width: parent.width
                        height: 36
                        currentIndex: 1
                        background: Rectangle { color: Constants.itemBackgroundColor }
                        onCurrentIndexChanged: control.tabIndexChanged()
                        Repeater {
                            model: [qsTr("Speed"), qsTr("Structure"), qsTr("Nozzle")]
                            TabButton {
                                id: innerTab
                                width: colorPage.width / 3 - 20
                                height: 36
                                text: modelData
                                hoverEnabled: true
                                background: Rectangle {
                                    color: innerTab.checked || innerTab.hovered ? Constants.tabButtonSelectColor
                                                                                : Constants.itemBackgroundColor
                                }
                                contentItem: Text {
                                    text: innerTab.text
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: 12
                                    font.family: Constants.panelFontFamily
                                    color: innerTab.hovered ? Constants.textColor : "#999999"
                                }
                            }
                        }
                    }

                    PreviewPageStack {
                        anchors.top: innerTabs.bottom
                        width: parent.width - 20
                        height: parent.height - innerTabs.height - 12
                        currentIndex: innerTabs.currentIndex
                        SpeedColorPanel {
                            width: parent.width
                            height: parent.height
                        }
                        StructureColorPanel {
                            id: structureLegend
                            width: parent.width
                            height: parent.height
                            onChangeShowColor: control.showColorchanged(type, bShow)
                        }
                        NozzleColorPanel {
                            id: nozzleLegend
                            objectName: "NozzleColorPanel"
                            width: parent.width
                            height: parent.height
                        }
                    }
                }

                Item {
                    id: gcodePage
                    objectName: "gcodePage"
                    y: 15
                    width: pages.width
                    height: pages.height - 15

                    CusTextEditListView {
                        id: gcodeView
                        objectName: "gcodeView"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 20
                        height: parent.height + 25
                    }
                }
            }
        }
    }
}
