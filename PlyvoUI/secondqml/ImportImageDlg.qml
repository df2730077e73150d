// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// Asks for the dimensions of a relief made from a picture and how
// brightness maps to height. "Yes" closes, then emits accept(); "Cancel"
// emits cancel(), then closes.
BasicDialog {
    id: control

    property alias myBase: baseField.text
    property alias myHeight: heightField.text
    property alias myWidth: widthField.text
    property alias myCmbCurrentIndex: lighterBox.currentIndex
    property alias myColorModel: colorModelField.text
    property alias mySmothing: smoothingField.text
    readonly property alias warning: warning
    // A size that is empty or rounds to 0.00 counts as missing.
    readonly property bool inputMissing: missingSize(myBase) || missingSize(myHeight) || missingSize(myWidth)
                                         || mySmothing === ""

    signal accept()
    signal cancel()

    width: 460
    height: 410
    titleHeight: 30
    title: qsTr("Image Config")

    function missingSize(text) {
        var v = RealValue.parse(text)
        return !isFinite(v) || RealValue.roundHalfAway(v, 2) <= 0
    }
    function initTextVelue() {
        myBase = "0.35"
        myHeight = "2.2"
        myWidth = "140"
        myCmbCurrentIndex = 0
        myColorModel = "Linear"
        mySmothing = "9"
    }
    function yes() {
        if (inputMissing)
            return
        close()
        accept()
    }
    function no() {
        cancel()
        close()
    }

    RegularExpressionValidator {
        id: positiveDecimal
        regularExpression: /(^[1-9](\d+)?(\.\d{1,4})?$)|(^\d\.\d{1,4}$)/
    }
    RegularExpressionValidator {
        id: smoothingRange
        regularExpression: /^([0-9]|(1[0-8]))$/
    }

    Item {
        y: control.titleHeight
        width: 360
        height: parent.height - control.titleHeight

        Grid {
            id: grid
            x: 50
            y: 40
            columns: 2
            spacing: 10
            Text { width: 160; height: 30; verticalAlignment: Text.AlignVCenter; text: qsTr("Base(mm)"); font.pixelSize: Constants.labelFontPixelSize; font.family: Constants.labelFontFamily; color: Constants.textColor }
            BasicDialogTextField { id: baseField; objectName: "baseField"; width: 140; height: 30; text: "0.35"; baseValidator: positiveDecimal }
            Text { width: 160; height: 30; verticalAlignment: Text.AlignVCenter; text: qsTr("Height(mm)"); font.pixelSize: Constants.labelFontPixelSize; font.family: Constants.labelFontFamily; color: Constants.textColor }
            BasicDialogTextField { id: heightField; objectName: "heightField"; width: 140; height: 30; text: "2.2"; baseValidator: positiveDecimal }
            Text { width: 160; height: 30; verticalAlignment: Text.AlignVCenter; text: qsTr("Width(mm)"); font.pixelSize: Constants.labelFontPixelSize; font.family: Constants.labelFontFamily; color: Constants.textColor }
            BasicDialogTextField { id: widthField; objectName: "widthField"; width: 140; height: 30; text: "140"; baseValidator: positiveDecimal }
            Text { width: 160; height: 30; text: "" }
            BasicCombobox {
                id: lighterBox
                objectName: "lighterBox"
                width: 140
                height: 30
                font.pixelSize: 12
                model: [qsTr("Darker is higher"), qsTr("Lighter is higher")]
                currentIndex: 0
            }
            Text { width: 160; height: 30; verticalAlignment: Text.AlignVCenter; text: qsTr("Color model"); font.pixelSize: Constants.labelFontPixelSize; font.family: Constants.labelFontFamily; color: Constants.textColor }
            BasicDialogTextField { id: colorModelField; objectName: "colorModelField"; width: 140; height: 30; text: "Linear"; enabled: false; color: "white"; limitEnable: false }
            Text { width: 160; height: 30; verticalAlignment: Text.AlignVCenter; text: qsTr("Smothing"); font.pixelSize: Constants.labelFontPixelSize; font.family: Constants.labelFontFamily; color: Constants.textColor }
            BasicDialogTextField { id: smoothingField; objectName: "smoothingField"; width: 140; height: 30; text: "9"; placeholderText: qsTr("Input 0-18"); baseValidator: smoothingRange }
        }
        Text {
            id: warning
            objectName: "inputWarning"
            x: 50
            anchors.top: grid.bottom
            anchors.topMargin: 10
            visible: control.inputMissing
            text: qsTr("Please make sure the input is not empty !!")
            color: "red"
            font.pixelSize: Constants.labelFontPixelSize
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 15
        BasicDialogButton {
            objectName: "yesButton"
            width: 80
            height: 30
            text: qsTr("Yes")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control.yes()
        }
        BasicDialogButton {
            objectName: "cancelButton"
            width: 80
            height: 30
            text: qsTr("Cancel")
            btnRadius: 3
            btnBorderW: 0
            defaultBtnBgColor: Constants.profileBtnColor
            hoveredBtnBgColor: Constants.profileBtnHoverColor
            onSigButtonClicked: control.no()
        }
    }
}
