// SPDX-License-Identifier: MIT
// One button of the tool bar, used as the delegate of its command model: the
// model gives the command (`item`) and an optional component URL (`source`)
// that is loaded and run with the command.
import QtQuick 2.15
import QtQuick.Controls 2.15
import "ControlStyle.js" as ControlStyle

Item {
    id: control
    property var enabledIconSource
    property var pressedIconSource
    // The name screen readers speak for the picture-only button.
    property string accessibleName: ""

    width: 68
    height: 40

    Button {
        id: button
        padding: 0
        horizontalPadding: padding
        verticalPadding: padding
        hoverEnabled: true
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: ControlStyle.accessibleName(control.accessibleName, "", "", "")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        FocusFrame { shown: button.visualFocus }

        background: Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            color: button.hovered ? Qt.darker("#42bdd8", 1.2) : "#42bdd8"
            opacity: ControlStyle.enabledOpacity(control.enabled)
        }
        contentItem: Item {
            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: (button.hovered ? control.enabledIconSource : control.pressedIconSource) || ""
            }
        }
        onClicked: control.run()
    }

    ToolbarSeparator {
        x: button.width
        anchors.verticalCenter: parent.verticalCenter
    }

    Loader {
        id: loader
    }

    function run() {
        var command = typeof item !== "undefined" ? item : null
        var url = typeof source !== "undefined" && source ? source : ""
        if (command && typeof command.execute === "function")
            command.execute()
        loader.source = url
        if (url !== "" && loader.item) {
            if ("com" in loader.item)
                loader.item.com = command
            if (typeof loader.item.execute === "function")
                loader.item.execute()
        }
    }
}
