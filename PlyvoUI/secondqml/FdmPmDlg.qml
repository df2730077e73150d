// SPDX-License-Identifier: MIT
// Controls a filament printer on a serial (USB) port through the host's
// serial sender: port, temperatures, position, fan, file, print control and a
// console of the traffic. The connection state lives in the sender only.
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import PlyvoUI 1.0
import "../qml" as Menus

BasicDialog {
    id: control

    property var my_sender: null
    property alias filePath: pathField.text
    // The console keeps at most this many lines.
    readonly property int consoleLines: 300

    width: 585
    height: 630
    titleHeight: 30
    title: qsTr("USB Print")

    function appedtext(ptest) {
        _append(String(ptest) + "\n")
    }

    function _consoleLine(msg, mt) {
        _append(String(msg) + " time:" + String(mt) + "\n")
    }

    // The console's text is kept here and shown at most every 50 ms: a busy
    // print reports hundreds of lines a second, and the text area's own
    // history would grow with every edit.
    property string _log: ""
    property int _logLines: 1
    function _append(text) {
        _log += text
        _logLines += text.split("\n").length - 1
        // While more than 300 lines are held, the oldest 300 characters go.
        while (_logLines > consoleLines && _log.length > 0) {
            var removed = _log.substring(0, 300)
            _log = _log.substring(removed.length)
            _logLines -= removed.split("\n").length - 1
        }
        if (!showTimer.running)
            showTimer.start()
    }
    Timer {
        id: showTimer
        interval: 50
        onTriggered: control._showLog()
    }
    function _showLog() {
        if (console_.text === _log)
            return
        console_.text = _log
        console_.cursorPosition = console_.length
    }
    function _clearLog() {
        _log = ""
        _logLines = 1
        showTimer.stop()
        console_.clear()
    }

    function _call(name) {
        if (!my_sender || typeof my_sender[name] !== "function") {
            console.warn("FdmPmDlg: the serial sender has no " + name + "()")
            return undefined
        }
        var args = Array.prototype.slice.call(arguments, 1)
        return my_sender[name].apply(my_sender, args)
    }

    function refreshPorts() {
        var ports = _call("getMyserialport")
        portBox.model = ports ? ports : []
    }

    property var _connected: null
    onMy_senderChanged: {
        if (_connected)
            senderConnections.target = null
        _connected = my_sender
        senderConnections.target = my_sender
        refreshPorts()
    }
    Component.onCompleted: refreshPorts()

    Connections {
        id: senderConnections
        target: null
        ignoreUnknownSignals: true
        function onSig_mousesettemputer(tem) {
            if (Number(tem) !== nozzleBox.realValue)
                control._call("set_nozzletemputer", nozzleBox.realValue)
        }
        function onSig_mousesettemputer_127(tem) { nozzleBox.realValue = Number(tem) }
        function onSig_mousetemputer(tem) { nozzleReading.value = String(tem) }
        function onSig_hotbedsettemputer(tem) {
            if (Number(tem) !== bedBox.realValue)
                control._call("set_hotbedtemputer", bedBox.realValue)
        }
        function onSig_hotbedsettemputer_127(tem) { bedBox.realValue = Number(tem) }
        function onSig_hotbedtemputer(tem) { bedReading.value = String(tem) }
        function onSig_xpoint(po) { xRow.field.text = String(po) }
        function onSig_ypoint(po) { yRow.field.text = String(po) }
        function onSig_zpoint(po) { zRow.field.text = String(po) }
        function onSig_filenamechange(fn) { pathField.text = String(fn) }
        function onSig_sendmessage(msg, mt) { control._consoleLine(msg, mt) }
        function onSig_rcvmessage(msg, mt) { control._consoleLine(msg, mt) }
        function onSig_pausedok(paused) { control.appedtext(paused ? qsTr("Suspend Successful") : qsTr("Suspend failure")) }
        function onSig_resumedok(resumed) { control.appedtext(resumed ? qsTr("Resume Successful") : qsTr("Resume failure")) }
    }

    component RowLabel: StyledLabel {
        width: 180
        height: 28
        font.pixelSize: Constants.labelFontPixelSize
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    component SmallButton: BasicButton {
        width: 80
        height: 28
        btnRadius: 3
        btnBorderW: 0
        defaultBtnBgColor: Constants.profileBtnColor
        hoveredBtnBgColor: Constants.profileBtnHoverColor
    }
    component BottomButton: SmallButton { width: 125 }
    component Reading: StyledLabel {
        property string value: "0"
        property color valueColor: "red"
        width: 40
        height: 28
        font.pixelSize: 12
        textFormat: Text.StyledText
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        // The value is a number from the sender; anything else shows plainly.
        text: isNaN(Number(value)) ? "" : "<font color=\"" + valueColor + "\">" + Number(value) + "</font>℃"
    }
    component PositionRow: Row {
        property alias field: posField
        property alias label: posLabel.text
        signal refresh()
        spacing: 10
        RowLabel { id: posLabel }
        BasicTextField {
            id: posField
            width: 260
            height: 28
            font.pixelSize: 12
            readOnly: true
            text: "0"
        }
        SmallButton { text: qsTr("Refresh"); onSigButtonClicked: parent.refresh() }
    }

    Column {
        x: 25
        y: 50
        spacing: 10

        Row {
            spacing: 10
            RowLabel { text: qsTr("Serial Port Number:") }
            BasicCombobox {
                id: portBox
                objectName: "portBox"
                width: 170
                height: 28
                font.pixelSize: 12
                onActivated: control._call("un_init")
            }
            SmallButton {
                objectName: "connectButton"
                text: qsTr("Connect")
                onSigButtonClicked: control._call("init_local", portBox.currentText)
            }
            SmallButton {
                objectName: "portRefreshButton"
                text: qsTr("Refresh")
                onSigButtonClicked: {
                    control.refreshPorts()
                    control._call("un_init")
                }
            }
        }

        Row {
            spacing: 10
            RowLabel { text: qsTr("Nozzle Temperature:") }
            LeftToolSpinBox {
                id: nozzleBox
                objectName: "nozzleBox"
                width: 290
                height: 28
                realFrom: 0
                realTo: 500
                realStepSize: 5
                decimals: 0
                unitchar: "℃"
                realValue: 0
                onValueEdited: control._call("set_nozzletemputer", realValue)
            }
            Reading { id: nozzleReading; objectName: "nozzleReading"; valueColor: "#FF0E3B" }
        }

        Row {
            spacing: 10
            RowLabel { text: qsTr("Material Bed Temperature:") }
            LeftToolSpinBox {
                id: bedBox
                objectName: "bedBox"
                width: 290
                height: 28
                realFrom: 0
                realTo: 500
                realStepSize: 5
                decimals: 0
                unitchar: "℃"
                realValue: 0
                onValueEdited: control._call("set_hotbedtemputer", realValue)
            }
            Reading { id: bedReading; objectName: "bedReading"; valueColor: "#01C70A" }
        }

        PositionRow { id: xRow; objectName: "xRow"; label: qsTr("X Position:"); onRefresh: control._call("x_reset") }
        PositionRow { id: yRow; objectName: "yRow"; label: qsTr("Y Position:"); onRefresh: control._call("y_reset") }
        PositionRow { id: zRow; objectName: "zRow"; label: qsTr("Z Position:"); onRefresh: control._call("z_reset") }

        Row {
            spacing: 10
            RowLabel { text: qsTr("Fun Speed:") }
            BasicSlider {
                id: fanSlider
                objectName: "fanSlider"
                width: 345
                height: 25
                from: 1
                to: 100
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: 50
                anchors.verticalCenter: parent.verticalCenter
                // Every whole value the user passes is sent once.
                property int sentValue: 50
                onMoved: {
                    var v = Math.round(value)
                    if (v === sentValue)
                        return
                    sentValue = v
                    control._call("set_fanspeed", v)
                }
            }
        }

        Row {
            spacing: 10
            BasicTextField {
                id: pathField
                objectName: "filePathField"
                accessibleName: qsTr("File")
                width: 450
                height: 28
                readOnly: true
            }
            SmallButton {
                objectName: "openFileButton"
                text: qsTr("Open File")
                onSigButtonClicked: control.openFileDialog()
            }
        }

        BasicScrollView {
            id: consoleView
            objectName: "consoleView"
            width: 540
            height: 166
            clip: true
            vpolicy: ScrollBar.AsNeeded
            hpolicy: ScrollBar.AsNeeded
            TextArea {
                id: console_
                objectName: "console"
                Accessible.name: qsTr("Printer console")
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.NoWrap
                textFormat: TextEdit.PlainText
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
                background: Rectangle {
                    color: Constants.dialogItemRectBgColor
                    border.width: 1
                    border.color: Constants.dialogItemRectBgBorderColor
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: consoleMenu.popup()
                }
                Menus.BasicMenuStyle {
                    id: consoleMenu
                    objectName: "consoleMenu"
                    Menus.BasicMenuItemStyle {
                        objectName: "clearAllItem"
                        text: qsTr("Clear All")
                        onTriggered: control._clearLog()
                    }
                }
            }
        }

        Row {
            spacing: 10
            BasicTextField {
                id: commandField
                objectName: "commandField"
                width: 450
                height: 28
                placeholderText: qsTr("putin ASCII")
                baseValidator: RegularExpressionValidator { regularExpression: /^\S{0,100}$/ }
            }
            SmallButton {
                objectName: "sendButton"
                text: qsTr("Send")
                onSigButtonClicked: {
                    control.appedtext(commandField.text)
                    control._call("send_Gcode", commandField.text)
                }
            }
        }

        Rectangle {
            width: 540
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        Row {
            spacing: 13
            BottomButton {
                objectName: "printButton"
                text: qsTr("Print")
                onSigButtonClicked: control._call("rungcodefile", pathField.text)
            }
            BottomButton {
                objectName: "suspendButton"
                text: qsTr("Suspend")
                onSigButtonClicked: {
                    control.appedtext(qsTr("Suspend"))
                    control._call("pausecodefile")
                }
            }
            BottomButton {
                objectName: "resumeButton"
                text: qsTr("Resume")
                onSigButtonClicked: {
                    control.appedtext(qsTr("Resume"))
                    control._call("resumecodefile")
                }
            }
            BottomButton {
                objectName: "disconnectButton"
                text: qsTr("Disconnect")
                onSigButtonClicked: {
                    control.appedtext(qsTr("Disconnect"))
                    control._call("un_init")
                }
            }
        }
    }

    // The file dialog is made when it is needed and goes when it closes.
    function openFileDialog() {
        var dialog = fileDialogComponent.createObject(control)
        if (dialog)
            dialog.open()
    }
    Component {
        id: fileDialogComponent
        FileDialog {
            id: fileDialog
            title: qsTr("Open")
            nameFilters: [qsTr("Gcode Files (*.gcode *.gco *.x3g)"), "*.*"]
            onAccepted: {
                control._call("addnewfile", fileUrl.toString())
                fileDialog.destroy()
            }
            onRejected: fileDialog.destroy()
        }
    }
}
