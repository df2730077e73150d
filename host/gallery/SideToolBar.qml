// SPDX-License-Identifier: MIT
// SideToolBar with three tools, the second one chosen: its pop-up sits in
// the frame, moved down to its row.
import QtQuick 2.15
import PlyvoUI 1.0

Item {
    id: root
    property bool galleryReady: false
    implicitWidth: 380
    implicitHeight: 260

    Component {
        id: toolComponent
        QtObject { function execute() {} }
    }
    Component {
        id: popup
        Rectangle { width: 160; height: 90; color: Constants.itemBackgroundColor
            Text { anchors.centerIn: parent; text: "Rotate"; color: Constants.textColor } }
    }
    ListModel { id: tools }
    SideToolBar { id: bar; mymodel: tools }

    Component.onCompleted: {
        var suffix = Constants.currentTheme === 1 ? "2" : ""
        var names = ["move", "rotate", "scale"]
        for (var i = 0; i < names.length; ++i)
            tools.append({ name: names[i], source: "",
                           item: toolComponent.createObject(root),
                           enabledIcon: "qrc:/UI/photo/" + names[i] + suffix + ".png",
                           pressedIcon: "qrc:/UI/photo/" + names[i] + suffix + "_d.png" })
        clickLater.start()
    }
    Timer {
        id: clickLater
        interval: 100
        repeat: true
        onTriggered: {
            var second = bar.toolList.itemAtIndex(1)
            if (!second)
                return
            stop()
            bar._clicked(second)
            bar.popupLoader.sourceComponent = popup
            root.galleryReady = true
        }
    }
}
