// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// The plotter's picture settings: the two check boxes, the flip and the
// threshold of the selected picture; a new selection loads them silently.
Item {
    id: part

    property var selShape: null
    property var control: null
    property bool loading: false
    readonly property bool hasPicture: !!pictureOf(selShape)

    signal thresholdChanged(var value)
    signal originalImageShow(var value)
    signal reverseImage(var value)
    signal flipModelValueChanged(var value)

    width: 262
    implicitHeight: 60

    function pictureOf(o) { return o && o.dragType === "image" ? o : null }
    function initState() {}

    function load() {
        loading = true
        var pic = pictureOf(selShape)
        var v = pic ? RealValue.toReal(pic.filpModelValue) : 0
        flipBox.currentIndex = isFinite(v) ? Math.max(0, Math.min(3, Math.round(v))) : 0
        loading = false
    }

    onSelShapeChanged: load()
    Component.onCompleted: load()
    Connections {
        target: part.pictureOf(part.selShape)
        function onFilpModelValueChanged() { part.load() }
    }

    Column {
        y: 10
        spacing: 5
        StyleCheckBox {
            objectName: "originalBox"
            width: 100
            height: 18
            fontSize: 12
            text: qsTr("Original Image Show")
            checked: !!part.pictureOf(part.selShape) && !!part.selShape.originalShow
            onClicked: {
                var state = checked
                if (part.pictureOf(part.selShape))
                    part.selShape.originalShow = state
                checked = Qt.binding(function() { return !!part.pictureOf(part.selShape) && !!part.selShape.originalShow })
                part.originalImageShow(state)
            }
        }
        StyleCheckBox {
            objectName: "reverseBox"
            width: 48
            height: 18
            fontSize: 12
            text: qsTr("Reverse")
            checked: !!part.pictureOf(part.selShape) && !!part.selShape.reverse
            onClicked: {
                var state = checked
                if (part.pictureOf(part.selShape))
                    part.selShape.reverse = state
                checked = Qt.binding(function() { return !!part.pictureOf(part.selShape) && !!part.selShape.reverse })
                part.reverseImage(state)
            }
        }
        Row {
            height: 28
            spacing: 25
            Text {
                width: 90
                height: 28
                text: qsTr("Flip Model")
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14
                font.family: Constants.labelFontFamily
                color: Constants.textColor
            }
            BasicCombobox {
                id: flipBox
                objectName: "flipBox"
                width: 120
                height: 28
                font.pixelSize: 12
                model: [
                    { key: "NoFlip", text: qsTr("No Flip") },
                    { key: "Vertical", text: qsTr("Vertical") },
                    { key: "Horizontal", text: qsTr("Horizontal") },
                    { key: "Simultaneously", text: qsTr("Simultaneously") }
                ]
                textRole: "text"
                onActivated: {
                    if (part.loading)
                        return
                    if (part.pictureOf(part.selShape))
                        part.selShape.filpModelValue = index
                    part.flipModelValueChanged(index)
                }
            }
        }
        LaserSliderRow {
            objectName: "thresholdRow"
            spacing: 10
            label: qsTr("Threshold")
            labelWidth: 105
            labelPixelSize: 14
            sliderWidth: 70
            fieldWidth: 40
            target: part.pictureOf(part.selShape)
            propertyName: "threshold"
            from: 1
            to: 255
            onUserChanged: part.thresholdChanged(value)
        }
    }
}
