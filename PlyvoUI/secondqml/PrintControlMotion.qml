// SPDX-License-Identifier: MIT
// The "Adjustment" rows of the printer control dialog: fan switch, jog pad,
// position read-out and step choice. A jog is sent one second after the
// last press of its axis, to the printer that was shown when it was made.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "PrintControlDocs.js" as Docs

Column {
    id: control

    property string deviceId: ""
    // Model name of the shown printer; decides the Z direction.
    property string printerName: ""
    property int labelWidth: 120
    property int rowHeight: 28

    property int curFanSwitch: 0
    property bool fanSwitchIsChanged: false
    property int fanSwitchCount: 0

    property real moveCurAxisX: 0
    property real moveCurAxisY: 0
    property real moveCurAxisZ: 0
    property real moveCurRealAxisX: 0
    property real moveCurRealAxisY: 0
    property real moveCurRealAxisZ: 0
    property bool moveAxisXAddIsChanged: false
    property bool moveAxisYAddIsChanged: false
    property bool moveAxisZAddIsChanged: false

    // The jog step in millimetres; 0.1 at first.
    property real step: 0.1
    readonly property bool reverseZ: isReverseZAxisOperation(printerName)

    signal command(var device, var targetInfo, var targetValue)

    // Models whose bed moves down as Z grows: Z+ lowers the commanded Z.
    readonly property var reverseZModels: ["Plyvo Cube K1", "Plyvo Cube K1 Plus", "Plyvo Cube K2",
        "Plyvo Cube K2 Pro", "Plyvo Cube K3", "Plyvo Cube K3 Max", "Plyvo Tower T3"]
    function isReverseZAxisOperation(name) {
        return reverseZModels.indexOf(String(name)) >= 0
    }

    property var _pending: ({})

    function _queue(targetInfo, value, delay) {
        if (deviceId === "")
            return
        var pending = _pending[targetInfo]
        if (pending && pending.device !== deviceId)
            _send(targetInfo)
        _pending[targetInfo] = { device: deviceId, value: value }
        delay.restart()
    }
    function _send(targetInfo) {
        var pending = _pending[targetInfo]
        delete _pending[targetInfo]
        if (pending)
            command(pending.device, targetInfo, pending.value)
    }
    function _cancel(delay) {
        delay.stop()
        delete _pending[delay.targetInfo]
    }
    function flush() {
        for (var i = 0; i < _delays.length; ++i) {
            if (_delays[i].running) {
                _delays[i].stop()
                _send(_delays[i].targetInfo)
            }
        }
    }

    // Moves an axis by delta (mm), never below zero.
    function jog(axis, delta) {
        if (deviceId === "")
            return
        var name = "moveCurAxis" + axis
        var next = Docs.round2(control[name] + delta)
        if (next < 0)
            return
        control["moveAxis" + axis + "AddIsChanged"] = true
        control[name] = next
        var delay = axis === "X" ? xDelay : (axis === "Y" ? yDelay : zDelay)
        _queue("gcodeCmdG0" + axis, Docs.hundredths(next), delay)
    }
    function homeXY() {
        if (deviceId === "")
            return
        moveAxisXAddIsChanged = true
        moveAxisYAddIsChanged = true
        moveCurAxisX = 0
        moveCurAxisY = 0
        _cancel(xDelay)
        _cancel(yDelay)
        _queue("gcodeCmdG28XY", 0, xyHomeDelay)
    }
    function homeZ() {
        if (deviceId === "")
            return
        moveAxisZAddIsChanged = true
        moveCurAxisZ = 0
        _cancel(zDelay)
        _queue("gcodeCmdG28Z", 0, zHomeDelay)
    }
    function toggleFan() {
        if (deviceId === "")
            return
        fanSwitchIsChanged = true
        fanSwitchCount = 0
        curFanSwitch = curFanSwitch === 0 ? 1 : 0
        command(deviceId, "fanswitch", curFanSwitch)
    }

    // Refresh steps for the fan and the positions, from the shown device's
    // caches (undefined when they hold nothing).
    function refreshFan(fan) {
        if (fanSwitchIsChanged) {
            if (fanSwitchCount + 1 >= 2) {
                fanSwitchIsChanged = false
                fanSwitchCount = 0
            } else {
                fanSwitchCount += 1
            }
            return
        }
        if (fan === "0")
            curFanSwitch = 0
        else if (fan === "1")
            curFanSwitch = 1
    }
    function refreshPositions(positionText) {
        var axes = Docs.position(positionText)
        if (!axes)
            return
        var names = ["X", "Y", "Z"]
        for (var i = 0; i < names.length; ++i) {
            var a = names[i]
            if (axes[a] === undefined)
                continue
            var v = Docs.round2(axes[a])
            control["moveCurRealAxis" + a] = v
            if (!control["moveAxis" + a + "AddIsChanged"])
                control["moveCurAxis" + a] = v
        }
    }
    // A newly chosen printer: its positions, 0.00 where it reported none.
    function takePositions(positionText) {
        moveAxisXAddIsChanged = false
        moveAxisYAddIsChanged = false
        moveAxisZAddIsChanged = false
        moveCurAxisX = 0; moveCurAxisY = 0; moveCurAxisZ = 0
        moveCurRealAxisX = 0; moveCurRealAxisY = 0; moveCurRealAxisZ = 0
        refreshPositions(positionText)
    }
    function clearEditFlags() {
        moveAxisXAddIsChanged = false
        moveAxisYAddIsChanged = false
        moveAxisZAddIsChanged = false
    }

    function _axisText(letter, commanded, reported, colour) {
        return letter + ": <font color=\"" + colour + "\">" + commanded.toFixed(2) + "</font>/" + reported.toFixed(2)
    }

    readonly property var _delays: [xDelay, yDelay, zDelay, xyHomeDelay, zHomeDelay]
    Timer { id: xDelay; interval: 1000; property string targetInfo: "gcodeCmdG0X"; onTriggered: control._send(targetInfo) }
    Timer { id: yDelay; interval: 1000; property string targetInfo: "gcodeCmdG0Y"; onTriggered: control._send(targetInfo) }
    Timer { id: zDelay; interval: 1000; property string targetInfo: "gcodeCmdG0Z"; onTriggered: control._send(targetInfo) }
    Timer { id: xyHomeDelay; interval: 1000; property string targetInfo: "gcodeCmdG28XY"; onTriggered: control._send(targetInfo) }
    Timer { id: zHomeDelay; interval: 1000; property string targetInfo: "gcodeCmdG28Z"; onTriggered: control._send(targetInfo) }

    spacing: 10

    Row {
        height: control.rowHeight
        StyledLabel { width: control.labelWidth; height: parent.height; rightPadding: 4; text: qsTr("Fan:"); font.pixelSize: 12; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; verticalAlignment: Text.AlignVCenter }
        Button {
            id: fanButton
            objectName: "fanButton"
            Accessible.name: qsTr("Fan")
            Accessible.checkable: true
            Accessible.checked: control.curFanSwitch === 1
            anchors.verticalCenter: parent.verticalCenter
            width: 40; height: 20; padding: 0
            background: Image { source: control.curFanSwitch === 1 ? Constants.printFanOnImg : Constants.printFanOffImg }
            contentItem: Item {}
            onClicked: control.toggleFan()
        }
    }

    Column {
        spacing: 5
        Row {
            Item { width: 50; height: 1 }
            PrintControlJogButton { objectName: "jogYUp"; family: "printMoveAxisYUp"; onClicked: control.jog("Y", control.step) }
            Item { width: 69; height: 1 }
            PrintControlJogButton {
                objectName: "jogZUp"; family: "printMoveAxisZUp"
                enabled: !control.reverseZ || control.moveCurAxisZ >= control.step
                onClicked: control.jog("Z", control.reverseZ ? -control.step : control.step)
            }
        }
        Row {
            spacing: 5
            PrintControlJogButton {
                objectName: "jogXDown"; family: "printMoveAxisXDown"
                enabled: control.moveCurAxisX >= control.step
                onClicked: control.jog("X", -control.step)
            }
            PrintControlJogButton { objectName: "homeXY"; accessibleName: qsTr("Home X and Y"); family: "printMoveAxisZero"; onClicked: control.homeXY() }
            PrintControlJogButton { objectName: "jogXUp"; family: "printMoveAxisXUp"; onClicked: control.jog("X", control.step) }
            Item { width: 9; height: 1 }
            PrintControlJogButton { objectName: "homeZ"; accessibleName: qsTr("Home Z"); family: "printMoveAxisZero"; onClicked: control.homeZ() }
        }
        Row {
            Item { width: 50; height: 1 }
            PrintControlJogButton {
                objectName: "jogYDown"; family: "printMoveAxisYDown"
                enabled: control.moveCurAxisY >= control.step
                onClicked: control.jog("Y", -control.step)
            }
            Item { width: 69; height: 1 }
            PrintControlJogButton {
                objectName: "jogZDown"; family: "printMoveAxisZDown"
                enabled: control.reverseZ || control.moveCurAxisZ >= control.step
                onClicked: control.jog("Z", control.reverseZ ? control.step : -control.step)
            }
        }
    }

    Row {
        spacing: 5
        Repeater {
            model: [
                { letter: "X", colour: "#FF0E3B" },
                { letter: "Y", colour: "#00FF00" },
                { letter: "Z", colour: "#3782FF" }
            ]
            Rectangle {
                width: 120; height: 28
                color: Constants.textBackgroundColor
                border.width: 1
                border.color: Constants.dialogItemRectBgBorderColor
                Text {
                    objectName: "position" + modelData.letter
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 12
                    font.family: Constants.labelFontFamily
                    color: Constants.textColor
                    textFormat: Text.StyledText
                    text: control._axisText(modelData.letter, control["moveCurAxis" + modelData.letter],
                                            control["moveCurRealAxis" + modelData.letter], modelData.colour)
                }
            }
        }
    }

    Row {
        height: 20
        spacing: 20
        ButtonGroup { id: stepGroup }
        Repeater {
            model: [0.1, 1, 10]
            BasicRadioButton {
                objectName: "step" + modelData
                height: 20
                text: modelData + "mm"
                ButtonGroup.group: stepGroup
                checkRadiusColor: "#1E9BE2"
                checked: control.step === modelData
                onToggled: if (checked) control.step = modelData
            }
        }
    }
}
