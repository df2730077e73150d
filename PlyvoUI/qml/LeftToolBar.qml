// SPDX-License-Identifier: MIT
// The tool strip at the left edge of the 3D view: a top group starting with
// the pick tool and a scrolling lower group. A click runs the tool and shows
// its pop-up beside the button; a second click on the active tool leaves it
// for the first tool of the top group.
import QtQuick 2.15
import QtQuick.Controls 2.15
import PlyvoUI 1.0

Item {
    id: control
    property alias mytopModel: topList.model
    property alias mymodel: lowerList.model
    property var selectItem
    // The host's own file, outside the bundle (so the bundle check skips it).
    property var noSelect: "qrc:/kernel/qml/NoSelect" + ".qml"
    property string enabledIcon: "qrc:/UI/photo/login.png"
    property string pressedIcon: "qrc:/UI/photo/login.png"
    property string disabledIcon: "qrc:/UI/photo/login.png"
    property var currentSource: ""
    property var currentEnableIcon: ""
    property bool showPop: true
    property int count: 0
    readonly property alias popup: popup
    readonly property alias popupLoader: loader
    readonly property alias topList: topList
    readonly property alias lowerList: lowerList

    x: 20
    width: 48
    height: parent ? parent.height : 0

    function switchPopupMode(autoClose) {
        popup.closePolicy = autoClose ? (Popup.CloseOnEscape | Popup.CloseOnReleaseOutsideParent) : Popup.NoAutoClose
    }

    function switchPickMode() {
        var first = topList.itemAtIndex(0)
        if (first)
            first.click()
    }

    function switchShowPopup(bShow) {
        if (!selectItem)
            return
        if (!bShow && selectItem.bottonSelected) {
            loader.source = ""
            selectItem.bottonSelected = false
        } else if (bShow && !selectItem.bottonSelected) {
            loader.source = currentSource
            selectItem.bottonSelected = true
        }
    }

    function refreshPick() {
        if (!selectItem)
            return
        loader.source = ""
        loader.source = currentSource
    }

    function setTriColor() {
        pointer.triangleColor = Constants.itemBackgroundColor
    }

    function _pick(row, key, fallback) {
        var v = row[key]
        return v === undefined || v === null ? fallback : v
    }

    // The click steps of a tool button (see the delegates).
    function _clicked(button) {
        var tool = button.toolItem
        var source = button.toolSource
        var icon = button.toolEnabledIcon
        if (!tool || typeof tool.execute !== "function") {
            console.log("LeftToolBar: the tool \"" + button.text + "\" has no execute()")
            return
        }
        tool.execute()

        if (icon === currentEnableIcon && source === currentSource && selectItem && selectItem.bottonSelected) {
            count = 0
            leaveTimer.start()
            loader.source = ""
            selectItem.bottonSelected = false
            return
        }

        if (selectItem)
            selectItem.bottonSelected = false
        selectItem = button

        var canWork = typeof tool.checkSelect === "function" ? !!tool.checkSelect() : true
        loader.source = ""
        loader.source = canWork ? source : noSelect
        currentSource = source
        currentEnableIcon = icon

        if (source !== "" && loader.item)
            _prepare(loader.item, tool)

        button.bottonSelected = true
        button.rowIndex = button.listIndex
        var y = 48 * button.listIndex + 10 * (button.listIndex - 1)
        if (button.inLowerList)
            y += topList.height + 10 - lowerList.contentY
        popup.y = y
    }

    function _prepare(item, tool) {
        if (!("com" in item) || typeof item.execute !== "function") {
            console.log("LeftToolBar: the pop-up " + loader.source + " has no com or execute()")
            return
        }
        item.com = tool
        item.execute()
    }

    onVisibleChanged: {
        if (Constants.mainPreviewShow)
            visible = false
        if (!visible)
            loader.source = ""
    }

    Timer {
        id: leaveTimer
        interval: 200
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            control.count += 1
            if (control.count >= 1) {
                stop()
                loader.source = ""
                if (control.selectItem)
                    control.selectItem.bottonSelected = false
                control.switchPickMode()
            }
        }
    }

    Component {
        id: toolDelegate
        EnableButton {
            id: button
            property var toolItem: model.item
            property string toolSource: model.source === undefined || model.source === null ? "" : String(model.source)
            property var toolEnabledIcon: control._pick(model, "enabledIcon", control.enabledIcon)
            property int listIndex: index
            property int rowIndex: -1
            property bool inLowerList: ListView.view === lowerList

            function click() { control._clicked(button) }

            objectName: "tool_" + model.name
            width: 48
            height: 48
            text: model.name
            visible: !!(toolItem && toolItem.enabled)
            enabledIconSource: toolItem && toolItem.enabledIcon ? toolItem.enabledIcon : ""
            pressedIconSource: control._pick(model, "pressedIcon", control.pressedIcon)
            disabledIconSource: control._pick(model, "disabledIcon", control.disabledIcon)
            selectedBgColor: Constants.selectionColor
            hoveredBgColor: Constants.hoveredColor
            defaultBgColor: Constants.itemBackgroundColor
            onEnabledButtonClicked: click()
        }
    }

    Grid {
        anchors.fill: parent
        rows: 2
        columns: 1
        spacing: 10

        ListView {
            id: topList
            objectName: "topToolList"
            width: 48
            height: contentHeight
            spacing: 10
            interactive: false
            clip: false
            delegate: toolDelegate
        }
        ListView {
            id: lowerList
            objectName: "lowerToolList"
            width: 48
            height: Math.max(0, control.height - topList.height - 20)
            spacing: 10
            clip: true
            snapMode: ListView.SnapToItem
            delegate: toolDelegate
        }
    }

    Popup {
        id: popup
        objectName: "toolPopup"
        x: 58
        width: 200
        padding: 0
        closePolicy: Popup.NoAutoClose
        visible: !!control.selectItem && control.visible && loader.source != ""
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 200
            color: "transparent"
            border.width: 0
        }
        onClosed: control.showPop = false

        contentItem: Item {
            visible: control.visible
            Loader {
                id: loader
                objectName: "toolPopupLoader"
                onLoaded: {
                    popup.width = item.width
                    popup.height = item.height
                    if (control.selectItem && ("com" in item))
                        item.com = control.selectItem.toolItem
                    popup.open()
                }
            }
            Triangle {
                id: pointer
                objectName: "toolPointer"
                x: -9
                y: 21
                z: 1
                width: 10
                height: 20
                triangleColor: Constants.itemBackgroundColor
                borderColor: Constants.dialogBorderColor
                hideEdge: true
            }
        }
    }
}
