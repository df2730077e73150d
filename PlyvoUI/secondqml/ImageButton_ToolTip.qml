// SPDX-License-Identifier: MIT
// A picture button with a speech-bubble tool tip that can also show itself
// for a while without hover, and an optional circular picture.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Button {
    id: control
    property string btnImgNormal
    property string btnImgHovered
    property string btnImgPressed
    property string btnImgDisbaled
    property bool selected: false
    property string btnImgUrl: ControlStyle.statePicture(enabled, down || selected, hovered, btnImgNormal,
                                                         btnImgHovered, btnImgPressed, btnImgDisbaled)
    property var tipText: ""
    property var isCircularShow: false
    property var tipAutoShow: false
    property alias tipItem: tip
    property alias tipVisible: tip.visible
    property alias tipDelay: tip.delay
    property alias tipTimeout: tip.timeout
    // The name screen readers speak when neither caption nor tool tip is set.
    property string accessibleName: ""

    function autoShowToolTip(showtime) {
        tipAutoShow = true
        autoTimer.interval = showtime === undefined ? 3000 : showtime
        autoTimer.restart()
    }

    implicitWidth: 24
    implicitHeight: 24
    padding: 0
    horizontalPadding: padding
    verticalPadding: padding
    hoverEnabled: true
    Accessible.name: ControlStyle.accessibleName(accessibleName, text, tipText, "")
    Accessible.description: ControlStyle.accessibleDescription(Accessible.name, tipText)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Parts.FocusFrame { shown: control.visualFocus }

    background: null
    contentItem: Loader {
        sourceComponent: control.isCircularShow ? circularPicture : plainPicture
    }

    Component {
        id: plainPicture
        Image {
            source: control.btnImgUrl
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            asynchronous: true
            cache: false
        }
    }
    Component {
        id: circularPicture
        BaseCircularImage { img_src: control.btnImgUrl }
    }

    Timer {
        id: autoTimer
        interval: 3000
        onTriggered: control.tipAutoShow = false
    }

    ToolTip {
        id: tip
        readonly property string shownText: control.tipText ? String(control.tipText) : ""
        visible: (control.hovered && shownText !== "") || !!control.tipAutoShow
        delay: 500
        padding: 0
        width: label.implicitWidth + 20
        height: 38
        background: Item {}
        contentItem: Item {
            Canvas {
                id: pointer
                x: -3
                width: 14
                height: 8
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = "#EDF8E8"
                    ctx.strokeStyle = "#EDF8E8"
                    ctx.beginPath()
                    ctx.moveTo(width / 2, 0)
                    ctx.lineTo(width, height)
                    ctx.lineTo(0, height)
                    ctx.closePath()
                    ctx.fill()
                    ctx.stroke()
                }
            }
            Rectangle {
                anchors.top: pointer.bottom
                anchors.horizontalCenter: pointer.horizontalCenter
                width: label.implicitWidth + 20
                height: 30
                radius: 6
                color: "#EDF8E8"
                StyledLabel {
                    id: label
                    x: 10
                    height: 25
                    anchors.verticalCenter: parent.verticalCenter
                    verticalAlignment: Text.AlignVCenter
                    text: tip.shownText
                    color: "#000000"
                }
            }
        }
    }
}
