// SPDX-License-Identifier: MIT
// A tool strip with wide labelled buttons and a fixed pop-up frame beside
// it: a click loads the tool's pop-up into the frame and runs the tool.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias mymodel: list.model
    property var selectItem
    readonly property alias popupLoader: loader
    readonly property alias frame: frame
    readonly property alias toolList: list

    anchors.fill: parent

    function _clicked(button) {
        loader.source = button.toolSource
        frame.y = 60 * button.listIndex
        if (button.toolItem && typeof button.toolItem.execute === "function")
            button.toolItem.execute()
        else
            console.log("SideToolBar: the tool \"" + button.text + "\" has no execute()")
        if (selectItem)
            selectItem.bottonSelected = false
        selectItem = button
        button.bottonSelected = true
    }

    Column {
        id: column
        width: 150
        height: control.height

        Rectangle {
            width: parent.width
            height: parent.height
            color: Constants.itemBackgroundColor

            ListView {
                id: list
                objectName: "sideToolList"
                anchors.fill: parent
                interactive: false
                delegate: EnableButton {
                    id: button
                    property var toolItem: model.item
                    property string toolSource: model.source === undefined || model.source === null ? "" : String(model.source)
                    property int listIndex: index

                    objectName: "sideTool_" + model.name
                    width: 150
                    height: 60
                    text: model.name
                    enabledIconSource: model.enabledIcon === undefined ? "" : model.enabledIcon
                    pressedIconSource: model.pressedIcon === undefined ? "" : model.pressedIcon
                    selectedBgColor: Constants.selectionColor
                    hoveredBgColor: Constants.hoveredColor
                    defaultBgColor: Constants.itemBackgroundColor
                    onEnabledButtonClicked: control._clicked(button)
                }
            }
        }
    }

    Rectangle {
        id: frame
        objectName: "sideToolFrame"
        x: column.width
        width: 200
        height: Math.max(30, loader.height)
        color: "#000000"

        Row {
            Item {
                width: 20
                height: 50
                Triangle {
                    y: 20
                    width: 20
                    height: 30
                }
            }
            Loader {
                id: loader
                objectName: "sideToolLoader"
            }
        }
    }
}
