// SPDX-License-Identifier: MIT
// The printer combo box: its drop-down ends in "Add" and "Manage" buttons.
// Every change of the current text is reported as currentMachineChanged.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0
import "../qml" as Parts
import "../qml/ControlStyle.js" as ControlStyle

ComboBox {
    id: control

    property int showCount: 6
    property int popHeight: 25
    property int cmbHeight: 28
    property string mysource: "qrc:/UI/photo/down.png"
    readonly property bool _open: popup.visible
    readonly property bool _lit: _open || hovered
    // The name screen readers speak for the control (its label is the owner's).
    property string accessibleName: ""
    Accessible.name: ControlStyle.accessibleName(accessibleName, displayText, "", "")

    Parts.FocusFrame { shown: control.visualFocus }

    signal sigAddPrinter()
    signal sigManagerPrinter()
    signal currentMachineChanged(string txt)

    width: 220
    height: cmbHeight
    visible: width > 10
    hoverEnabled: true
    font.family: Constants.labelFontFamily
    font.pixelSize: 12

    onCurrentTextChanged: currentMachineChanged(currentText)

    indicator: Rectangle {
        x: control.width - width - 2
        y: 2
        width: control.height - 4
        height: control.height - 4
        color: control._lit ? Constants.printerCommboxIndicatorPopShowBgColor : Constants.printerCommboxIndicatorBgColor
        Image {
            anchors.centerIn: parent
            width: 7
            height: 4
            visible: control.width > 20
            source: control.mysource
        }
    }

    contentItem: Text {
        leftPadding: 10
        rightPadding: control.indicator.width + 4
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: control.pressed || control.hovered ? "white" : Constants.textColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 220
        implicitHeight: control.cmbHeight
        color: Constants.printerCommboxBgColor
        border.width: 1
        border.color: control._lit ? Constants.printerCommboxIndicatorPopShowBgColor : Constants.printerCommboxBgBorderColor
    }

    delegate: ItemDelegate {
        width: control.width
        height: control.popHeight
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            leftPadding: 20 - 12
            text: typeof modelData !== "undefined" ? String(modelData) : (model.display !== undefined ? String(model.display) : "")
            textFormat: Text.PlainText
            color: "#333333"
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.highlighted ? "#74C9FF" : Constants.printerCommboxPopBgColor
        }
    }

    popup: Popup {
        id: pop
        objectName: "printerCommboxPopup"
        y: control.height
        width: control.width
        // Content height while the list is short, else 6 rows and the footer.
        readonly property real listHeight: Math.min(control.count * control.popHeight, 150)
        implicitHeight: control.count < control.showCount ? listHeight + 35 : 185
        padding: 0

        contentItem: Column {
            ListView {
                id: list
                objectName: "printerCommboxList"
                width: pop.width
                height: pop.listHeight
                clip: true
                model: control.popup.visible ? control.delegateModel : null
                currentIndex: control.highlightedIndex
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    objectName: "printerCommboxScrollBar"
                    width: 10
                    policy: control.count > control.showCount ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    visible: control.count > control.showCount
                    contentItem: Rectangle {
                        implicitWidth: 10
                        radius: 5
                        color: "grey"
                        opacity: parent.pressed ? 1 : 0.5
                    }
                }
            }
            Rectangle {
                width: pop.width
                height: 26
                color: Constants.printerCommboxPopBgColor
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Repeater {
                        model: [ { text: qsTr("Add"), name: "printerCommboxAdd" },
                                 { text: qsTr("Manage"), name: "printerCommboxManage" } ]
                        Button {
                            objectName: modelData.name
                            Accessible.name: modelData.text
                            width: 80
                            height: 24
                            hoverEnabled: true
                            contentItem: Text {
                                text: modelData.text
                                font: control.font
                                color: parent.hovered ? "white" : "#333333"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Rectangle {
                                radius: 3
                                color: parent.hovered ? "#1E9BE2" : Constants.printerCommboxBtnDefaultColor
                            }
                            onClicked: {
                                control.popup.close()
                                if (index === 0)
                                    control.sigAddPrinter()
                                else
                                    control.sigManagerPrinter()
                            }
                        }
                    }
                }
            }
        }

        background: Rectangle {
            implicitHeight: pop.listHeight + 28
            color: Constants.printerCommboxPopBgColor
            border.width: 1
            border.color: Constants.printerCommboxIndicatorPopShowBgColor
        }
    }
}
