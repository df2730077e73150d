// SPDX-License-Identifier: MIT
// The frame of every dialog: a frameless, application-modal window with a
// drawn title bar (drag, close, optional refresh), a bordered content area
// and a drop shadow in the 5-px margin. Dialogs declare their content as
// children and place it from titleHeight down.
import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtGraphicalEffects 1.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Window {
    id: control

    property var titleIcon: ""
    property string titleBackground: Constants.dialogTitleColor
    property string titleColor: Constants.dialogTitleTextColor
    property string contentBackground: Constants.dialogContentBgColor
    property var closeIcon: ControlStyle.familyPicture("qrc:/UI/photo/closeBtn.png", closeButton.hovered, false, "_d", "")
    property var updateBtnVisible: false
    property var titleHeight: 30
    property bool btnEnabled: true
    property bool btnVisible: true

    signal dialogClosed()
    signal updateBtnClicked()

    // Escape closes the dialog like its close button; a dialog without one
    // (a question that must be answered) stays.
    readonly property bool closableByKey: closeButton.visible && closeButton.enabled

    // Closes the dialog as its close button does; false when it has none.
    function closeByKey() {
        if (!closableByKey)
            return false
        closeButton.clicked()
        return true
    }

    // Focus enters the dialog at its first control when it opens, and a
    // dialog opened again starts there again.
    function _focusFirstControl() {
        ControlStyle.focusFirstControl(control, titleBar)
    }
    onVisibleChanged: {
        if (visible) {
            _focusFirstControl()
            // Content an owner adds as the dialog opens is there a moment later.
            Qt.callLater(_focusFirstControl)
        }
        else
            ControlStyle.dropFocus(control)
    }
    Component.onCompleted: {
        contentItem.Keys.escapePressed.connect(function (event) {
            event.accepted = control.closeByKey()
        })
    }

    width: 300
    height: 200
    title: qsTr("baisc dialog")
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: "transparent"

    Rectangle {
        id: contentArea
        objectName: "dialogContentArea"
        // Sized from the window, so the layout holds before the first show.
        x: 5
        y: 5
        width: control.width - 10
        height: control.height - 10
        color: control.contentBackground
        border.width: 1
        border.color: Constants.dialogBorderColor
    }

    DropShadow {
        anchors.fill: contentArea
        source: contentArea
        radius: 8
        samples: 17
        horizontalOffset: 0
        verticalOffset: 0
        color: Constants.dialogBorderColor
    }

    Rectangle {
        id: titleBar
        objectName: "dialogTitleBar"
        x: 5
        y: 5
        z: 1
        width: contentArea.width
        // The bar is always 30 px high; titleHeight only tells content where to start.
        height: 30
        color: control.titleBackground

        // Border on the top, left and right; the lower edge merges with the content.
        Rectangle { width: parent.width; height: 1; color: Constants.dialogBorderColor }
        Rectangle { width: 1; height: parent.height; color: Constants.dialogBorderColor }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Constants.dialogBorderColor }

        MouseArea {
            id: dragArea
            property point pressPos: Qt.point(0, 0)
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: pressPos = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                if (!pressed)
                    return
                control.x += mouse.x - pressPos.x
                control.y += mouse.y - pressPos.y
            }
        }

        Image {
            id: iconImage
            objectName: "dialogTitleIcon"
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            source: control.titleIcon ? control.titleIcon : ""
        }

        Text {
            objectName: "dialogTitleText"
            x: 10 + iconImage.width
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            color: control.titleColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
        }

        Button {
            id: updateButton
            objectName: "dialogUpdateButton"
            anchors.right: closeButton.visible ? closeButton.left : parent.right
            width: 30
            height: parent.height
            visible: !!control.updateBtnVisible
            hoverEnabled: true
            padding: 0
            Accessible.name: qsTr("Refresh")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Parts.FocusFrame { shown: updateButton.visualFocus }
            background: Rectangle { color: ControlStyle.hoverColor(updateButton.hovered, "transparent", "#ACACAC") }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 17
                    source: "qrc:/UI/photo/updateBtnImage.png"
                }
            }
            onClicked: {
                console.log("update button clicked.")
                enabled = false
                updateLock.start()
                control.updateBtnClicked()
            }

            Timer {
                id: updateLock
                objectName: "dialogUpdateLock"
                interval: 30000
                repeat: false
                onTriggered: updateButton.enabled = true
            }
        }

        Button {
            id: closeButton
            objectName: "dialogCloseButton"
            anchors.right: parent.right
            width: 30
            height: parent.height
            visible: control.btnVisible
            enabled: control.btnEnabled
            hoverEnabled: true
            padding: 0
            Accessible.name: qsTr("Close")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Parts.FocusFrame { shown: closeButton.visualFocus }
            background: Rectangle { color: ControlStyle.hoverColor(closeButton.hovered, "transparent", "red") }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    width: 10
                    height: 10
                    source: control.closeIcon ? control.closeIcon : ""
                }
            }
            onClicked: {
                console.log("close button clicked.")
                control.close()
                control.dialogClosed()
            }
        }
    }
}
