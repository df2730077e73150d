import QtQuick 2.15
import PlyvoUI 1.0

// The work modes of the Model menu, by button. Their keys (Ctrl+Alt+1 FDM,
// Ctrl+Alt+2 laser, Ctrl+Alt+3 plotter) belong to the main window, so they
// work while the strip is hidden too.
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
        }
    }
}
