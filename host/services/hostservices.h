// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

class QQmlEngine;
#include <QQuickWindow>
class ActionCommands;
class CameraServer;
class CloudService;
class CommandCatalogue;
class DeviceTableModel;
class HostJobs;
class HostReceiver;
class HostShell;
class PrinterFleet;
class ProfileModel;
class RClickCommands;
class SceneModel;
class SettingMap;
class SlicerService;
class WizardUI;

// The services a host application gives the PlyvoUI components: context
// objects, image providers and the host module. The host executable and the
// test runners install the same set.
//
// Context properties besides the ones the module names: hostShell,
// hostReceiver, hostScene, hostSlicer, hostPrinters, hostCloud, and
//  - hostJobs: the background jobs (slicing, auto-save) as the status bar's
//    job object (jobsStart/jobsEnd/jobStart/jobEnd/jobProgress, stop());
//  - hostDeviceTable: the printers on the network as the device table's
//    model (getCheckStateByRow, setCheckStateByRow, setNameByRow, ...).
class HostServices : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString settingsFile; // empty: $PLYVO_SETTINGS_FILE, else the built-in one
        QString commandsFile; // empty: $PLYVO_COMMANDS_FILE, else the built-in one
        bool camera = true; // open the simulated camera's port
    };

    explicit HostServices(QObject *parent = nullptr);
    HostServices(const Options &options, QObject *parent = nullptr);

    // Sets the context properties on the engine's root context, adds the
    // image providers and registers the host module (once per process).
    void install(QQmlEngine *engine);
    // The main window: becomes standaloneWindow and the window of WizardUI.
    void setMainWindow(QQuickWindow *window);

    // Makes the PlyvoUI import folder of the build tree or installation
    // (relative to the running executable) visible to the engine.
    static void addModuleImportPath(QQmlEngine *engine);

    // Loads the PlyvoUI plug-in library of that import folder ahead of the
    // engine, so that its bundle resolves before the first QML file is read.
    // Returns false (with a log line) when it cannot be found or loaded.
    static bool loadModulePlugin();
    static QString moduleImportDir();
    static void registerHostModule();
    // The host's own resources (data files, main QML, gallery fixtures) live
    // in a static library: this registers them; the constructor calls it.
    static void initResources();

    // What went wrong while reading the data files (empty when nothing).
    QStringList startupProblems() const { return m_problems; }

    SettingMap *settings() const { return m_settings; }
    CommandCatalogue *commands() const { return m_commands; }
    ActionCommands *actionCommands() const { return m_actionCommands; }
    RClickCommands *rClickCommands() const { return m_rClickCommands; }
    ProfileModel *profiles() const { return m_objModel; }
    WizardUI *wizard() const { return m_wizard; }
    SceneModel *scene() const { return m_scene; }
    SlicerService *slicer() const { return m_slicer; }
    PrinterFleet *printers() const { return m_printers; }
    CloudService *cloud() const { return m_cloud; }
    HostShell *shell() const { return m_shell; }
    HostReceiver *receiver() const { return m_receiver; }
    HostJobs *jobs() const { return m_jobs; }
    DeviceTableModel *deviceTable() const { return m_deviceTable; }
    quint16 cameraPort() const;

private:
    SettingMap *m_settings;
    CommandCatalogue *m_commands;
    ActionCommands *m_actionCommands;
    RClickCommands *m_rClickCommands;
    ProfileModel *m_objModel;
    WizardUI *m_wizard;
    SceneModel *m_scene;
    SlicerService *m_slicer;
    PrinterFleet *m_printers;
    CloudService *m_cloud;
    CameraServer *m_camera;
    HostShell *m_shell;
    HostReceiver *m_receiver;
    HostJobs *m_jobs;
    DeviceTableModel *m_deviceTable;
    QStringList m_problems;
    QPointer<QQuickWindow> m_window;
    QList<QPointer<QQmlEngine>> m_engines;
};
