// SPDX-License-Identifier: MIT
// The compact support pop-up: automatic generation with fixed defaults,
// adding and deleting supports by hand, and clearing them.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "EditLock.js" as EditLock
import "SupportGrid.js" as SupportGrid

Rectangle {
    id: panel
    property var control: null
    property bool addSuportMode: true
    readonly property int checkboxWidth: 15
    readonly property int textfileWidth: 60
    readonly property int margin: 10
    readonly property int panelFontSize: 18
    readonly property int resetButtonHeight: 23
    readonly property int resetButtonWidth: 160
    readonly property real minimumGrid: 0.1
    // The boxes keep their dark background in both themes.
    readonly property color boxTextColor: "#E3EBEE"
    readonly property alias gridField: gridField
    readonly property alias angleField: angleField
    readonly property alias bedCheck: bedCheck

    width: 252
    height: 390
    radius: 5
    color: Constants.itemBackgroundColor

    function _call(name, args) {
        if (!EditLock.has("SupportPanel", control, [name]))
            return false
        control[name].apply(control, args || [])
        return true
    }
    function _clampFinished() {
        var t = SupportGrid.finished(gridField.text, minimumGrid)
        if (t !== null)
            gridField.text = t
    }
    function generate() {
        if (!SupportGrid.canGenerate(gridField.text, angleField.text))
            return
        _call("autoAddSupport", [SupportGrid.number(gridField.text), SupportGrid.number(angleField.text), bedCheck.checked])
    }
    function addMode() {
        if (gridField.text === "" || gridField.text === "0")
            gridField.text = "0.1"
        if (_call("addMode"))
            addSuportMode = true
    }
    function deleteMode() {
        if (_call("deleteMode"))
            addSuportMode = false
    }

    Text {
        id: title
        y: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Support")
        color: Constants.textColor
        font.family: Constants.labelFontFamily
        font.pixelSize: Constants.labelLargeFontPixelSize
    }

    Rectangle {
        id: autoBox
        x: panel.margin
        y: title.y + title.height + 20
        width: panel.width - 20
        height: 180
        color: Constants.itemChildBackgroundColor
        border.color: Constants.rectBorderColor

        Column {
            x: panel.margin
            y: panel.margin
            width: parent.width - 2 * panel.margin
            spacing: 10
            Text {
                text: qsTr("Auto Support")
                color: panel.boxTextColor
                font.family: Constants.labelFontFamily
                font.pixelSize: Constants.labelFontPixelSize
            }
            Row {
                spacing: 10
                Text {
                    width: 100
                    height: 28
                    text: qsTr("Support Grid")
                    color: panel.boxTextColor
                    verticalAlignment: Text.AlignVCenter
                    font.family: Constants.labelFontFamily
                    font.pixelSize: Constants.labelFontPixelSize
                }
                SizeTextField {
                    id: gridField
                    objectName: "gridField"
                    width: 100
                    height: 28
                    text: "0.1"
                    placeholderText: "[0.1,20.0]"
                    onActiveFocusChanged: panel._clampFinished()
                    onEditingFinished: panel._clampFinished()
                    onTextChanged: {
                        var t = SupportGrid.typing(text, panel.minimumGrid)
                        if (t !== null) {
                            text = t
                            return
                        }
                        panel._call("changeSize", [text])
                    }
                }
            }
            Row {
                spacing: 10
                Text {
                    width: 100
                    height: 28
                    text: qsTr("Maximum Angle")
                    color: panel.boxTextColor
                    verticalAlignment: Text.AlignVCenter
                    font.family: Constants.labelFontFamily
                    font.pixelSize: Constants.labelFontPixelSize
                }
                SizeTextField {
                    id: angleField
                    objectName: "angleField"
                    width: gridField.width
                    height: 28
                    unitchar: "(°)"
                    text: "30"
                }
            }
            CheckBox {
                id: bedCheck
                objectName: "bedCheck"
                height: 20
                padding: 0
                text: qsTr("Only add support to the hot bed")
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
                indicator: Rectangle {
                    implicitWidth: 15
                    implicitHeight: 15
                    y: (bedCheck.height - height) / 2
                    color: Constants.checkBoxBgColor
                    border.color: Constants.checkBoxBorderColor
                    Rectangle {
                        anchors.centerIn: parent
                        width: 7
                        height: 7
                        color: "#3492FF"
                        visible: bedCheck.checked
                    }
                }
                contentItem: Text {
                    leftPadding: bedCheck.indicator.width + 6
                    text: bedCheck.text
                    font: bedCheck.font
                    color: "#E3EBEE"
                    verticalAlignment: Text.AlignVCenter
                }
            }
            SupportPanelButton {
                objectName: "autoButton"
                width: parent.width
                height: 32
                text: qsTr("Automatic Support")
                enabled: SupportGrid.canGenerate(gridField.text, angleField.text)
                onClicked: panel.generate()
            }
        }
    }

    Rectangle {
        id: customBox
        x: panel.margin
        y: autoBox.y + autoBox.height + 20
        width: autoBox.width
        height: 80
        color: Constants.itemChildBackgroundColor
        border.color: Constants.rectBorderColor

        Text {
            x: panel.margin
            y: 6
            text: qsTr("Custom Support")
            color: panel.boxTextColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }
        SupportPanelButton {
            objectName: "addButton"
            x: 5
            y: parent.height - height - 8
            width: parent.width / 2 - 10
            height: 32
            text: qsTr("Add")
            disabledColor: "#3492FF"
            enabled: !panel.addSuportMode
            onClicked: panel.addMode()
        }
        SupportPanelButton {
            objectName: "deleteButton"
            x: parent.width - width - 5
            y: parent.height - height - 8
            width: parent.width / 2 - 10
            height: 32
            text: qsTr("Delete")
            disabledColor: "#3492FF"
            enabled: panel.addSuportMode
            onClicked: panel.deleteMode()
        }
    }

    SupportPanelButton {
        objectName: "clearButton"
        x: customBox.x
        y: customBox.y + customBox.height + 10
        width: customBox.width
        height: 32
        text: qsTr("Clear All Supports")
        onClicked: panel._call("removeAll")
    }
}
