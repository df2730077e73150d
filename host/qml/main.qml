import QtQuick 2.15
import QtQml 2.15
import QtQuick.Window 2.15

// The main window of the simulated host: frameless, shown maximised, laid out
// from whichever components the bundle has.
Window {
    id: mainWindow
    objectName: "mainWindow"
    title: "Plyvo Print"
    width: 1600
    height: 900
    minimumWidth: 1024
    minimumHeight: 640
    visible: false
    flags: Qt.FramelessWindowHint | Qt.Window
    color: dark ? "#2e2f30" : "#e9e9ef"

    readonly property bool dark: hostShell.theme === 0
    readonly property string mode: hostShell.mode
    property var contextMenu: null

    // The host's window code, called by name from the components.
    function doMinimized() { hostShell.doMinimized() }
    function showReleaseNote() {
        if (!releaseNote.item) {
            hostShell.notify(qsTr("Release notes are not available"), true)
            return
        }
        // The latest version as the simulated cloud names it.
        releaseNote.assign("projectName", "Plyvo Print")
        releaseNote.assign("version", hostApp.latestVersion)
        releaseNote.assign("releaseNote", hostApp.releaseNotes)
        releaseNote.assign("url", hostApp.downloadUrl)
        releaseNote.assign("autocheck", hostPreferences.updateCheck)
        releaseNote.call("show")
    }
    function saveGCode() {
        if (hostPreview.layers > 0)
            hostPreview.exportGCode()
        else
            hostShell.saveGCode()
    }
    function updateGCode() {
        if (hostPreview.layers === 0)
            hostShell.notify(qsTr("No G-code to upload: slice the models first"), true)
        else if (!previewUploads.showUpload(hostPreview.suggestedFileName()))
            hostShell.updateGCode()
    }

    // Whether the title bar (with the menus) is there.
    readonly property bool hasTitleBar: titleBar.item !== null
    readonly property var rightPanel: rightPanel
    // The title bar and the hub, once the bundle has them.
    readonly property var titleBar: titleBar
    readonly property var hub: hub
    readonly property var commandTools: commandTools
    readonly property var resizeItem: resizeItem
    property bool firstFrameDone: false
    property bool menusBuilt: false
    function initMenus() {
        var bar = titleBar.item
        if (menusBuilt || !bar || !bar.myMenubar || typeof bar.myMenubar.initMenuBar !== "function")
            return
        menusBuilt = true
        bar.myMenubar.initMenuBar()
    }
    // Whether every dialog of the title bar and the hub exists (created
    // hidden after the first frame): the start-up benchmark asks.
    function dialogsCreated() {
        var bar = titleBar.item
        var h = hub.item
        if (!bar || !h)
            return false
        var owned = [bar.loginDlg, bar.addPrinter, bar.notLoggedIn, bar.printingList, bar.userInfo,
                     bar.printControl, bar.modelLibrary, bar.languageSelect, bar.serverSelect].concat(h.holders)
        for (var i = 0; i < owned.length; ++i)
            if (!owned[i].object && !owned[i].failed)
                return false
        return true
    }
    // What the first frame does not show (the view cube's 3D scene, the
    // preview's panels outside the preview) is made once the owned dialogs
    // exist (or the window has no title bar or hub), in the frame after: the
    // dialogs are made in small steps between frames, and the cube's creation
    // and first drawing, which hold one frame long, would stall them.
    readonly property bool ownedDialogsDone: firstFrameDone && (!titleBar.item || !hub.item || dialogsCreated())
    property bool lateSlotsDue: false
    function startLateSlots() { lateSlotsDue = true }
    onOwnedDialogsDoneChanged: {
        if (ownedDialogsDone)
            update() // an idle window draws no frame by itself
    }
    Connections {
        target: mainWindow
        enabled: mainWindow.ownedDialogsDone && !mainWindow.lateSlotsDue
        function onFrameSwapped() { Qt.callLater(mainWindow.startLateSlots) }
    }
    // --screenshot waits for this: in preview, for the slice it shows.
    // And for the late slots (the view cube), made after the owned dialogs.
    readonly property bool screenshotReady: lateSlotsDue && (mode !== "preview" || (hostSlicer.hasResult && !hostSlicer.busy))
    Component.onCompleted: {
        if (typeof hostScreenshot !== "undefined" && hostScreenshot && mode === "preview" && !hostSlicer.hasResult) {
            if (hostScene.modelCount === 0)
                hostScene.addModel("cube")
            hostPreview.sliceMainOp("slice")
        }
    }

    // The materials of the current printer, while no dialog hub owns them.
    function showMaterials() {
        var dlg = hub.item ? hub.item.materialDialog() : materialDialog.item
        if (!dlg)
            return false
        var info = hostShell.printerInfo(hostMachines.currentName)
        var filament = info.type !== "DLP"
        dlg.init(hostMaterials)
        dlg.machinetype(filament)
        var names = hostMaterials.names(filament)
        dlg.materials(names)
        var index = Math.max(0, names.indexOf(hostMaterials.selected))
        hostMaterials.materialChanged(names[index])
        dlg.initValue(index)
        dlg.show()
        return true
    }

    function requestDialog(name) {
        // Import Image chooses the picture before the hub's relief dialog.
        if (shellHost.imageImport.showDialog(name))
            return
        var shown = hub.item ? hub.item.requestMenuDialog(hubTriggers.receiverFor(name), name) : false
        if (!shown && !modelEditing.showDialog(name))
            hostShell.notify(hub.item ? qsTr("The dialog \"%1\" is not available yet").arg(name)
                                      : qsTr("The dialog \"%1\" cannot be shown: the dialog hub is not available").arg(name), true)
    }

    function openContextMenu(x, y) {
        var url = hostShell.componentUrl("BasicRClickMenu")
        if (url === "") {
            hostShell.notify(qsTr("The context menu is not available"), true)
            return
        }
        if (contextMenu)
            contextMenu.destroy()
        var c = Qt.createComponent(url)
        if (c.status !== Component.Ready) {
            hostShell.notify(qsTr("The context menu cannot be built: %1").arg(c.errorString()), true)
            return
        }
        // Shown over the 3D view, kept by contextMenu (no parent object: a
        // pop-up given one makes the engine warn).
        contextMenu = c.createObject(null, { parent: sceneView })
        if (contextMenu)
            contextMenu.popup(x, y)
    }

    Connections {
        target: hostShell
        function onDialogRequested(name) { mainWindow.requestDialog(name) }
        function onReleaseNoteRequested() { mainWindow.showReleaseNote() }
        function onCloseRequested() {
            if (!hub.item || !hub.item.requestMenuDialog(hostReceiver, "closeProfile"))
                hostShell.quit()
        }
        function onUiRequested(what) {
            var bar = titleBar.item
            var done = false
            if (what === "printer:add")
                done = titleBar.call("showAddDlg") || rightPanel.call("showWizards")
            else if (what === "app:wizard")
                done = !!bar && (bar.wizard !== null || titleBar.call("startWizardComp"))
            else if (what === "cloud:login")
                done = titleBarHost.cloud.showLogin("menu")
            else if (what === "cloud:library")
                done = titleBarHost.cloud.showLibrary()
            else if (what === "material:manager")
                done = mainWindow.showMaterials()
            else if (what === "printer:manager")
                done = rightPanel.showPrinterManager()
            if (!done)
                hostShell.notify(qsTr("%1 is not available yet").arg(what), true)
        }
    }

    // Closing from the window system asks about saving, as the close button does.
    onClosing: {
        if (hub.item) {
            close.accepted = false
            hostShell.requestClose()
        }
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: hostShell.requestClose()
    }
    // The work modes by keyboard, with or without the title bar.
    Shortcut {
        objectName: "workModeFdmShortcut"
        sequence: "Ctrl+Alt+1"
        onActivated: hostShell.mode = "fdm"
    }
    Shortcut {
        objectName: "workModeLaserShortcut"
        sequence: "Ctrl+Alt+2"
        onActivated: hostShell.mode = "laser"
    }
    Shortcut {
        objectName: "workModePlotterShortcut"
        sequence: "Ctrl+Alt+3"
        onActivated: hostShell.mode = "plotter"
    }

    HostSlot {
        id: resizeItem
        component: "ResizeItem"
        anchors.fill: parent
        z: 1000
        // This window, whichever window the context names.
        onLoaded: assign("targetWindow", mainWindow)
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.margins: mainWindow.visibility === Window.Maximized || mainWindow.visibility === Window.FullScreen ? 0 : 3

        HostSlot {
            id: titleBar
            component: "BasicMenuBar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            onLoaded: {
                // A screenshot shows the window at the size it was given.
                assign("isMaxed", !titleBarHost.screenshot)
                assign("mainWindow", mainWindow)
                assign("winPos", hostShell)
                // The menus once the first frame is out (or now, if it is).
                if (mainWindow.firstFrameDone)
                    mainWindow.initMenus()
            }
        }
        // The title bar's signals and the first start.
        TitleBarHost {
            id: titleBarHost
            bar: titleBar.item
            mainWindow: mainWindow
            rightPanel: rightPanel
            screenshot: typeof hostScreenshot !== "undefined" && hostScreenshot
        }
        HubTriggers {
            id: hubTriggers
            hub: hub
            mainWindow: mainWindow
            realHost: typeof hostScreenshot !== "undefined"
            screenshot: titleBarHost.screenshot
            // Tests that load the window slice many times.
            offerAfterSlice: realHost
        }
        Connections {
            target: mainWindow
            function onFrameSwapped() {
                if (mainWindow.firstFrameDone)
                    return
                mainWindow.firstFrameDone = true
                mainWindow.initMenus()
                Qt.callLater(titleBarHost.firstStart)
            }
        }

        // USB print, projects, Import Image, the update check, the simulation.
        ShellHost {
            id: shellHost
            mainWindow: mainWindow
            hub: hub
            cloud: titleBarHost.cloud
            startUpQuestions: titleBarHost.realHost && !titleBarHost.screenshot && !titleBarHost.benchmark
        }
        // The preview panel's slicer object (slicing, G-code upload).
        PreviewUploads {
            id: previewUploads
            panel: previewPanel
            titleBarHost: titleBarHost
        }

        // View > Command Tool Bar, under the title bar while checked.
        CommandTools {
            id: commandTools
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
        }

        Item {
            id: workArea
            anchors.top: commandTools.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            // The host's own 3D view, drawn as a plan of the build plate.
            Rectangle {
                id: sceneView
                objectName: "sceneView"
                anchors.fill: parent
                visible: mode === "fdm" || mode === "preview"
                color: mainWindow.dark ? "#3a3b3d" : "#dcdde3"

                Rectangle {
                    id: plate
                    width: Math.min(parent.width, parent.height) * 0.6
                    height: width
                    anchors.centerIn: parent
                    transform: planTurn
                    color: mainWindow.dark ? "#4a4c50" : "#c9cbd3"
                    border.color: mainWindow.dark ? "#6a6d73" : "#9ea1aa"
                    Grid {
                        anchors.fill: parent
                        visible: mode !== "preview" || hostPreview.showPlatform
                        columns: 10
                        Repeater {
                            model: 100
                            Rectangle {
                                width: plate.width / 10
                                height: plate.height / 10
                                color: "transparent"
                                border.width: 1
                                border.color: mainWindow.dark ? "#55585d" : "#b7bac2"
                            }
                        }
                    }
                    ScenePlan {
                        anchors.fill: parent
                        dark: mainWindow.dark
                        preview: mainWindow.mode === "preview"
                        visible: mode !== "preview" || hostPreview.layers === 0
                    }
                }
                Text {
                    anchors.top: plate.bottom
                    anchors.topMargin: 8
                    anchors.horizontalCenter: plate.horizontalCenter
                    color: mainWindow.dark ? "#c8c8c8" : "#404040"
                    text: hostScene.modelCount === 0 ? qsTr("Build plate is empty: Model > Standard Model adds one")
                                                      : qsTr("%1 models, %2 selected").arg(hostScene.modelCount).arg(hostScene.selectedCount)
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: mainWindow.openContextMenu(mouse.x, mouse.y)
                }
            }

            // Loaded for good; hidden outside the FDM mode (in preview also
            // through Constants.mainPreviewShow).
            HostSlot {
                id: leftToolBar
                component: "LeftToolBar"
                visible: mode === "fdm"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: 20
                anchors.bottomMargin: 20 + modelEditing.bottomLeftHeight
                onLoaded: {
                    assign("mytopModel", hostTopTools)
                    assign("mymodel", hostTools)
                }
            }
            // The right-hand panel lives as long as the window; it is hidden in
            // the other work modes.
            RightPanelHost {
                id: rightPanel
                visible: mode === "fdm"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
            }
            // Preview mode: the preview panel in the right-hand panel's place
            // (it places its footer bar in the 3D view), the Z range slider at
            // the view's edge with the colour legends beside it, and for resin
            // printers the layer picture. Hidden outside preview, not unloaded.
            // The plate view is drawn away from the GUI thread: the picture in
            // view stays until the next one is ready.
            Item {
                id: planView
                objectName: "previewPlan"
                parent: plate
                anchors.fill: parent
                visible: mode === "preview" && !hostPreview.resin && hostPreview.layers > 0
                Image {
                    id: planShown
                    anchors.fill: parent
                }
                Image {
                    id: planNext
                    anchors.fill: parent
                    visible: false
                    asynchronous: true
                    sourceSize: Qt.size(Math.max(1, width), Math.max(1, height))
                    source: planView.visible ? hostPreview.planSource : ""
                    onStatusChanged: if (status === Image.Ready) planShown.source = source
                }
            }
            HostSlot {
                id: dlpPanel
                component: "DLPPreview2DPanel"
                // Made at once in preview, else after the owned dialogs; then kept.
                wanted: mode === "preview" || mainWindow.lateSlotsDue || item !== null
                visible: mode === "preview" && hostPreview.resin
                onLoaded: if (hostSlicer.hasResult && hostPreview.resin) call("updatePrevImg")
                anchors.left: parent.left
                anchors.right: zSlider.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 40
                anchors.bottomMargin: 140
            }
            HostSlot {
                id: zSlider
                objectName: "zSliderSlot"
                component: "ZSliderPreview"
                wanted: mode === "preview" || mainWindow.lateSlotsDue || item !== null
                visible: mode === "preview"
                anchors.right: previewPanel.left
                anchors.rightMargin: 30
                // A little above the middle, but below the view cube and its
                // home button, which stand over the same edge; shorter in a
                // low window.
                readonly property real fullHeight: 400
                y: Math.max((parent.height - fullHeight) / 2 - 60,
                            viewCorner.item ? viewCorner.y + viewCorner.height + 12 : 0)
                height: Math.max(100, Math.min(fullHeight, parent.height - y - 20))
                onLoaded: {
                    item.myRealTo = Qt.binding(function() { return Math.max(1, hostPreview.layers - 1) })
                    item.mySecond.value = hostPreview.currentLayer
                }
            }
            Connections {
                target: zSlider.item
                ignoreUnknownSignals: true
                function onSliderSecondValueChanged(value) {
                    if (previewPanel.item)
                        previewPanel.item.footer.currentLayer = Math.round(value)
                }
                function onSliderFirstValueChanged(value) { hostPreview.lowestLayer = Math.round(value) }
            }
            HostSlot {
                id: colorLegend
                component: "FDMColorPanel"
                wanted: mode === "preview" || mainWindow.lateSlotsDue || item !== null
                visible: mode === "preview" && hostPreview.legendShown && !hostPreview.resin
                width: 230
                height: 320
                anchors.right: zSlider.left
                anchors.rightMargin: 10
                anchors.top: parent.top
                onLoaded: {
                    item.colorSelectIndex = Qt.binding(function() { return hostPreview.colorScheme })
                    item.nozzlenum = Qt.binding(function() { return hostPreview.nozzleCount })
                }
            }
            Connections {
                target: colorLegend.item
                ignoreUnknownSignals: true
                function onChangeShowColor(type, bShow) { hostPreview.setShowColor(type, bShow) }
            }
            HostSlot {
                id: previewPanel
                component: "FDMPreviewPanel"
                wanted: mode === "preview" || mainWindow.lateSlotsDue || item !== null
                visible: mode === "preview"
                width: 280 // the module's right-hand panel width
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                onLoaded: {
                    assign("slicemodelcontrol", hostPreview)
                    assign("slicercontrol", previewUploads)
                    assign("sliceReport", hostSliceReport)
                    assign("fdmMainObj", workArea)
                    item.resultPanel.nozzleLegend.nozzlenum = Qt.binding(function() { return hostPreview.nozzleCount })
                    // Made after the first frame: a slice may have ended before.
                    if (hostSlicer.hasResult)
                        item.update()
                }
            }
            Connections {
                target: hostSliceReport
                // After every slice: the report and all layers anew.
                function onChanged() { previewPanel.call("update") }
            }
            Connections {
                target: hostShell
                function onModeChanged() {
                    if (!previewPanel.item)
                        return
                    if (mode === "preview")
                        previewPanel.item.visible = true
                    else
                        previewPanel.assign("startStaus", false)
                }
            }
            Connections {
                target: hostPreview
                function onCurrentLayerChanged() {
                    if (zSlider.item && !zSlider.item.mySecond.pressed)
                        zSlider.item.mySecond.value = hostPreview.currentLayer
                    if (hostPreview.resin)
                        dlpPanel.call("updatePrevImg")
                }
                function onUploadRequested() { mainWindow.updateGCode() }
                function onUploadProgress(value, total) { previewPanel.call("updateUploadProgressValue", value, total) }
                function onUploadFinished(answer) { previewPanel.call("uploadGCodeSuccess", answer) }
            }
            HostSlot {
                id: laserScene
                component: "LaserScene"
                wanted: mode === "laser"
                anchors.fill: parent
                onLoaded: canvasHost.attach(laserScene, hostLaser)
                Keys.onPressed: canvasHost.key(hostLaser, event)
            }
            HostSlot {
                id: laserPanel
                component: "LaserPanel"
                // Loaded on the first visit, then only hidden: its dialogs keep their state.
                wanted: mode === "laser" || item !== null
                visible: mode === "laser"
                anchors.right: parent.right
                anchors.top: parent.top
                onLoaded: {
                    canvasPanels.attach(laserPanel, hostLaserPanel, laserScene)
                    canvasPanels.restack(laserScene, laserPanel)
                }
            }
            HostSlot {
                id: plotterScene
                component: "PlotterScene"
                wanted: mode === "plotter"
                anchors.fill: parent
                onLoaded: canvasHost.attach(plotterScene, hostPlotter)
                Keys.onPressed: canvasHost.key(hostPlotter, event)
            }
            // The canvases' controllers, keys and picture chooser.
            CanvasHost { id: canvasHost }
            HostSlot {
                id: plotterPanel
                component: "PlotterPanel"
                // Loaded on the first visit, then only hidden: its dialogs keep their state.
                wanted: mode === "plotter" || item !== null
                visible: mode === "plotter"
                anchors.right: parent.right
                anchors.top: parent.top
                onLoaded: {
                    canvasPanels.attach(plotterPanel, hostPlotterPanel, plotterScene)
                    canvasPanels.restack(plotterScene, plotterPanel)
                }
            }
            // The panels' host side: selection, restacking, pictures, messages.
            CanvasPanels {
                id: canvasPanels
                visible: mode === "laser" || mode === "plotter"
            }
            Connections {
                target: hostLaserPanel
                function onCanvasSelected(row) { canvasPanels.follow(laserPanel, row) }
                function onCanvasSelectedMany(rows) { canvasPanels.followMany(laserPanel, rows) }
                function onPictureAdded(row) { canvasPanels.newPicture(laserPanel, row) }
                function onMessage(text, warning) { hostShell.notify(text, warning) }
            }
            Connections {
                target: hostPlotterPanel
                function onCanvasSelected(row) { canvasPanels.follow(plotterPanel, row) }
                function onCanvasSelectedMany(rows) { canvasPanels.followMany(plotterPanel, rows) }
                function onPictureAdded(row) { canvasPanels.newPicture(plotterPanel, row) }
                function onMessage(text, warning) { hostShell.notify(text, warning) }
            }

            ModelEditing {
                id: modelEditing
                anchors.fill: parent
                toolBar: leftToolBar
            }

            // ---- The 3D view's tools: the plan follows the host camera; the
            // view cube and its home button in the top right corner; the mode
            // switch at the top; the model list above the profile dock until
            // the right-hand panel holds it.
            Matrix4x4 {
                id: planTurn
                matrix: hostCamera.direction, hostCamera.up, hostCamera.planTransform(plate.width, plate.height)
            }
            Text {
                objectName: "viewName"
                visible: sceneView.visible
                anchors.top: parent.top
                anchors.topMargin: 64
                anchors.left: parent.left
                anchors.leftMargin: (modelEditing.wideTools ? 470 : leftToolBar.item ? leftToolBar.width : 0) + 16
                color: mainWindow.dark ? "#c8c8c8" : "#404040"
                font.pixelSize: 12
                text: qsTr("View: %1 (turn %2°, height %3°)").arg(hostCamera.viewName !== "" ? hostCamera.viewName : qsTr("free"))
                      .arg(Math.round(hostCamera.azimuth)).arg(Math.round(hostCamera.elevation))
            }
            MouseArea {
                objectName: "viewOrbitArea"
                anchors.fill: sceneView
                enabled: sceneView.visible
                acceptedButtons: Qt.MiddleButton
                property point last
                onPressed: last = Qt.point(mouse.x, mouse.y)
                onPositionChanged: {
                    hostCamera.orbit(mouse.x - last.x, mouse.y - last.y)
                    last = Qt.point(mouse.x, mouse.y)
                }
            }
            Loader {
                id: viewCorner
                objectName: "viewCornerSlot"
                source: "ViewCorner.qml"
                // The cube's 3D scene after the first frame and after the owned
                // dialogs (see lateSlotsDue): it is not needed to show the window, and
                // its creation and first drawing hold a frame the longest.
                active: mainWindow.lateSlotsDue && sceneView.visible && hostShell.componentUrl("CameraPosViewBtn") !== ""
                z: 5
                anchors.top: parent.top
                anchors.topMargin: 60
                anchors.right: parent.right
                anchors.rightMargin: (rightPanel.item ? rightPanel.width : 260) + 16
            }
            HostSlot {
                id: modeSwitch
                component: "SwitchModel"
                z: 6
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                function follow() {
                    var m = mode === "preview" ? "fdm" : mode
                    if (!item || item.currentModel === m)
                        return
                    // In preview the switch only shows FDM: its fdmView would
                    // leave the preview.
                    if (m === "fdm" && mode === "fdm")
                        call("changeToFdm")
                    else
                        item.currentModel = m
                }
                onLoaded: {
                    assign("hasCNC", true)
                    call("onChangeLanguage", hostShell.language)
                    follow()
                }
            }
            Connections {
                target: modeSwitch.item
                ignoreUnknownSignals: true
                function onFdmView() { hostShell.mode = "fdm" }
                function onLaserView() { hostShell.mode = "laser" }
                function onPlotterView() { hostShell.mode = "plotter" }
            }
            Connections {
                target: hostShell
                function onModeChanged() { modeSwitch.follow() }
                function onLanguageChanged() { modeSwitch.call("onChangeLanguage", hostShell.language) }
            }
            Loader {
                id: recommendedModels
                objectName: "recommendedModelsSlot"
                source: "RecommendedModels.qml"
                active: modeSwitch.item !== null && hostShell.componentUrl("ModelAlwaysShowPopupDlg") !== ""
                z: 6
                anchors.left: modeSwitch.right
                anchors.leftMargin: 8
                anchors.top: parent.top
                anchors.topMargin: 14
            }
            Rectangle {
                id: modelListBox
                objectName: "modelListBox"
                readonly property bool shown: modelListSlot.item !== null
                anchors.right: parent.right
                anchors.top: parent.top
                width: 260
                height: shown ? 336 : 0
                visible: shown
                color: mainWindow.dark ? "#333333" : "#f2f2f5"
                Text {
                    x: 10
                    y: 12
                    text: qsTr("Model List")
                    color: mainWindow.dark ? "#e6e6e6" : "#202020"
                    font.pixelSize: 13
                    font.bold: true
                }
                HostSlot {
                    id: modelListSlot
                    component: "ModelList"
                    wanted: (mode === "fdm" || mode === "preview") && hostShell.componentUrl("RightInfoPanel") === ""
                    x: 0
                    y: 44
                    width: 260
                    height: 286
                    // selection, import, delete and the slice command
                    onLoaded: hostSceneTree.attachList(item)
                }
                Connections {
                    target: modelListSlot.item
                    ignoreUnknownSignals: true
                    function onCenterAndLayout() { hostShell.notify(qsTr("Auto arrange: %1 models").arg(hostScene.modelCount)) }
                    function onUploadModel() { hostShell.notify(qsTr("Upload to Plyvo Cloud: %1 selected models").arg(hostScene.selectedCount)) }
                    function onUploadModelLocalFile() { hostShell.notify(qsTr("Upload a local model file to Plyvo Cloud")) }
                }
            }

            // Problems met at start-up stay in view.
            Rectangle {
                objectName: "hostProblems"
                visible: hostShell.problems.length > 0
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.topMargin: 12
                width: Math.min(parent.width - 40, problemText.implicitWidth + 24)
                height: problemText.implicitHeight + 16
                radius: 3
                color: "#b3261e"
                Text {
                    id: problemText
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.parent.width - 64)
                    wrapMode: Text.Wrap
                    color: "white"
                    font.pixelSize: 13
                    text: hostShell.problems.join("\n")
                }
            }

            // Messages of the host: the last few, newest at the bottom.
            Column {
                id: notices
                objectName: "hostNotices"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.leftMargin: (leftToolBar.item ? leftToolBar.width : 0) + 12
                anchors.bottomMargin: (mode === "preview" && previewPanel.item ? 120 : 0) + 12 + modelEditing.bottomLeftHeight
                spacing: 4
                Repeater {
                    model: hostShell.notices.slice(-4)
                    Rectangle {
                        width: noticeText.implicitWidth + 20
                        height: noticeText.implicitHeight + 10
                        radius: 3
                        color: mainWindow.dark ? "#cc1b1c1e" : "#ccffffff"
                        Text {
                            id: noticeText
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData
                            color: mainWindow.dark ? "#e6e6e6" : "#202020"
                            font.pixelSize: 12
                        }
                    }
                }
                MouseArea {
                    width: notices.width
                    height: 1
                }
            }
            Timer {
                interval: 8000
                running: hostShell.notices.length > 0
                onTriggered: hostShell.clearNotices()
            }
        }
    }

    HostSlot {
        id: hub
        component: "AllMenuDialog"
        visible: false
    }
    HostSlot {
        id: releaseNote
        component: "ReleaseNote"
    }
    HostSlot {
        id: materialDialog
        component: "ManageMaterialDlg"
        // The hub owns one once it exists.
        wanted: hub.url === ""
    }
    Connections {
        target: releaseNote.item
        ignoreUnknownSignals: true
        function onAutochecked() { if (!hostPreferences.updateCheck) hostApp.autochecked() }
        function onUnautochecked() { if (hostPreferences.updateCheck) hostApp.unautochecked() }
        function onSkipVersion() { hostApp.skipVersion() }
    }

    // The progress window of the background jobs, over the bottom of the
    // main window.
    HostSlot {
        id: statusBar
        component: "StyledStatusBar"
        onLoaded: call("bind", hostJobs)
    }
    Binding {
        target: statusBar.item
        when: statusBar.item !== null
        property: "x"
        value: mainWindow.x + (mainWindow.width - (statusBar.item ? statusBar.item.width : 0)) / 2
        restoreMode: Binding.RestoreBindingOrValue
    }
    Binding {
        target: statusBar.item
        when: statusBar.item !== null
        property: "y"
        value: mainWindow.y + mainWindow.height - (statusBar.item ? statusBar.item.height : 0) - 40
        restoreMode: Binding.RestoreBindingOrValue
    }
}
