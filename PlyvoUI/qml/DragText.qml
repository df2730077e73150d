// SPDX-License-Identifier: MIT
// One line of text on the laser canvas. The box always takes the size of
// the text; the corner handles step the font size. A double-click edits the
// text in place.
import QtQuick 2.15
import PlyvoUI 1.0

DragFrame {
    id: control
    dragType: "text"
    handlesShown: control.selected === true
    resizeMode: "font"

    property var threshold: 50
    property alias txt: textInput
    property alias fontfamily: textInput.font.family
    property alias fontsize: textInput.font.pointSize
    property alias fontstyle: textInput.font.styleName
    property alias text: textInput.text
    readonly property alias textWidth: textInput.contentWidth
    readonly property alias textHeight: textInput.contentHeight
    // The last text that was not empty: an emptied text gets it back, since
    // a box of no size could not be clicked again.
    property string lastText: "Plyvo"
    // The font size when the current gesture began.
    property var oldFontsize: 30

    function keepContentSize() {
        width = Qt.binding(function() { return textInput.contentWidth })
        height = Qt.binding(function() { return textInput.contentHeight })
    }
    function finishEditing() {
        if (textInput.text === "")
            textInput.text = lastText
        if (textInput.activeFocus) {
            textInput.focus = false
            if (parent && typeof parent.verifyFocus === "function")
                parent.verifyFocus()
        }
    }

    // The drawing panel creates texts with a size: the content decides.
    Component.onCompleted: keepContentSize()
    onFontStepped: fontsize = Math.max(1, fontsize + delta)
    onGestureStarted: oldFontsize = fontsize
    onBodyDoubleClicked: {
        textInput.forceActiveFocus()
        textInput.cursorPosition = Math.min(1, textInput.length)
    }
    onSelectedChanged: {
        if (selected !== true)
            finishEditing()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: control.selected === true ? 1 : 0
        border.color: Constants.textColor
    }
    TextInput {
        id: textInput
        objectName: "textInput"
        text: "Plyvo"
        font.family: "Arial"
        font.pointSize: 30
        color: control.hasError === true ? "#FF8080" : Constants.textColor
        opacity: control.hasError === true ? 0.5 : 1
        selectByMouse: false
        onTextChanged: {
            if (text !== "")
                control.lastText = text
        }
        onAccepted: control.finishEditing()
        onActiveFocusChanged: {
            if (!activeFocus && text === "")
                text = control.lastText
        }
    }
}
