// SPDX-License-Identifier: MIT
// A selectable thumbnail: a framed picture that reports its key on click.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

Item {
    id: control
    property var btnImgUrl: ""
    property var btnSelect: false
    property var btnBorderW: 2
    property var keystr: 0
    // The owner's identifier for this thumbnail; kept for the owner only.
    property var id: ""
    readonly property bool lit: button.hovered || !!btnSelect
    // The name screen readers speak for the thumbnail.
    property string accessibleName: ""

    signal sigBtnClicked(var key)

    implicitWidth: 60
    implicitHeight: 60

    Button {
        id: button
        anchors.fill: parent
        padding: control.btnBorderW
        horizontalPadding: padding
        verticalPadding: padding
        hoverEnabled: true
        Accessible.name: ControlStyle.accessibleName(control.accessibleName, "", "", "")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        Parts.FocusFrame { shown: button.visualFocus }

        background: Rectangle {
            color: "transparent"
            border.width: control.btnBorderW
            border.color: control.lit ? "#1E9BE2" : "#DBDBDB"
        }
        contentItem: Rectangle {
            color: control.lit ? "#E9E9E9" : "#DBDBDB"
            Image {
                anchors.fill: parent
                source: control.btnImgUrl ? control.btnImgUrl : ""
                fillMode: Image.PreserveAspectFit
                opacity: control.lit ? 1 : 0.3
                asynchronous: true
                mipmap: true
                cache: false
            }
        }
        onClicked: control.sigBtnClicked(control.keystr)
    }
}
