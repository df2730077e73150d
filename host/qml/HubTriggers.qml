import QtQuick 2.15
import Qt.labs.settings 1.0

// The host's own reasons to ask the hub for a dialog, each with a receiver
// of its own question: the print target after a slice, the temporary
// project after an unclean exit, and "Clear All Models".
Item {
    id: triggers
    property var hub: null          // the HostSlot of the hub
    property var mainWindow: null
    // Only the real host (not a test loading the window) keeps marks.
    property bool realHost: false
    property bool screenshot: false
    property bool offerAfterSlice: true

    function ask(receiver, name) {
        return hub && hub.item ? hub.item.requestMenuDialog(receiver, name) : false
    }

    // Kept across starts by the real host only.
    Loader {
        id: marksLoader
        active: realHost
        sourceComponent: Component {
            Settings {
                category: "session"
                property bool running: false
            }
        }
    }
    readonly property var marks: marksLoader.item ? marksLoader.item : ({ running: false })
    // After an exit that did not pass through quitting: offer the temporary project.
    function checkSession() {
        if (!realHost || screenshot || !marksLoader.item)
            return
        if (marks.running)
            ask(reopenReceiver, "openDefaultOv3d")
        marks.running = true
    }
    Component.onCompleted: Qt.callLater(checkSession)
    Connections {
        target: Qt.application
        function onAboutToQuit() {
            if (triggers.realHost && !triggers.screenshot)
                marks.running = false
        }
    }

    // "Clear All Models": the models go with their supports.
    readonly property alias clearReceiver: clearReceiver
    QtObject {
        id: clearReceiver
        function getMessageText() { return qsTr("Remove all models and their supports from the build plate?") }
        function accept() { hostScene.clear() }
        function cancel() { }
    }
    // The receiver of a question asked by name (a menu command).
    function receiverFor(name) {
        return name === "messageDlg" ? clearReceiver : hostReceiver
    }

    QtObject {
        id: reopenReceiver
        function accept() { hostShell.notify(qsTr("The temporary project was opened")) }
    }

    // After a slice in the 3D modes: where the result goes.
    Connections {
        target: typeof hostSlicer !== "undefined" ? hostSlicer : null
        function onResultChanged() {
            if (!triggers.offerAfterSlice || triggers.screenshot || !hostSlicer.hasResult)
                return
            if (hostShell.mode === "fdm" || hostShell.mode === "preview")
                triggers.ask(hostReceiver, "sliceSuccessDlg")
        }
    }
}
