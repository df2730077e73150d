import QtQuick 2.15
import QtQml 2.15
import "titlebar"

// What the host does with the title bar's signals: the cloud account, the
// model library, the user centre and the device service (titlebar/), the
// printer service for the printer box and the add-printer dialog, the
// language, and the first-start chain.
Item {
    id: host
    property var bar: null          // the BasicMenuBar
    property var mainWindow: null
    property var rightPanel: null   // the RightPanelHost
    property var machines: typeof hostMachines !== "undefined" ? hostMachines : null
    property bool screenshot: false
    // Only the real host runs the first start (a test loading the window does not).
    property bool realHost: typeof hostScreenshot !== "undefined"

    // Whether the first-start chain has run: kept with the preferences in
    // the configuration folder, so that a new configuration starts anew.
    readonly property bool firstStartDone: typeof hostPreferences !== "undefined" && !hostPreferences.firstStart

    function dialogOf(holder) { return bar && bar[holder] ? bar[holder].get() : null }

    // The title bar's cloud, user centre and printer sides.
    readonly property alias cloud: cloudSide
    readonly property alias userCentre: userCentreSide
    readonly property alias devices: deviceSide
    CloudRelays {
        id: cloudSide
        bar: host.bar
        rightPanel: host.rightPanel
        userCentre: userCentreSide
    }
    UserCentreRelays {
        id: userCentreSide
        bar: host.bar
    }
    DeviceRelays {
        id: deviceSide
        bar: host.bar
        mainWindow: host.mainWindow
    }

    // The interface language, from the first start or Tools > Language:
    // the title bar, its menus, the cube and the mode switch, the profiles.
    function followLanguage(type) {
        if (!bar)
            return
        bar.setCurLanguage(type)
        hostShell.language = type > 0 ? 1 : 0
        // The menus in the new language.
        if (bar.myMenubar && bar.myMenubar.count > 0)
            bar.myMenubar.initMenuBar()
        if (rightPanel && rightPanel.item && typeof rightPanel.item.updateProfileLanguage === "function")
            rightPanel.item.updateProfileLanguage()
    }
    Connections {
        target: typeof hostLanguage !== "undefined" ? hostLanguage : null
        function onLanguageChanged() { host.followLanguage(hostLanguage.language) }
    }
    onBarChanged: if (bar && typeof hostLanguage !== "undefined") bar.setCurLanguage(hostLanguage.language)

    // The first start: language, region and printer choice, once.
    // A benchmark run measures a usual start.
    readonly property bool benchmark: typeof hostBenchmark !== "undefined" && hostBenchmark
    function firstStart() {
        if (!realHost || screenshot || benchmark || firstStartDone || !bar)
            return false
        return bar.startFirstConfig()
    }

    Connections {
        target: host.bar
        ignoreUnknownSignals: true
        function onCloseWindow() { hostShell.requestClose() }
        function onMachineAdded(name) {
            if (host.machines && host.machines.addPrinter(name) !== "")
                hostShell.notify(qsTr("Printer added: %1").arg(name))
        }
        function onSelectmachineChanged(name) {
            var dlg = host.dialogOf("addPrinter")
            var info = hostShell.printerInfo(name)
            if (!dlg || !info || info.width === undefined)
                return
            dlg.machineWidth = info.width
            dlg.machineDepth = info.depth
            dlg.machineHeight = info.height
            dlg.machineNozzleSize = info.nozzleDiameter
        }
        function onMachineManager() {
            if (!host.rightPanel || !host.rightPanel.showPrinterManager())
                hostShell.notify(qsTr("The printer manager is not available"), true)
        }
        function onShowAddPrinterDlg() {
            // The end of the chain; later starts skip it and go on to the
            // update check.
            if (host.realHost && !host.screenshot && !host.firstStartDone)
                hostApp.setFirstStartDone()
            if (host.machines && host.machines.printers.length === 0)
                host.bar.showAddDlg()
        }
        function onShowGcodeUpload() { if (host.mainWindow) host.mainWindow.updateGCode() }
        function onChangeLanguage(type) {
            if (typeof hostLanguage === "undefined") {
                host.followLanguage(type)
                return
            }
            var before = hostLanguage.language
            if (!hostLanguage.setLanguage(type)) {
                hostShell.notify(qsTr("The language cannot be changed"), true)
                return
            }
            // A switch to the language in use reports no change.
            if (before === type)
                host.followLanguage(type)
        }
        function onChangeServer(type) { hostShell.notify(type === 0 ? qsTr("Region: China") : qsTr("Region: International")) }
    }
    // The printer box of the title bar lists the user's printers.
    Binding {
        target: host.bar ? host.bar.printerBox : null
        when: host.bar !== null && host.machines !== null
        property: "model"
        value: host.machines ? host.machines.printers : []
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: host.bar ? host.bar.printerBox : null
        when: host.bar !== null && host.machines !== null
        property: "currentIndex"
        value: host.machines ? host.machines.currentIndex : -1
        restoreMode: Binding.RestoreBindingOrValue
    }
    Connections {
        target: host.bar ? host.bar.printerBox : null
        function onActivated(index) { if (host.machines) host.machines.setCurrentIndex(index) }
    }
    // The add-printer dialog gets the catalogue as soon as it exists.
    Connections {
        target: host.bar ? host.bar.addPrinter : null
        function onCreated(dialog) { dialog.updateListMode(hostShell.printerCatalogueJson()) }
    }
}
