// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QQmlEngine;
class QQmlImageProviderBase;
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

    // Services of the host's domains register themselves with
    // PLYVO_HOST_SERVICE(name, setUp) in their own source file: every set-up
    // runs once, in name order, at the end of the constructor, and adds its
    // objects with addContextObject() and addImageProvider(). Nothing else in
    // this class needs to change for a new service.
    using SetUp = void (*)(HostServices &services);
    struct Registration
    {
        Registration(const char *name, SetUp setUp);
    };
    // Owned by the caller (usually parented to these services); set as a
    // context property by install(). Names must be unique.
    void addContextObject(const QString &name, QObject *object);
    QObject *contextObject(const QString &name) const { return m_contextObjects.value(name); }
    template<typename T> T *contextObject(const QString &name) const { return qobject_cast<T *>(contextObject(name)); }
    // The engine owns each provider: install() calls the factory once per engine.
    using ProviderFactory = std::function<QQmlImageProviderBase *()>;
    void addImageProvider(const QString &id, ProviderFactory factory);
    // Problems met by a service's set-up, shown like those of the data files.
    void addProblem(const QString &problem);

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
    QHash<QString, QObject *> m_contextObjects;
    QStringList m_contextOrder;
    QList<QPair<QString, ProviderFactory>> m_providers;
    QPointer<QQuickWindow> m_window;
    QList<QPointer<QQmlEngine>> m_engines;
};

// Registers a set-up function of a host service; see HostServices::Registration.
#define PLYVO_HOST_SERVICE(name, setUp) static const HostServices::Registration plyvoHostService_##name(#name, setUp)
