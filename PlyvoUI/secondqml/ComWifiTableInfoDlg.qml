// SPDX-License-Identifier: MIT
// The frame of the network-printer table: a frameless, application-modal
// window with a drawn title bar (drag, refresh, close) over a shadowed
// content area. Users declare their content as children.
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
    property var refreshIcon: "qrc:/UI/photo/refresh.png"
    property var closeIcon: "qrc:/UI/photo/closeBtn.png"
    property color titleBackground: Constants.dialogTitleColor
    property color titleColor: Constants.dialogTitleTextColor
    property color contentBackground: Constants.dialogContentBgColor
    property int titleHeight: 30
    property bool btnEnabled: true

    signal closing()
    signal refresh()

    // Escape closes the frame like its close button.
    function closeByKey() {
        if (!closeButton.enabled)
            return false
        closeButton.clicked()
        return true
    }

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
    flags: Qt.FramelessWindowHint | Qt.Dialog
    modality: Qt.ApplicationModal
    color: "transparent"

    Rectangle {
        id: contentArea
        objectName: "frameContentArea"
        x: 5
        y: 5
        width: control.width - 10
        height: control.height - 10
        color: control.contentBackground
    }

    DropShadow {
        anchors.fill: contentArea
        source: contentArea
        radius: 8
        samples: 17
        color: "#333333"
    }

    Rectangle {
        id: titleBar
        objectName: "frameTitleBar"
        x: 5
        y: 5
        z: 1
        width: contentArea.width
        height: 30
        color: control.titleBackground

        MouseArea {
            property point pressPos: Qt.point(0, 0)
            anchors.fill: parent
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
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            source: control.titleIcon ? control.titleIcon : ""
        }

        Text {
            objectName: "frameTitleText"
            x: 10 + iconImage.width
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            color: control.titleColor
            font.family: Constants.labelFontFamily
            font.weight: Constants.labelFontWeight
            font.pixelSize: Constants.labelFontPixelSize
        }

        Button {
            id: refreshButton
            objectName: "frameRefreshButton"
            anchors.right: closeButton.left
            width: 30
            height: parent.height
            hoverEnabled: true
            padding: 0
            Accessible.name: qsTr("Refresh")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Parts.FocusFrame { shown: refreshButton.visualFocus }
            background: Rectangle { color: ControlStyle.hoverColor(refreshButton.hovered, "transparent", "#2D2D2D") }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    source: control.refreshIcon ? control.refreshIcon : ""
                }
            }
            onClicked: control.refresh()
        }

        Button {
            id: closeButton
            objectName: "frameCloseButton"
            anchors.right: parent.right
            width: 30
            height: parent.height
            enabled: control.btnEnabled
            hoverEnabled: true
            padding: 0
            Accessible.name: qsTr("Close")
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            Parts.FocusFrame { shown: closeButton.visualFocus }
            background: Rectangle { color: ControlStyle.hoverColor(closeButton.hovered, "transparent", "#2D2D2D") }
            contentItem: Item {
                Image {
                    anchors.centerIn: parent
                    source: control.closeIcon ? control.closeIcon : ""
                }
            }
            onClicked: {
                control.closing()
                control.close()
            }
        }
    }
}
