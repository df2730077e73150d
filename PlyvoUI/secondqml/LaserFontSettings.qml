// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// Text, font family and size of the selected text object. A text object
// that becomes current loads all three (no write-back); the user's edits go
// to the object: an emptied text or a size of 0 is refused and the field
// shows the object's value again.
Column {
    id: part

    property var selShape: null
    property var control: null
    property alias fontText: textField.text
    property alias fontFamily: familyBox.currentText
    property alias fontSize: sizeField.text
    property var fontStyle
    property bool loading: false
    readonly property bool hasText: !!textOf(selShape)
    readonly property var families: control && typeof control.getFontFamilys === "function"
                                    ? control.getFontFamilys() : []

    width: 300
    height: 130
    spacing: 5
    topPadding: 5

    function textOf(o) { return o && o.dragType === "text" ? o : null }
    function load() {
        loading = true
        var t = textOf(selShape)
        if (t) {
            textField.text = t.text
            var i = familyBox.find(t.fontfamily)
            if (i >= 0)
                familyBox.currentIndex = i
            sizeField.text = String(Math.round(t.fontsize))
        }
        loading = false
    }

    function applyText() {
        var t = textOf(selShape)
        if (loading || !t || textField.text === "")
            return
        t.text = textField.text
    }
    function applyFont() {
        var t = textOf(selShape)
        if (loading || !t)
            return
        var size = RealValue.parse(sizeField.text)
        if (!isFinite(size) || Math.round(size) <= 0)
            return
        t.fontfamily = familyBox.currentText
        t.fontstyle = fontStyle === undefined ? "" : fontStyle
        t.fontsize = Math.round(size)
    }

    onSelShapeChanged: load()
    onFontStyleChanged: applyFont()
    Component.onCompleted: load()

    Row {
        spacing: 25
        height: 28
        Text {
            width: 90
            height: 28
            text: qsTr("Text")
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
        }
        BasicDialogTextField {
            id: textField
            objectName: "fontTextField"
            width: 120
            height: 28
            font.pointSize: 12
            text: "Plyvo"
            placeholderText: qsTr("Please input text")
            baseValidator: noSpace
            RegularExpressionValidator {
                id: noSpace
                regularExpression: /^\S{0,100}$/
            }
            onTextChanged: part.applyText()
            onEditingFinished: {
                if (text === "" && part.textOf(part.selShape))
                    part.load()
            }
        }
    }
    Row {
        spacing: 25
        height: 28
        Text {
            width: 90
            height: 28
            text: qsTr("Font Family")
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
        }
        BasicCombobox {
            id: familyBox
            objectName: "fontFamilyBox"
            width: 120
            height: 28
            font.pixelSize: 12
            model: part.families
            onActivated: part.applyFont()
        }
    }
    Row {
        spacing: 25
        height: 28
        Text {
            width: 90
            height: 28
            text: qsTr("Font Size")
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12
            font.family: Constants.labelFontFamily
            color: Constants.textColor
        }
        BasicDialogTextField {
            id: sizeField
            objectName: "fontSizeField"
            width: 120
            height: 28
            font.pixelSize: 12
            unitChar: "pt"
            text: "30"
            onTextChanged: part.applyFont()
            onEditingFinished: {
                var v = RealValue.parse(text)
                if (!isFinite(v) || Math.round(v) <= 0)
                    part.load()
            }
        }
    }
}
