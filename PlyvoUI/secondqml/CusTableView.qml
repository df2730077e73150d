// SPDX-License-Identifier: MIT
// The device table of the network-printer dialog: a check column, an
// in-place editable name, the addresses and the task status. Checks and
// renames go to the host's table model.
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtQuick.Controls.Styles 1.4
import QtQuick.Controls 2.15 as Controls
import PlyvoUI 1.0

Rectangle {
    id: control

    property var myModel
    readonly property alias tableView: table
    property var cellSelectedColor: "#7C7C7C"
    property var cellCurrentRowColor: "#424242"
    property var cellBackgroundColor: "#535353"
    property string checkedSrc: "qrc:/UI/photo/radio_select.png"
    property string uncheckSrc: "qrc:/UI/photo/radio_unselect.png"

    // Bumped by the model's change signals, so that cells re-read the
    // check state the model keeps.
    property int _revision: 0
    property var _reported: ({})

    function _reportOnce(key, text) {
        if (_reported[key])
            return
        _reported[key] = true
        console.warn("CusTableView: " + text)
    }

    function _callModel(name, args) {
        if (!myModel || typeof myModel[name] !== "function") {
            _reportOnce(name, "the table model has no " + name + "()")
            return undefined
        }
        return myModel[name].apply(myModel, args)
    }

    function isRowChecked(row) {
        return row >= 0 && !!_callModel("getCheckStateByRow", [row])
    }

    function statusText(value) {
        if (value === -1)
            return qsTr(" Busy")
        if (value === 0)
            return qsTr(" Ready")
        if (value === 100)
            return qsTr(" Finished")
        return value === undefined || value === null ? "" : String(value)
    }

    // The view fills a new cell's value after creating it; look once it has.
    // A missing role reads as empty text, which no check or status value is.
    function _checkRoleLater(cell, role) {
        if (_reported["role:" + role])
            return
        Qt.callLater(function() {
            if (!cell || cell.row === undefined)
                return
            if (cell.row >= 0 && (cell.value === undefined || cell.value === ""))
                _reportOnce("role:" + role, "the table model has no role \"" + role + "\"")
        })
    }

    width: 360
    height: 300
    color: Constants.dialogContentBgColor

    Connections {
        target: control.myModel ? control.myModel : null
        ignoreUnknownSignals: true
        function onDataChanged() { control._revision++ }
        function onModelReset() { control._revision++ }
        function onRowsInserted() { control._revision++ }
        function onRowsRemoved() { control._revision++ }
    }

    // The fill and text colour of the text cells of a row.
    component TextCell: Rectangle {
        id: cell
        property int row: -1
        property string role
        property var value
        readonly property bool rowChecked: control._revision >= 0 && control.isRowChecked(row)
        property string text
        property bool labelVisible: true
        readonly property alias label: label
        color: rowChecked ? control.cellSelectedColor
             : row === table.currentRow ? control.cellCurrentRowColor : control.cellBackgroundColor
        border.width: 1
        border.color: control.cellBackgroundColor

        Text {
            id: label
            objectName: "cellText"
            anchors.fill: parent
            leftPadding: 4
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            // Names and addresses come from the network or the user: never markup.
            textFormat: Text.PlainText
            text: cell.text
            visible: cell.labelVisible
            color: cell.rowChecked ? "#00BCDE" : "white"
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }
        Component.onCompleted: if (role === "status") control._checkRoleLater(this, role)
    }

    component CurrentRowCell: TextCell {
        MouseArea {
            anchors.fill: parent
            onPressed: {
                table.currentRow = parent.row
                mouse.accepted = false
            }
        }
    }

    Classic.TableView {
        id: table
        objectName: "deviceTable"
        Accessible.name: qsTr("Printers")
        anchors.fill: parent
        model: control.myModel
        frameVisible: false
        backgroundVisible: false
        focus: true

        style: TableViewStyle {
            backgroundColor: "transparent"
            alternateBackgroundColor: "transparent"
        }

        // Cells of columns without a delegate of their own: plain text too.
        itemDelegate: Text {
            text: styleData.value === undefined || styleData.value === null ? "" : String(styleData.value)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: Constants.textColor
            font.family: Constants.labelFontFamily
            font.pixelSize: Constants.labelFontPixelSize
        }

        rowDelegate: Rectangle {
            height: 30
            color: control.color
        }

        headerDelegate: Rectangle {
            height: 24
            color: Constants.dialogContentBgColor
            border.width: 1
            border.color: Constants.dialogContentBgColor

            Text {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: styleData.value
                color: Constants.textColor
                font.family: Constants.labelFontFamily
                font.pixelSize: Constants.labelFontPixelSize
                font.bold: true
            }
        }

        Classic.TableViewColumn {
            role: "select"
            title: ""
            width: 20
            delegate: Controls.Button {
                objectName: "selectCell"
                Accessible.name: qsTr("Select")
                Accessible.checkable: true
                Accessible.checked: !!styleData.value
                readonly property int row: styleData.row
                readonly property var value: styleData.value
                flat: true
                padding: 0
                background: Item {}
                contentItem: Item {
                    Image {
                        anchors.centerIn: parent
                        source: styleData.value ? control.checkedSrc : control.uncheckSrc
                    }
                }
                onClicked: control._callModel("setCheckStateByRow", [styleData.row, ""])
                Component.onCompleted: control._checkRoleLater(this, "select")
            }
        }

        Classic.TableViewColumn {
            role: "name"
            title: qsTr("Name")
            width: 90
            delegate: TextCell {
                id: nameCell
                objectName: "nameCell"
                row: styleData.row
                role: "name"
                value: styleData.value
                text: value !== undefined ? String(value) : ""
                labelVisible: !nameInput.visible

                MouseArea {
                    anchors.fill: parent
                    onDoubleClicked: {
                        nameInput.text = nameCell.text
                        nameInput.visible = true
                        nameInput.forceActiveFocus()
                        nameInput.selectAll()
                    }
                }

                Controls.TextField {
                    id: nameInput
                    objectName: "nameInput"
                    anchors.fill: parent
                    visible: false
                    hoverEnabled: true
                    padding: 2
                    leftPadding: 4
                    color: Constants.textColor
                    font.family: Constants.labelFontFamily
                    font.pixelSize: Constants.labelFontPixelSize
                    background: Rectangle {
                        color: Constants.dialogItemRectBgColor
                        border.width: 1
                        border.color: Constants.dialogItemRectBgBorderColor
                    }
                    onEditingFinished: {
                        if (!visible)
                            return
                        visible = false
                        if (text !== nameCell.text) {
                            console.log("nameTextInput....")
                            control._callModel("setNameByRow", [nameCell.row, text])
                        }
                    }
                    // Escape drops the edit: the field hides, the name stays.
                    Keys.onEscapePressed: visible = false
                    onHoveredChanged: {
                        if (!hovered && visible)
                            editingFinished()
                    }
                }
            }
        }

        Classic.TableViewColumn {
            role: "ipaddr"
            title: qsTr("Ip Address")
            width: 125
            delegate: CurrentRowCell {
                row: styleData.row
                role: "ipaddr"
                value: styleData.value
                text: value !== undefined ? String(value) : ""
            }
        }

        Classic.TableViewColumn {
            role: "macaddr"
            title: qsTr("Mac Address")
            width: 125
            delegate: CurrentRowCell {
                row: styleData.row
                role: "macaddr"
                value: styleData.value
                text: value !== undefined ? String(value) : ""
            }
        }

        Classic.TableViewColumn {
            role: "status"
            title: qsTr("Task Status")
            width: 110
            delegate: CurrentRowCell {
                id: statusCell
                objectName: "statusCell"
                readonly property bool inProgress: value > 0 && value < 100
                row: styleData.row
                role: "status"
                value: styleData.value
                text: inProgress ? "" : control.statusText(value)

                CusProgressBar {
                    objectName: "statusProgress"
                    x: 10
                    y: 5
                    width: statusCell.width - 20
                    height: statusCell.height - 10
                    visible: statusCell.inProgress
                    value: statusCell.inProgress ? statusCell.value : 0
                }
            }
        }
    }
}
