// SPDX-License-Identifier: MIT
// Host strip entry "Model": the model commands of the title bar's menus
// that model editing needs (add a model, a damaged part, clone, edit
// supports), run through the same command objects as the menus.
import QtQuick 2.15
import PlyvoUI 1.0

Row {
    id: entry
    objectName: "modelEditingEntry"
    property var mainWindow: null
    property var strip: null

    spacing: 6

    function run(id) {
        var map = actionCommands.getCommandsMap()
        for (var key in map) {
            var list = map[key]
            for (var i = 0; i < list.length; ++i) {
                if (list[i].objectName === id) {
                    list[i].execute()
                    return true
                }
            }
        }
        hostShell.notify(qsTr("The command %1 is not available").arg(id), true)
        return false
    }

    Repeater {
        model: [
            { label: qsTr("Add Cube"), run: function () { hostScene.addModel("cube") } },
            { label: qsTr("Damaged Part"), run: function () { hostScene.addModel("damaged") } },
            { label: qsTr("Clone Model"), run: function () { entry.run("edit.clone") } },
            { label: qsTr("Center Model"), run: function () { entry.run("model.center") } },
            { label: qsTr("Edit Supports"), run: function () { entry.run("model.supports") } }
        ]
        BasicButton {
            objectName: "modelEntry_" + index
            width: 110
            height: 26
            btnRadius: 3
            text: modelData.label
            onSigButtonClicked: modelData.run()
        }
    }
}
