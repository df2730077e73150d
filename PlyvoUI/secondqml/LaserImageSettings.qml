// SPDX-License-Identifier: MIT
import QtQuick 2.15
import PlyvoUI 1.0
import "../qml/RealValue.js" as RealValue

// How the selected picture is turned into engraving: the processing mode and
// the picture adjustments. The part reads and writes the picture's own
// settings; the panel passes each signal on to the host. A new selection
// loads the rows silently.
Item {
    id: part

    property var selShape: null
    property var control: null
    // 0 Black, 1 Line Gray, 2 Jitter Gray, 3 Vector
    property int mode: 0
    property bool loading: false
    readonly property bool hasPicture: !!pictureOf(selShape)

    signal blackSelected()
    signal graySelected()
    signal ditheringImage()
    signal vectorSelected()
    signal thresholdChanged(var value)
    signal originalImageShow(var value)
    signal reverseImage(var value)
    signal contrastValueChanged(var value)
    signal brightnessValueChanged(var value)
    signal whiteValueChanged(var value)
    signal flipModelValueChanged(var value)

    width: 262
    implicitHeight: 60

    function pictureOf(o) { return o && o.dragType === "image" ? o : null }
    function initState() { selectMode(0) }

    function selectMode(m) {
        mode = m
        if (m === 0)
            blackSelected()
        else if (m === 1)
            graySelected()
        else if (m === 2)
            ditheringImage()
        else
            vectorSelected()
    }

    function load() {
        loading = true
        var pic = pictureOf(selShape)
        var v = pic ? RealValue.toReal(pic.filpModelValue) : 0
        flipBox.currentIndex = isFinite(v) ? Math.max(0, Math.min(3, Math.round(v))) : 0
        densityField.text = pic ? String(pic.densityValue) : ""
        loading = false
    }
    function storeDensity(text) {
        var v = RealValue.parse(text)
        var pic = pictureOf(selShape)
        if (pic && isFinite(v))
            pic.densityValue = RealValue.clamp(v, 1, 10)
        load()
    }

    onSelShapeChanged: load()
    Component.onCompleted: load()
    Connections {
        target: part.pictureOf(part.selShape)
        function onFilpModelValueChanged() { part.load() }
        function onDensityValueChanged() { if (!part.densityField.activeFocus) part.load() }
    }
    readonly property alias densityField: densityField

    Row {
        id: modes
        x: 0
        y: 10
        height: 60
        spacing: 9
        Repeater {
            model: [
                { text: qsTr("Black"), picture: "qrc:/UI/photo/laser_image_black.png" },
                { text: qsTr("Line Gray"), picture: "qrc:/UI/photo/laser_image_line_gray.png" },
                { text: qsTr("Jitter Gray"), picture: "qrc:/UI/photo/laser_image_Jitter_gray.png" },
                { text: qsTr("Vector"), picture: "qrc:/UI/photo/laser_image_vector.png" }
            ]
            LaserImageBtn {
                objectName: "modeButton" + index
                btnText: modelData.text
                imgSrc: modelData.picture
                btnSelected: part.mode === index
                onSigBtnClicked: part.selectMode(index)
            }
        }
    }

    Column {
        id: boxes
        anchors.top: modes.bottom
        anchors.topMargin: 20
        spacing: 10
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
    }

    Column {
        anchors.top: boxes.bottom
        anchors.topMargin: 3
        spacing: 2
        Row {
            objectName: "flipRow"
            height: 28
            spacing: 5
            Text {
                width: 110
                height: 28
                text: qsTr("Flip Model")
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12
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
            visible: part.mode !== 1
            label: qsTr("Threshold")
            target: part.pictureOf(part.selShape)
            propertyName: "threshold"
            from: 1
            to: 255
            onUserChanged: part.thresholdChanged(value)
        }
        LaserSliderRow {
            objectName: "contrastRow"
            visible: part.mode === 1
            label: qsTr("Contrast")
            target: part.pictureOf(part.selShape)
            propertyName: "contrastValue"
            from: 1
            to: 100
            onUserChanged: part.contrastValueChanged(value)
        }
        LaserSliderRow {
            objectName: "brightnessRow"
            visible: part.mode === 1
            label: qsTr("Brightness")
            target: part.pictureOf(part.selShape)
            propertyName: "brightnessValue"
            from: 1
            to: 100
            onUserChanged: part.brightnessValueChanged(value)
        }
        LaserSliderRow {
            objectName: "whiteRow"
            visible: part.mode === 1
            label: qsTr("White")
            target: part.pictureOf(part.selShape)
            propertyName: "whiteValue"
            from: 1
            to: 255
            onUserChanged: part.whiteValueChanged(value)
        }
        Row {
            objectName: "densityRow"
            visible: part.mode !== 3
            height: 28
            spacing: 5
            Text {
                width: 110
                height: 28
                text: qsTr("Density")
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 12
                font.family: Constants.labelFontFamily
                color: Constants.textColor
            }
            BasicDialogTextField {
                id: densityField
                objectName: "densityField"
                width: 120
                height: 28
                font.pixelSize: 12
                unitChar: "dot/mm"
                onEditingFinished: part.storeDensity(text)
            }
        }
    }
}
