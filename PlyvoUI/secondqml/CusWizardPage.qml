// SPDX-License-Identifier: MIT
// One page of the tour: a mask over everything but the highlighted element
// and, beside it, a white note with the page's title and explanation.
import QtQuick 2.15
import QtQuick.Shapes 1.15
import PlyvoUI 1.0

Item {
    id: control

    property string wizardName: ""
    property string wizardDescript: ""
    property string targetObjectName: ""
    // The arrow kinds: 0 down, 1 up, 2 left, 3 right.
    property int pageType: 0
    property int descriptWidth: 100
    property int descriptHeight: 100
    property int descriptOffset: 0
    property color maskColor: "#4B4B4B"
    property real maskOpacity: 0.75
    property rect focusRect
    property var geometrySource: typeof WizardUI !== "undefined" ? WizardUI : null
    // Whether the element is there to be shown (found, visible, not empty).
    readonly property bool hasTarget: focusRect.width > 0 && focusRect.height > 0

    signal nextStep()
    signal finishStep()

    function updateFocusRect() {
        var source = geometrySource
        var r = source && typeof source.getItemGeometryToScene === "function"
                ? source.getItemGeometryToScene(targetObjectName) : null
        focusRect = r ? Qt.rect(r.x, r.y, r.width, r.height) : Qt.rect(0, 0, 0, 0)
    }

    anchors.fill: parent
    z: 998

    Component.onCompleted: updateFocusRect()

    // The mask: left and right full height, above and below as wide as the
    // highlighted area.
    Rectangle {
        objectName: "maskLeft"
        x: 0; y: 0
        width: Math.max(0, control.focusRect.x)
        height: control.height
        color: control.maskColor; opacity: control.maskOpacity
    }
    Rectangle {
        objectName: "maskRight"
        x: control.focusRect.x + control.focusRect.width; y: 0
        width: Math.max(0, control.width - x)
        height: control.height
        color: control.maskColor; opacity: control.maskOpacity
    }
    Rectangle {
        objectName: "maskTop"
        x: control.focusRect.x; y: 0
        width: control.focusRect.width
        height: Math.max(0, control.focusRect.y)
        color: control.maskColor; opacity: control.maskOpacity
    }
    Rectangle {
        objectName: "maskBottom"
        x: control.focusRect.x; y: control.focusRect.y + control.focusRect.height
        width: control.focusRect.width
        height: Math.max(0, control.height - y)
        color: control.maskColor; opacity: control.maskOpacity
    }
    Shape {
        objectName: "focusGlow"
        x: control.focusRect.x; y: control.focusRect.y
        width: control.focusRect.width; height: control.focusRect.height
        opacity: control.maskOpacity / 4
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: control.focusRect.width / 2; centerY: control.focusRect.height / 2
                focalX: centerX; focalY: centerY
                centerRadius: Math.max(control.focusRect.width, control.focusRect.height) / 2
                focalRadius: 0
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.6; color: control.maskColor }
                GradientStop { position: 1.0; color: control.maskColor }
            }
            startX: 0; startY: 0
            PathLine { x: control.focusRect.width; y: 0 }
            PathLine { x: control.focusRect.width; y: control.focusRect.height }
            PathLine { x: 0; y: control.focusRect.height }
            PathLine { x: 0; y: 0 }
        }
    }
    // Clicks do not reach the window under the mask.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    readonly property bool _upPage: pageType === 1
    readonly property int _inset: _upPage ? 20 : 10

    component Note: Rectangle {
        color: "white"
        width: control.descriptWidth
        height: control.descriptHeight

        Image {
            id: titleStrip
            x: 20
            y: 20
            width: 170
            height: 26
            source: "qrc:/UI/photo/wizardTitle.png"
            Text {
                objectName: "wizardTitle"
                x: 10
                y: 5
                text: qsTranslate("CusWizardHome", control.wizardName)
                color: "black"
                font.family: Constants.labelFontFamily
                font.pixelSize: 20
            }
        }
        Text {
            objectName: "wizardDescript"
            x: titleStrip.x
            y: titleStrip.y + titleStrip.height + 10
            width: control._upPage ? parent.width - 20 : parent.width
            text: qsTranslate("CusWizardHome", control.wizardDescript)
            color: "black"
            wrapMode: Text.Wrap
            font.family: Constants.labelFontFamily
            font.pixelSize: 16
            lineHeightMode: Text.FixedHeight
            lineHeight: 35
        }
        Image {
            objectName: "wizardClose"
            x: parent.width - control._inset - width
            y: control._inset
            width: 20
            height: 20
            source: closeArea.containsMouse ? "qrc:/UI/photo/close_press.png" : "qrc:/UI/photo/close_normal.png"
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: control.finishStep()
            }
        }
        BasicButton {
            objectName: "wizardNext"
            x: parent.width - control._inset - width
            y: parent.height - 20 - height
            width: 60
            height: 22
            btnRadius: 0
            btnBorderW: 0
            defaultBtnBgColor: "#DDDDDD"
            hoveredBtnBgColor: "#B5B5B5"
            btnTextColor: "#333333"
            text: qsTr("Next")
            onSigButtonClicked: control.nextStep()
        }
    }

    // Up: a column under the highlighted area, centred on it.
    Column {
        objectName: "upNote"
        visible: control.pageType === 1
        x: control.focusRect.x + control.focusRect.width / 2 - width / 2
        y: control.focusRect.y + control.focusRect.height + 5
        Shape {
            x: control.descriptWidth / 2 - 7
            width: 14
            height: 8
            ShapePath {
                strokeWidth: -1
                fillColor: "white"
                startX: 0; startY: 8
                PathLine { x: 7; y: 0 }
                PathLine { x: 14; y: 8 }
                PathLine { x: 0; y: 8 }
            }
        }
        Item {
            width: control.descriptWidth
            height: control.descriptHeight
            Note { x: control.descriptOffset }
        }
    }

    // Right: a row left of the highlighted area, centred on it vertically.
    Row {
        objectName: "rightNote"
        visible: control.pageType === 3
        x: control.focusRect.x - 5 - width
        y: control.focusRect.y + control.focusRect.height / 2 - height / 2
        Item {
            width: control.descriptWidth
            height: control.descriptHeight
            Note { y: control.descriptOffset }
        }
        Shape {
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 14
            ShapePath {
                strokeWidth: -1
                fillColor: "white"
                startX: 0; startY: 0
                PathLine { x: 8; y: 7 }
                PathLine { x: 0; y: 14 }
                PathLine { x: 0; y: 0 }
            }
        }
    }

    Image {
        objectName: "downArrow"
        visible: control.pageType === 0
        source: "qrc:/UI/images/arrow-down.png"
        x: control.focusRect.x + control.focusRect.width / 2 - width / 2
        y: control.focusRect.y - 5 - height
    }
    Image {
        objectName: "leftArrow"
        visible: control.pageType === 2
        source: "qrc:/UI/images/arrow-left.png"
        x: control.focusRect.x + control.focusRect.width + 5
        y: control.focusRect.y + control.focusRect.height / 2 - height / 2
    }
}
