// SPDX-License-Identifier: MIT
// LeftToolBar with the pick tool on top and a lower group whose Move tool is
// active: its pop-up shows a move panel on a stand-in, the pointer at the
// button; the disabled tool's slot stays empty.
import QtQuick 2.15
import QtQuick.Window 2.15
import PlyvoUI 1.0

Window {
    id: root
    property bool galleryReady: false
    width: 420
    height: 520
    visible: true
    color: Constants.currentTheme === 1 ? "#dcdde3" : "#3a3b3d"

    readonly property string suffix: Constants.currentTheme === 1 ? "2" : ""
    function icon(name, state) { return "qrc:/UI/photo/" + name + suffix + (state || "") + ".png" }

    QtObject {
        id: moveHost
        property vector3d position: Qt.vector3d(50, 0, 0)
        property bool message: true
        function blockSignalMoveChanged(b) {}
    }
    Component {
        id: toolComponent
        QtObject {
            property bool enabled: true
            property string enabledIcon
            property var control: null
            function execute() {}
            function checkSelect() { return true }
        }
    }
    ListModel { id: top }
    ListModel { id: lower }

    LeftToolBar {
        id: bar
        y: 20
        height: 480
        mytopModel: top
        mymodel: lower
    }

    Component.onCompleted: {
        function add(model, name, picture, source, control, enabled) {
            var t = toolComponent.createObject(root, { enabledIcon: icon(picture), control: control,
                                                       enabled: enabled !== false })
            model.append({ name: name, source: source, item: t, enabledIcon: icon(picture),
                           pressedIcon: icon(picture, "_d"), disabledIcon: icon(picture, "_f") })
        }
        add(top, "Pick", "pick", "", null)
        add(lower, "Move", "move", "qrc:/host/qml/tools/MovePopup.qml", moveHost)
        add(lower, "Rotate", "rotate", "", null)
        add(lower, "Lay Flat", "modeSelect", "", null, false)
        add(lower, "Scale", "scale", "", null)
        add(lower, "Split", "split", "", null)
        add(lower, "Support", "support", "", null)
        clickLater.start()
    }
    // The click once the list has built its buttons and the window shows.
    Timer {
        id: clickLater
        interval: 100
        repeat: true
        onTriggered: {
            var move = bar.lowerList.itemAtIndex(0)
            if (!move || !root.visible)
                return
            stop()
            move.click()
            readyLater.start()
        }
    }
    Timer {
        id: readyLater
        interval: 200
        onTriggered: root.galleryReady = true
    }
}
