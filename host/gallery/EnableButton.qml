// SPDX-License-Identifier: MIT
// Left tool bar buttons: normal, selected (pressed picture on the selected
// colour), disabled; with their captions.
import QtQuick 2.15
import PlyvoUI 1.0
import "qrc:/PlyvoUI/qml" as Folder

Rectangle {
    implicitWidth: row.width + 20
    implicitHeight: row.height + 20
    color: Constants.itemBackgroundColor
    Row {
        id: row
        x: 10; y: 10
        spacing: 8
        Repeater {
            model: [
                { name: "pick", text: qsTr("Pick"), sel: false, en: true },
                { name: "move", text: qsTr("Move"), sel: true, en: true },
                { name: "rotate", text: qsTr("Rotate"), sel: false, en: true },
                { name: "scale", text: qsTr("Scale"), sel: false, en: false }
            ]
            Folder.EnableButton {
                width: 48; height: 48
                text: modelData.text
                enabled: modelData.en
                bottonSelected: modelData.sel
                selectedBgColor: Constants.hoveredColor
                enabledIconSource: "qrc:/UI/photo/" + modelData.name + (Constants.currentTheme === 1 ? "2" : "") + ".png"
                pressedIconSource: "qrc:/UI/photo/" + modelData.name + (Constants.currentTheme === 1 ? "2" : "") + "_d.png"
            }
        }
    }
}
