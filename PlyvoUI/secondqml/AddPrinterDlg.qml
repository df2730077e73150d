// SPDX-License-Identifier: MIT
// Adds a printer from the host's catalogue: the tree of series and models,
// the selected model's picture and build volume, "Add" and "Cancel". While
// the host has no printer yet the dialog cannot be left but by adding one
// (unless the catalogue gave it nothing to add).
import QtQuick 2.15
import PlyvoUI 1.0

BasicDialog {
    id: control

    property int cmbCount: 0
    property real machineWidth: 0
    property real machineDepth: 0
    property real machineHeight: 0
    property real machineNozzleSize: 0.0
    property string machineNameSelect: ""
    property alias showImage: picture.source
    property alias showItem: tree.currentItem
    readonly property alias tree: tree
    readonly property alias treeModel: treeModel
    // Printer models the tree holds.
    property int modelCount: 0
    readonly property bool canLeave: cmbCount !== 0 || modelCount === 0 || _adding
    property bool _adding: false

    signal addMachine(var machineName)
    signal selectMachineChange(var machineName)

    // The picture of a model, named after it in the bundle.
    function pictureUrl(name) {
        return "qrc:/UI/photo/machineImage_" + encodeURIComponent(name) + ".png"
    }

    // Entries of the catalogue that can be shown: a name (text) and a level
    // (a number); a series' subnodes, when present, a list of such entries.
    function _entry(item, level) {
        if (item === null || typeof item !== "object" || typeof item.name !== "string" || item.name === "")
            return null
        var lvl = Number(item.level)
        if (!isFinite(lvl))
            return null
        var entry = { name: item.name, level: lvl, subnodes: [] }
        if (level === 0 && item.subnodes !== undefined) {
            if (!Array.isArray(item.subnodes))
                return null
            for (var i = 0; i < item.subnodes.length; ++i) {
                var sub = _entry(item.subnodes[i], 1)
                if (sub)
                    entry.subnodes.push(sub)
                else
                    ++_skipped
            }
        }
        return entry
    }
    property int _skipped: 0

    function updateListMode(data) {
        var parsed
        try {
            parsed = JSON.parse(data)
        } catch (e) {
            console.warn("AddPrinterDlg: the printer catalogue is not JSON; the list stays as it was")
            return false
        }
        var list = Array.isArray(parsed) ? parsed
                 : (parsed !== null && typeof parsed === "object") ? Object.keys(parsed).map(function (k) { return parsed[k] })
                 : null
        if (!list) {
            console.warn("AddPrinterDlg: the printer catalogue is not a list; the list stays as it was")
            return false
        }
        _skipped = 0
        for (var i = 0; i < list.length; ++i) {
            var entry = _entry(list[i], 0)
            if (!entry) {
                ++_skipped
                continue
            }
            treeModel.append(entry)
            modelCount += entry.subnodes.length
        }
        if (_skipped > 0)
            console.warn("AddPrinterDlg: " + _skipped + " catalogue entries without a name, a level or a list of models were skipped")
        return true
    }

    function clearShowParam() {
        picture.source = ""
        tree.currentItem = -1
        machineWidth = 0
        machineDepth = 0
        machineHeight = 0
        machineNozzleSize = 0.0
        machineNameSelect = ""
    }

    function _nozzleText(size) {
        var text = Number(size).toFixed(2)
        return text === "0.00" ? "0" : text
    }

    width: 600
    height: 515
    titleHeight: 30
    title: qsTr("Add Printer")
    objectName: "AddPrinterDlg"
    btnEnabled: canLeave

    onClosing: {
        if (!canLeave)
            close.accepted = false
        _adding = false
    }

    ListModel { id: treeModel }

    Column {
        x: 17
        y: 20 + control.titleHeight
        width: control.width - 34
        spacing: 20

        Row {
            width: parent.width
            height: control.height - control.titleHeight - 20 - 60 - 30 - 40
            spacing: 10

            AddPrinterTreeView {
                id: tree
                objectName: "addPrinterTree"
                width: parent.width * 2 / 5 - 40
                height: parent.height
                myModel: treeModel
                treeItemBgColor: control.contentBackground
                onClickCurrentNode: {
                    control.machineNameSelect = myname
                    control.selectMachineChange(myname)
                    picture.source = control.pictureUrl(myname)
                }
            }

            Column {
                width: parent.width * 3 / 5
                spacing: 6
                Row {
                    StyledLabel { width: 120; height: 30; text: qsTr("Printer Name:"); font.pixelSize: 16; verticalAlignment: Text.AlignVCenter }
                    StyledLabel {
                        objectName: "selectedPrinterName"
                        width: 200; height: 30
                        text: control.machineNameSelect
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }
                Item {
                    width: 320
                    height: 260
                    Image {
                        id: picture
                        objectName: "machinePicture"
                        anchors.centerIn: parent
                    }
                }
                Grid {
                    columns: 4
                    rowSpacing: 4
                    StyledLabel { width: 100; height: 25; text: qsTr("Machine Depth:"); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { objectName: "depthText"; width: 60; height: 25; text: control.machineDepth + " mm"; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { width: 100; height: 25; text: qsTr("Machine Height:"); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { objectName: "heightText"; width: 60; height: 25; text: control.machineHeight + " mm"; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { width: 100; height: 25; text: qsTr("Machine Width:"); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { objectName: "widthText"; width: 60; height: 25; text: control.machineWidth + " mm"; verticalAlignment: Text.AlignVCenter }
                    StyledLabel { width: 100; height: 25; text: qsTr("Nozzle Size:"); horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; visible: control.machineNozzleSize !== 0 }
                    StyledLabel { objectName: "nozzleText"; width: 60; height: 25; text: control._nozzleText(control.machineNozzleSize) + " mm"; verticalAlignment: Text.AlignVCenter; visible: control.machineNozzleSize !== 0 }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 2
            color: Constants.splitLineColor
            Rectangle { width: parent.width; height: 1; color: Constants.splitLineColorDark }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            BasicButton {
                objectName: "addPrinterAddButton"
                width: 110
                height: 30
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Add")
                enabled: control.machineNameSelect !== ""
                onSigButtonClicked: {
                    var name = control.machineNameSelect
                    control._adding = true
                    control.addMachine(name)
                    control.close()
                }
            }
            BasicButton {
                objectName: "addPrinterCancelButton"
                width: 110
                height: 30
                btnRadius: 3
                btnBorderW: 0
                defaultBtnBgColor: Constants.profileBtnColor
                hoveredBtnBgColor: Constants.profileBtnHoverColor
                text: qsTr("Cancel")
                enabled: control.canLeave
                onSigButtonClicked: control.close()
            }
        }
    }
}
