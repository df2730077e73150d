// SPDX-License-Identifier: MIT
// The list of the loaded models: multiple selection, "All", import, automatic
// arrangement, deletion and the two cloud uploads. The host's tree model
// gives each row a `title` whose `text` is shown; it announces added or
// removed rows with `rowChanged` and asks for an index to be expanded with
// `addNewItem(index)`.
import QtQuick 2.15
import QtQuick.Controls 1.4 as Classic
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import PlyvoUI 1.0

BasicGroupBox {
    id: control

    property alias model: treeView.model
    property var listRowCount: 0
    property var bLabelShow: true

    readonly property alias treeView: treeView
    readonly property alias selectionModel: selectionModel
    readonly property alias allCheckBox: allCheck
    // rows of the model now (kept by rowTest() and the model's own signals)
    property int _rows: 0
    readonly property bool _hasSelection: selectionModel.hasSelection

    signal addModel()
    signal delModels(var indexs)
    signal selectModels(var indexs)
    signal centerAndLayout()
    signal labelShow(var bLabel)
    signal uploadModel()
    signal uploadModelLocalFile()

    function _rowCount() {
        return model && typeof model.rowCount === "function" ? model.rowCount() : 0
    }

    function rowTest() {
        _rows = _rowCount()
        bLabelShow = _rows === 0
        labelShow(bLabelShow)
    }

    // Whether every row carries a selected index (whatever its columns).
    // Asked row by row: reading selectedIndexes into script costs far more.
    function _allRowsSelected(rows) {
        for (var r = 0; r < rows; ++r) {
            if (!selectionModel.rowIntersectsSelection(r))
                return false
        }
        return true
    }

    function updateCheckboxStatus() {
        var rows = _rowCount()
        allCheck.checked = rows > 0 && selectionModel.hasSelection && _allRowsSelected(rows)
    }

    // "All": one selection change over every row, marked by its first
    // column as a click marks it.
    function _selectAllRows() {
        var rows = _rowCount()
        if (rows === 0) {
            selectionModel.clear()
            updateCheckboxStatus()
            return
        }
        var first = model.index(0, 0)
        var last = model.index(rows - 1, 0)
        var adaptor = treeView.__model
        if (adaptor && typeof adaptor.selectionForRowRange === "function") {
            selectionModel.select(adaptor.selectionForRowRange(first, last), ItemSelectionModel.ClearAndSelect)
        } else {
            selectionModel.clear()
            for (var r = 0; r < rows; ++r)
                selectionModel.select(model.index(r, 0), ItemSelectionModel.Select)
        }
    }

    implicitWidth: 260
    implicitHeight: 280
    visible: width > 10
    padding: 0
    // A titled list starts below its title row, which also holds "All" (32 px
    // above the list): the title must not cover the first rows.
    topPadding: title !== "" ? Math.max(32, titleHeight) : 0

    Component.onCompleted: rowTest()
    onModelChanged: rowTest()

    Connections {
        target: control.model
        ignoreUnknownSignals: true
        function onRowChanged() { control.rowTest() }
        function onAddNewItem(index) { treeView.expand(index) }
        function onModelReset() { control._rows = control._rowCount() }
        function onRowsInserted() { control._rows = control._rowCount() }
        function onRowsRemoved() { control._rows = control._rowCount() }
    }

    ItemSelectionModel {
        id: selectionModel
        objectName: "selectModelSelection"
        model: control.model
        onSelectionChanged: {
            control.listRowCount = control._rowCount()
            control.selectModels(selectedIndexes)
            control.updateCheckboxStatus()
        }
    }

    StyleCheckBox {
        id: allCheck
        objectName: "modelListAll"
        x: frame.x + frame.width - 66
        y: frame.y - 32
        width: 42
        height: 20
        text: qsTr("All")
        fontSize: 12
        onClicked: {
            if (checked)
                control._selectAllRows()
            else
                selectionModel.clear()
        }
    }

    Item {
        id: content
        width: control.availableWidth
        height: control.availableHeight

        // Wheel turns and clicks beside the rows give the list the keys.
        MouseArea {
            anchors.fill: frame
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: { treeView.forceActiveFocus(); mouse.accepted = false }
            onWheel: { treeView.forceActiveFocus(); wheel.accepted = false }
        }

        Rectangle {
            id: frame
            width: parent.width
            height: Math.max(0, content.height - 68)
            color: Constants.treeBackgroundColor
            border.width: 1
            border.color: Constants.rectBorderColor

            ModeListTreeView {
                id: treeView
                objectName: "modelListTree"
                anchors.fill: parent
                anchors.margins: 1
                headerVisible: false
                backgroundVisible: false
                alternatingRowColors: false
                frameVisible: false
                verticalScrollBarPolicy: Qt.ScrollBarAlwaysOff
                vpolicy: control._rows >= 6 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                selectionMode: Classic.SelectionMode.ExtendedSelection
                selection: selectionModel

                Classic.TableViewColumn {
                    role: "title"
                    title: qsTr("Order")
                    width: 160
                }

                rowDelegate: Rectangle {
                    height: 20
                    color: styleData.selected ? Constants.treeItemColor_pressed : Constants.treeItemColor
                }
                itemDelegate: Text {
                    text: styleData.value && styleData.value.text !== undefined ? String(styleData.value.text) : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    font.family: Constants.labelFontFamily
                    font.pixelSize: 12
                    color: Constants.textColor
                }
            }

            Text {
                objectName: "modelListHint"
                anchors.fill: parent
                anchors.margins: 5
                visible: control.bLabelShow
                text: qsTr("You have not imported the model,please click Import")
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: Constants.labelFontFamily
                font.pixelSize: 12
                color: Constants.textColor
            }
        }

        Row {
            id: firstRow
            y: frame.y + frame.height + 2
            spacing: 10
            BasicDialogButton {
                id: importButton
                objectName: "modelListImport"
                width: (frame.width - 10) / 2
                height: 28
                btnRadius: 3
                text: qsTr("Import Model")
                defaultBtnBgColor: control.bLabelShow ? "#1E9BE2" : Constants.buttonColor
                hoveredBtnBgColor: control.bLabelShow ? "#1EB6E2" : Constants.hoveredColor
                btnBorderW: control.bLabelShow ? 0 : 1
                btnTextColor: control.bLabelShow ? "white" : Constants.textColor
                onSigButtonClicked: control.addModel()
            }
            BasicDialogButton {
                id: arrangeButton
                objectName: "modelListArrange"
                width: (frame.width - 10) / 2
                height: 28
                btnRadius: 3
                text: qsTr("Auto arrange")
                enabled: !control.bLabelShow
                onSigButtonClicked: control.centerAndLayout()
            }
        }

        Row {
            id: secondRow
            y: firstRow.y + 28 + 10
            spacing: Math.max(0, (frame.width - 3 * 70) / 2)
            BasicDialogButton {
                id: uploadButton
                objectName: "modelListUpload"
                width: 70
                height: 28
                btnRadius: 3
                strTooptip: qsTr("Upload platform model to PlyvoCloud")
                hoveredBtnBgColor: Constants.dialogBtnHoveredColor
                pressedIconSource: hovered ? "qrc:/UI/photo/upload_model_img_h.png" : Constants.uploadModelImg
                enabled: control._hasSelection
                onSigButtonClicked: control.uploadModel()
            }
            BasicDialogButton {
                id: uploadLocalButton
                objectName: "modelListUploadLocal"
                width: 70
                height: 28
                btnRadius: 3
                strTooptip: qsTr("Upload local model to PlyvoCloud")
                hoveredBtnBgColor: Constants.dialogBtnHoveredColor
                pressedIconSource: hovered ? "qrc:/UI/photo/upload_model_local_img_h.png" : Constants.uploadLocalModelImg
                onSigButtonClicked: control.uploadModelLocalFile()
            }
            BasicDialogButton {
                id: deleteButton
                objectName: "modelListDelete"
                width: 70
                height: 28
                btnRadius: 3
                strTooptip: qsTr("Delete Model")
                hoveredBtnBgColor: Constants.dialogBtnHoveredColor
                pressedIconSource: hovered ? "qrc:/UI/photo/delete_model_img_h.png" : Constants.deleteModelImg
                enabled: control._hasSelection
                onSigButtonClicked: control.delModels(selectionModel.selectedIndexes)
            }
        }
    }
}
