// SPDX-License-Identifier: MIT
// The profile list of the right-hand panel: name (quality names translated)
// and layer height per row; the selected row's tool tip sums up the profile.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Rectangle {
    id: control

    property alias myModel: list.model
    // The selected row: follows the list's current index until the user
    // clicks a row; then it holds the clicked row (or what the owner sets).
    property int currentItem: list.currentIndex
    property int myContentSpacing: 2
    property int myContentHeight: 30
    readonly property alias listView: list

    signal sigDoubleClicked()
    signal sigModelChanged()

    function qualityName(name) {
        if (name === "high") return qsTr("High quality")
        if (name === "middle") return qsTr("Middle quality")
        if (name === "low") return qsTr("Low quality")
        return name
    }

    // The parameter summary of the tool tip, from the mirrored settings.
    function summaryText() {
        return qsTr("The main parameter configuration of this mode: Layer Height(") + SettingJson.layer_height
                + qsTr("mm),Line Width(") + SettingJson.line_width
                + qsTr("mm),Wall Line Count(") + SettingJson.wall_line_count
                + qsTr("mm),Infill Density(") + SettingJson.infill_sparse_density
                + qsTr("%),Build Plate Adhesion Type(") + qsTr(String(SettingJson.adhesion_type))
                + qsTr("),Printing Temperature(") + SettingJson.material_print_temperature
                + qsTr("℃),Build Plate Temperature(") + SettingJson.material_bed_temperature
                + qsTr("℃),Print Speed(") + SettingJson.speed_print
                + qsTr("mm/s)")
    }

    function _select(row) {
        currentItem = row
        if (myModel && typeof myModel.setSelectIndex === "function")
            myModel.setSelectIndex(row)
        sigModelChanged()
    }

    width: 300
    height: 200
    color: Constants.treeBackgroundColor
    border.width: 1
    border.color: Constants.rectBorderColor

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical.policy: list.count >= 5 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff

        ListView {
            id: list
            objectName: "profileListView"
            spacing: control.myContentSpacing
            boundsBehavior: Flickable.StopAtBounds
            delegate: Button {
                id: row
                readonly property bool selected: index === control.currentItem
                readonly property bool lit: selected || hovered
                objectName: "profileRow_" + modelDataName
                Accessible.name: control.qualityName(String(modelDataName))
                Accessible.checkable: true
                Accessible.checked: selected
                width: list.width - 2
                height: control.myContentHeight
                hoverEnabled: true
                padding: 0

                background: Rectangle {
                    color: row.lit ? Constants.treeItemColor_pressed : Constants.treeItemColor
                }
                contentItem: Item {
                    Rectangle {
                        x: 5
                        width: 5
                        height: parent.height
                        color: row.lit ? Constants.treeItemColor_pressed : Constants.treeItemColor
                    }
                    Text {
                        x: 15
                        width: parent.width - 15 - 55
                        anchors.verticalCenter: parent.verticalCenter
                        text: control.qualityName(String(modelDataName))
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 12
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: 50
                        horizontalAlignment: Text.AlignRight
                        // A layer height that is not a number shows nothing.
                        text: isFinite(Number(modelDataLayer)) && String(modelDataLayer) !== ""
                              ? Number(modelDataLayer).toFixed(2) + "mm" : ""
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 12
                    }
                }

                onClicked: control._select(index)
                onDoubleClicked: control.sigDoubleClicked()

                ToolTip {
                    objectName: "profileSummaryTip"
                    visible: row.selected && row.hovered
                    delay: 100
                    width: 400
                    height: summary.contentHeight + 40
                    x: row.width
                    contentItem: Text {
                        id: summary
                        text: control.summaryText()
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Constants.textColor
                        font.family: Constants.labelFontFamily
                        font.pixelSize: 14
                    }
                    background: Rectangle {
                        color: Constants.tooltipBgColor
                        border.width: 1
                        border.color: Constants.rectBorderColor
                    }
                }
            }
        }
    }
}
