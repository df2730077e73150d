// SPDX-License-Identifier: MIT
// The content of the printer control dialog: page buttons, data column,
// camera area and action row. The dialog (`dialog`) holds the state and the
// logic; this file only lays them out and forwards the user's clicks.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: layout

    property var dialog: null

    readonly property alias printerCombo: printerCombo
    readonly property alias fileCombo: fileCombo
    readonly property alias targets: targets
    readonly property alias motion: motion
    readonly property alias cameraArea: cameraArea
    readonly property alias startButton: startButton
    readonly property alias pauseButton: pauseButton
    readonly property alias continueButton: continueButton
    readonly property alias stopButton: stopButton
    readonly property alias adjustmentButton: adjustmentButton
    readonly property alias stateText: stateText
    readonly property alias progressText: progressText
    readonly property alias progressBar: progressBar
    readonly property alias timeText: timeText
    readonly property alias relatedPrinterText: relatedPrinterText
    readonly property alias deviceTypeText: deviceTypeText

    readonly property bool maximised: !!dialog && dialog.isMaximised
    readonly property bool printPage: !dialog || dialog.currentPage === 0
    readonly property int labelWidth: 120

    component RowLabel: StyledLabel {
        width: layout.labelWidth
        height: 28
        rightPadding: 4
        font.pixelSize: 12
        // long translations shrink rather than run into the field
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        verticalAlignment: Text.AlignVCenter
    }
    component FramedText: Rectangle {
        property alias text: label.text
        property alias label: label
        width: 220
        height: 28
        color: "transparent"
        border.width: 1
        border.color: Constants.dialogItemRectBgBorderColor
        Text {
            id: label
            anchors.fill: parent
            leftPadding: 4
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
            // names from the cloud and the printer
            textFormat: Text.PlainText
            elide: Text.ElideRight
        }
    }
    component PageButton: BasicButton {
        width: 140
        height: 36
        btnRadius: 0
        btnBorderW: 0
        pixSize: 12
        selectedBtnBgColor: "#1E9BE2"
        hoveredBtnBgColor: Constants.typeBtnHoveredColor
        defaultBtnBgColor: Constants.dialogContentBgColor
    }
    component ActionButton: BasicDialogButton {
        width: 125
        height: 28
        btnRadius: 3
        btnBorderW: 0
        visible: false
    }

    Column {
        id: mainColumn
        objectName: "printControlMainColumn"
        x: layout.maximised ? -20 : 0
        y: layout.maximised ? -20 : 0
        width: layout.width
        spacing: 10

        Row {
            id: topRow
            height: 365
            spacing: 20

            Column {
                id: pageColumn
                objectName: "pageColumn"
                width: 140
                visible: !layout.maximised
                PageButton {
                    objectName: "printPageButton"
                    text: qsTr("Print")
                    btnSelected: layout.printPage
                    onSigButtonClicked: layout.dialog.currentPage = 0
                }
                PageButton {
                    id: adjustmentButton
                    objectName: "adjustmentPageButton"
                    text: qsTr("Adjustment")
                    visible: false
                    btnSelected: !layout.printPage
                    onSigButtonClicked: layout.dialog.currentPage = 1
                }
            }
            Rectangle {
                width: 1
                height: topRow.height
                color: Constants.splitLineColor
                visible: !layout.maximised
            }
            Column {
                id: dataColumn
                objectName: "dataColumn"
                width: Math.max(0, mainColumn.width - 140 - 1 - 390 - 3 * topRow.spacing)
                spacing: 8
                visible: !layout.maximised

                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Device Name:") }
                    BasicCombobox {
                        id: printerCombo
                        objectName: "printerCombo"
                        width: 220
                        textRole: "modelData"
                        model: layout.dialog ? layout.dialog.printerModel : null
                        currentIndex: -1
                        onCurrentIndexChanged: if (layout.dialog) layout.dialog._choosePrinter(currentIndex)
                    }
                }
                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Related Printer:") }
                    FramedText { id: relatedPrinterText; objectName: "relatedPrinterText"; text: " " + qsTr("No idle printer") }
                }
                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Printing File:") }
                    BasicCombobox {
                        id: fileCombo
                        objectName: "fileCombo"
                        width: 220
                        textRole: "modelData"
                        model: layout.dialog ? layout.dialog.fileModel : null
                        currentIndex: -1
                        onCurrentIndexChanged: {
                            if (layout.dialog && !layout.dialog._filling)
                                layout.dialog._chooseFile(currentIndex, false)
                        }
                        onActivated: {
                            layout.dialog._wantedGcodeId = ""
                            layout.dialog._chooseFile(index, true)
                        }
                    }
                }
                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Device Type:") }
                    FramedText { id: deviceTypeText; objectName: "deviceTypeText"; text: " " + qsTr("Please select a print file") }
                }

                PrintControlTargets {
                    id: targets
                    objectName: "printControlTargets"
                    spacing: 8
                    deviceId: layout.dialog ? layout.dialog.deviceId : ""
                    onCommand: layout.dialog.sendCommand(device, targetInfo, targetValue)
                }

                PrintControlMotion {
                    id: motion
                    objectName: "printControlMotion"
                    visible: !layout.printPage
                    deviceId: layout.dialog ? layout.dialog.deviceId : ""
                    printerName: layout.dialog && layout.dialog.deviceId !== ""
                                 ? String(layout.dialog.printerNameMap[layout.dialog.deviceId] || "") : ""
                    onCommand: layout.dialog.sendCommand(device, targetInfo, targetValue)
                }

                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Printing Progress:") }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Row {
                            StyledLabel { id: stateText; objectName: "stateText"; font.pixelSize: 12; text: "" }
                            StyledLabel {
                                id: progressText
                                objectName: "progressText"
                                width: 50
                                leftPadding: 6
                                font.pixelSize: 12
                                text: ""
                            }
                        }
                        ProgressBar {
                            id: progressBar
                            objectName: "progressBar"
                            width: 220
                            height: 3
                            from: 0
                            to: 100
                            value: 0
                            background: Rectangle { color: Constants.progressBarBgColor }
                            contentItem: Item {
                                Rectangle {
                                    width: progressBar.visualPosition * parent.width
                                    height: parent.height
                                    color: "#1E9BE2"
                                }
                            }
                        }
                    }
                }
                Row {
                    visible: layout.printPage
                    RowLabel { text: qsTr("Printing Time:") }
                    StyledLabel { id: timeText; objectName: "timeText"; height: 28; font.pixelSize: 12; verticalAlignment: Text.AlignVCenter; text: "" }
                }
            }
            Rectangle {
                id: cameraArea
                objectName: "cameraArea"
                width: layout.maximised ? layout.width + 40 : 390
                height: layout.maximised ? layout.height + 40 : 300
                color: "transparent"
                border.width: 1
                border.color: Constants.rectBorderColor
                clip: true
            }
        }

        Rectangle {
            width: mainColumn.width
            height: 1
            color: Constants.splitLineColor
            visible: !layout.maximised && layout.printPage
        }

        Row {
            id: actionRow
            objectName: "actionRow"
            height: 28
            spacing: 10
            visible: !layout.maximised && layout.printPage
            Item { width: 300 - actionRow.spacing; height: 1 }
            ActionButton {
                id: startButton
                objectName: "startButton"
                text: qsTr("  Start")
                idAnimatedEnbale: true
                enabled: printerCombo.currentIndex >= 0 && fileCombo.currentIndex >= 0
                onSigButtonClicked: layout.dialog.startConfirm.show()
            }
            ActionButton {
                id: pauseButton
                objectName: "pauseButton"
                text: qsTr("  Pause")
                onSigButtonClicked: layout.dialog._printCommand("pause", pauseButton)
            }
            ActionButton {
                id: continueButton
                objectName: "continueButton"
                text: qsTr("  Continue")
                onSigButtonClicked: layout.dialog._printCommand("continue", continueButton)
            }
            ActionButton {
                id: stopButton
                objectName: "stopButton"
                text: qsTr("  Stop")
                onSigButtonClicked: layout.dialog.stopConfirm.show()
            }
        }
    }
}
