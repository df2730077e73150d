// SPDX-License-Identifier: MIT
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import PlyvoUI 1.0
import "CanvasPanel.js" as CanvasPanel

// The right-hand panel of pen-plotting mode: the laser panel's object list
// and selection, with the plotter's settings in one column (text, picture,
// geometry, working parameters). "all" changes only when the user clicks it.
Rectangle {
    id: control

    property var itemModel
    property var control
    property alias settingsModel: sliceSettings.settingsModel
    property alias currentIndex: objectList.currentIndex
    property var selShape: null
    property var winWidth: 1920
    property var winHeight: 1080
    property var themeStyle: Constants.currentTheme

    // Set while the panel itself changes the "all" box or the current row,
    // so that the change is not taken for the user's.
    property bool quiet: false
    property bool imageShown: false
    property bool textShown: false
    property bool lastWasPicture: false
    readonly property alias objectList: objectList
    readonly property alias allBox: allBox
    readonly property alias shapePart: shapePart
    readonly property alias imagePart: imagePart
    readonly property alias fontPart: fontPart
    readonly property alias messageDialog: outOfRange
    readonly property alias deleteButton: deleteButton
    readonly property bool selIsPicture: !!selShape && selShape.dragType === "image"
    readonly property bool selIsText: !!selShape && selShape.dragType === "text"

    signal showInfopanle(var bShow, var imageName, var imageW, var imageH)
    signal delObjects()

    objectName: "objPlotterPanel"
    width: 280
    height: 500
    color: Constants.itemBackgroundColor
    border.width: 1
    border.color: Constants.rightPanelRectBgBorderColor

    function objectCount() { return objectList.count }
    function host() { return control.control }
    function hostCall(name) {
        var h = control.control
        if (!h || typeof h[name] !== "function")
            return undefined
        return h[name].apply(h, Array.prototype.slice.call(arguments, 1))
    }
    function kindOf(o) { return o && o.dragType !== undefined ? String(o.dragType) : "" }
    function pictureCall(name, value) {
        if (kindOf(control.selShape) === "image")
            hostCall(name, control.selShape, value)
    }

    function checkObjState() { return CanvasPanel.anyOutside(control) }
    // `placed`: the host has put the picture in canvas coordinates already.
    function initImageSettings(placed) {
        if (!placed)
            shapePart.initImagePos()
    }
    function handleCtrlSelectObject(array) { objectList.checkMulHandle(array) }
    function clearModelListIndex() {
        quiet = true
        allBox.checked = false
        quiet = false
        clearSelection()
    }
    function updateImageInfo() {
        if (kindOf(selShape) === "image") {
            imageShown = true
            showInfopanle(true, selShape.imageName, selShape.imageW, selShape.imageH)
        } else {
            showInfopanle(false, 0, 0, 0)
        }
    }
    function upperObject() { CanvasPanel.restack(control, true) }
    function bottomObject() { CanvasPanel.restack(control, false) }
    function generate() {
        if (checkObjState())
            outOfRange.show()
        else
            hostCall("genLaserGcode")
    }

    // The plotter's "all" box follows the user only.
    function setAllQuietly(on) {}
    function clearSelection() {
        objectList.clearAllIndex()
        imageShown = false
        textShown = false
        hostCall("clearSelectAllObject")
        if (lastWasPicture)
            showInfopanle(false, 0, 0, 0)
        lastWasPicture = false
        selShape = null
        quiet = true
        objectList.currentIndex = -1
        quiet = false
        deleteButton.enabled = false
    }
    function chooseRow(index) {
        selShape = hostCall("selectObject", index) || null
        setAllQuietly(false)
    }
    function currentObjectChanged() {
        var index = objectList.currentIndex
        if (index < 0) {
            objectList.checkOne(-1)
            selShape = hostCall("selectObject", -1) || null
        } else {
            objectList.checkOne(index)
            chooseRow(index)
        }
        imageShown = false
        textShown = false
        var kind = kindOf(selShape)
        if (kind === "image") {
            imageShown = true
            showInfopanle(true, selShape.imageName, selShape.imageW, selShape.imageH)
        } else {
            if (kind === "text") {
                textShown = true
                fontPart.load()
            }
            showInfopanle(false, 0, 0, 0)
        }
        lastWasPicture = kind === "image"
        deleteButton.enabled = index >= 0
    }

    onThemeStyleChanged: CanvasPanel.applyTheme(control, Constants.textColor)
    onWinWidthChanged: CanvasPanel.moveOrigin(control, shapePart, true)
    onWinHeightChanged: CanvasPanel.moveOrigin(control, shapePart, false)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Item {
        id: header
        width: parent.width
        height: 40
        Text {
            x: 18
            y: 15
            text: qsTr("Object List")
            font.family: Constants.panelFontFamily
            font.bold: true
            font.pixelSize: 16
            color: Constants.textColor
        }
        StyleCheckBox {
            id: allBox
            objectName: "allBox"
            width: 48
            height: 18
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            fontSize: 12
            text: qsTr("all")
            onCheckedChanged: {
                if (control.quiet)
                    return
                if (checked) {
                    objectList.checkAllIndex()
                    control.hostCall("selectMulObject", objectList.indexArray.slice())
                } else {
                    control.clearSelection()
                }
            }
        }
    }

    Rectangle {
        id: listFrame
        anchors.top: header.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 238
        height: 108
        color: Constants.treeBackgroundColor
        border.width: 1
        border.color: Constants.rectBorderColor
        LaserPlotterModelList {
            id: objectList
            objectName: "objectList"
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: 2
            mode: control.itemModel
            currentLaserPlotterIndex: currentIndex
            onCurrentIndexChanged: if (!control.quiet) control.currentObjectChanged()
            onCheckIndex: control.chooseRow(selectIndex)
            onCheckMulIndex: {
                control.hostCall("selectMulObject", idxArray)
                if (count > 0 && idxArray.length === count)
                    control.setAllQuietly(true)
            }
        }
    }

    BasicButton {
        id: deleteButton
        objectName: "deleteButton"
        anchors.top: listFrame.bottom
        anchors.topMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 30
        height: 28
        btnRadius: 3
        enabled: false
        text: qsTr("Delete Object")
        onSigButtonClicked: control.delObjects()
    }

    CanvasSplitLine {
        id: split1
        anchors.top: deleteButton.bottom
        anchors.topMargin: 8
        width: parent.width
    }

    Text {
        id: configureTitle
        x: 18
        anchors.top: split1.bottom
        anchors.topMargin: 6
        text: qsTr("Configure")
        font.pixelSize: 16
        font.bold: true
        font.family: Constants.panelFontFamily
        color: Constants.textColor
    }

    ScrollView {
        id: settingsView
        objectName: "settingsView"
        anchors.top: configureTitle.bottom
        anchors.topMargin: 6
        anchors.bottom: split2.top
        anchors.bottomMargin: 4
        x: 6
        width: 268
        clip: true
        contentWidth: 262
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        Column {
            width: 262
            spacing: 10
            LaserFontSettings {
                id: fontPart
                objectName: "textSection"
                height: 100
                visible: control.textShown && control.selIsText
                selShape: control.selShape
                control: control.control
            }
            Item {
                objectName: "imageSection"
                width: 262
                height: 110
                visible: control.imageShown && control.selIsPicture
                PlotterImageSettings {
                    id: imagePart
                    x: 18
                    selShape: control.selShape
                    control: control.control
                    onThresholdChanged: {
                        if (control.kindOf(control.selShape) === "image")
                            control.selShape.threshold = value
                        control.pictureCall("imageThresholdChanged", value)
                    }
                    onOriginalImageShow: control.pictureCall("imageOriginalShowChanged", value)
                    onReverseImage: control.pictureCall("imageReverseChanged", value)
                    onFlipModelValueChanged: control.pictureCall("imageFlipModelValueChanged", value)
                }
            }
            LaserShapeSettings {
                id: shapePart
                objectName: "parameterSection"
                height: 200
                selShape: control.selShape
                control: control.control
                onObjectChanged: control.hostCall("objectChanged", obj, oldX, oldY, oldWidth, oldHeight,
                                                  oldRotation, newX, newY, newWidth, newHeight, newRotation)
            }
            PlotterSliceSettings {
                id: sliceSettings
                objectName: "workSection"
                x: 18
                height: 270
            }
        }
    }

    CanvasSplitLine {
        id: split2
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 74
        width: parent.width
    }

    BasicButton {
        objectName: "generateButton"
        x: 20
        anchors.top: split2.bottom
        anchors.topMargin: 13
        width: 230
        height: 48
        text: qsTr("Generate GCode")
        btnTextColor: "#FFFFFF"
        defaultBtnBgColor: "#1E9BE2"
        hoveredBtnBgColor: "#1EB6E2"
        btnRadius: 3
        btnBorderW: 0
        pixSize: Constants.panelLargeFontPixelSize
        fontFamily: Constants.panelFontFamily
        onSigButtonClicked: control.generate()
    }

    UploadMessageDlg {
        id: outOfRange
        objectName: "outOfRangeDialog"
        visible: false
        cancelBtnVisible: false
        messageType: 0
        msgText: qsTr("Model out of range, please put 'red' model in the printer!")
        onSigOkButtonClicked: outOfRange.hide()
    }
}
