// SPDX-License-Identifier: MIT
// A combo box that shows quality profile names translated ("high",
// "middle", "low"); a text role, when set, is shown as it is.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

ComboBox {
    id: control

    property int showCount: 5
    property int popHeight: 30
    property int popPadding: 20
    property int contentPadding: 10
    property string mysource: "qrc:/UI/photo/downBtn.png"
    property alias contentFontPixelsize: content.font.pixelSize
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    Accessible.name: ControlStyle.accessibleName(accessibleName, qualityName(displayText), "", "")

    Parts.FocusFrame { shown: control.visualFocus }

    function qualityName(name) {
        if (textRole !== "")
            return name
        if (name === "high") return qsTr("High quality")
        if (name === "middle") return qsTr("Middle quality")
        if (name === "low") return qsTr("Low quality")
        return name
    }

    width: 220
    height: 32
    hoverEnabled: true

    indicator: Image {
        x: control.width - width - 5
        y: (control.height - height) / 2
        width: 14
        height: 10
        visible: control.width > 20
        source: control.mysource
    }

    contentItem: Text {
        id: content
        leftPadding: control.contentPadding
        rightPadding: 24
        text: control.qualityName(control.displayText)
        textFormat: Text.PlainText
        font.family: Constants.labelFontFamily
        font.pixelSize: 12
        color: control.pressed ? "#17a81a" : "#333333"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: !control.enabled ? "#F0F0F0" : control.hovered ? Qt.lighter("#FFFFFF", 1.2) : "#FFFFFF"
        border.width: control.activeFocus ? 2 : 1
        border.color: !control.enabled ? "#F0F0F0" : control.pressed ? "#E3EBEE" : "#707070"
    }

    delegate: ItemDelegate {
        width: control.width
        height: control.popHeight
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            leftPadding: control.popPadding - 12
            text: control.qualityName(control.textRole !== "" ? model[control.textRole] : String(modelData))
            textFormat: Text.PlainText
            color: "#333333"
            font.family: Constants.labelFontFamily
            font.pixelSize: 12
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: parent.highlighted ? "#42BDD8" : "#E3EBEE"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.lighter("#E3EBEE", 1.1)
            }
        }
    }

    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(control.count, control.showCount) * control.popHeight + 2
        padding: 1
        contentItem: ListView {
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollBar.vertical: ScrollBar {
                width: 10
                policy: control.count > control.showCount ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }
        }
        background: Rectangle {
            radius: 2
            border.color: "#707070"
            color: "#E3EBEE"
        }
    }
}
