import QtQuick 2.15
import PlyvoUI 1.0

// The work modes of the Model menu, by button and by keyboard
// (Ctrl+Alt+1 FDM, Ctrl+Alt+2 laser, Ctrl+Alt+3 plotter).
Row {
    id: entry
    objectName: "workModeEntry"
    spacing: 4

    readonly property var modes: [
        { mode: "fdm", text: qsTr("FDM"), keys: "Ctrl+Alt+1" },
        { mode: "laser", text: qsTr("Laser"), keys: "Ctrl+Alt+2" },
        { mode: "plotter", text: qsTr("Plotter"), keys: "Ctrl+Alt+3" }
    ]

    Repeater {
        model: entry.modes
        BasicButton {
            objectName: "workMode_" + modelData.mode
            width: 64
            height: 26
            text: modelData.text
            onSigButtonClicked: hostShell.mode = modelData.mode
            Shortcut {
                sequence: modelData.keys
                onActivated: hostShell.mode = modelData.mode
            }
        }
    }
}
