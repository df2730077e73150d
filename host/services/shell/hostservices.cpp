// SPDX-License-Identifier: MIT
#include "hostservices.h"

#include "cameraserver.h"
#include "cloudservice.h"
#include "commandcatalogue.h"
#include "devicetable.h"
#include "hostjobs.h"
#include "hostshell.h"
#include "imageproviders.h"
#include "printerfleet.h"
#include "profilemodel.h"
#include "qmlplayer.h"
#include "scenemodel.h"
#include "settingmap.h"
#include "slicerservice.h"
#include "wizardui.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtMath>

namespace {
// Builds the host's service objects, connects them and hands them to the QML engines. Set-up
// functions register themselves in a list during static initialisation; the HostServices
// constructor creates its own objects, loads the data files and then runs that list, through which
// further context objects and image providers are added. install() publishes everything to one
// engine and remembers it, so that setMainWindow() can pass the window on later. The last
// functions find the PlyvoUI module on disk and load its plug-in.
struct PendingSetUp
{
    const char *name;
    HostServices::SetUp setUp;
};
// The list is created on first use, so registrations from static objects in other source files
// work whatever order those are initialised in.
QList<PendingSetUp> &registeredSetUps()
{
    static QList<PendingSetUp> list;
    return list;
}
} // namespace

HostServices::Registration::Registration(const char *name, SetUp setUp)
{
    // Only records the function; it runs when a HostServices is constructed. The name is kept as a
    // pointer, so it must be a string that lives as long as the program, such as a literal.
    registeredSetUps().append({name, setUp});
}

// The first object under a name wins and a repeat is only warned about. Engines that were
// installed earlier do not receive a later addition.
void HostServices::addContextObject(const QString &name, QObject *object)
{
    if (m_contextObjects.contains(name)) {
        qWarning("Host context object %s is registered twice; the first one stays", qPrintable(name));
        return;
    }
    m_contextObjects.insert(name, object);
    m_contextOrder << name;
}

void HostServices::addImageProvider(const QString &id, ProviderFactory factory)
{
    // Stores a factory instead of a provider, because install() needs a new provider for each
    // engine.
    m_providers.append({id, std::move(factory)});
}

// Meant for problems found once the constructor has forwarded its own list: it records the text
// and passes it to the shell at once.
void HostServices::addProblem(const QString &problem)
{
    m_problems << problem;
    m_shell->addProblem(problem);
}

void HostServices::initResources()
{
    // Has to run before the first ":/host/..." file is read, hence its place at the start of the
    // constructor body.
    Q_INIT_RESOURCE(host);
    Q_INIT_RESOURCE(gallery);
}

HostServices::HostServices(QObject *parent) : HostServices(Options(), parent)
{ }

// Several initialisers use members created before them: the slicer takes the scene and the
// settings, the shell takes the slicer. C++ initialises members in the order of their declaration,
// so that order in the class must suit these dependencies. A data file that cannot be loaded does
// not stop construction; it becomes an entry in the problem list.
HostServices::HostServices(const Options &options, QObject *parent)
    : QObject(parent),
      m_settings(new SettingMap(this)),
      m_commands(new CommandCatalogue(this)),
      m_actionCommands(new ActionCommands(m_commands, m_settings, this)),
      m_rClickCommands(new RClickCommands(m_commands, this)),
      m_objModel(nullptr),
      m_wizard(new WizardUI(this)),
      m_scene(new SceneModel(this)),
      m_slicer(new SlicerService(m_scene, m_settings, this)),
      m_printers(new PrinterFleet(this)),
      m_cloud(new CloudService(this)),
      m_camera(new CameraServer(this)),
      m_shell(new HostShell(m_scene, m_slicer, m_cloud, m_printers, this)),
      m_receiver(new HostReceiver(m_shell, m_scene, m_slicer, this)),
      m_jobs(new HostJobs(m_scene, m_slicer, this)),
      m_deviceTable(new DeviceTableModel(m_printers, this))
{
    initResources();
    // The file named in the options comes first, then the environment variable, then the built-in
    // resource. The command file below follows the same order.
    QString settingsFile = options.settingsFile;
    if (settingsFile.isEmpty())
        settingsFile = qEnvironmentVariable("PLYVO_SETTINGS_FILE", QStringLiteral(":/host/data/settings.json"));
    if (!m_settings->load(settingsFile))
        m_problems << m_settings->errorString();
    m_problems << m_settings->problems();
    // Created only after the settings are loaded, which is why the initialiser list starts it as
    // nullptr.
    m_objModel = new ProfileModel(m_settings, this);
    m_receiver->setProfiles(m_settings, m_objModel);
    if (!m_receiver->loadMaterials(QStringLiteral(":/host/data/materials.json")))
        m_problems << QStringLiteral("The material list could not be read");

    QString commandsFile = options.commandsFile;
    if (commandsFile.isEmpty())
        commandsFile = qEnvironmentVariable("PLYVO_COMMANDS_FILE", QStringLiteral(":/host/data/commands.json"));
    if (!m_commands->load(commandsFile))
        m_problems << m_commands->errorString();
    connect(m_commands, &CommandCatalogue::commandTriggered, m_shell, &HostShell::dispatch);
    // Checked entries of one group exclude each other.
    connect(m_commands, &CommandCatalogue::commandTriggered, this, [this](Command *command) {
        // Only a command that ends up checked clears the others in its group; unchecking one, or
        // triggering one without a group, changes nothing else.
        if (command->group().isEmpty() || !command->isChecked())
            return;
        const auto all = m_commands->allCommands();
        for (Command *other : all) {
            if (other != command && other->group() == command->group())
                other->setChecked(false);
        }
    });
    // The context menu's merge entry needs two selected models.
    if (Command *merge = m_commands->command(QStringLiteral("ctx.merge"))) {
        // The entry follows the scene: one selected model disables it, two enable it. With the
        // command itself as context object, the connection ends when the command is destroyed.
        connect(m_scene, &SceneModel::changed, merge,
                [this, merge] { merge->setEnabled(m_scene->selectedCount() >= 2); });
    }

    if (!m_shell->loadPrinterCatalogue(QStringLiteral(":/host/data/printers.json")))
        m_problems << QStringLiteral("The printer catalogue could not be read");

    if (options.camera)
        m_printers->setCameraPort(m_camera->open());

    // Has to stay before the set-up functions run: addProblem() forwards its own texts, so those
    // would otherwise reach the shell twice.
    for (const QString &p : qAsConst(m_problems))
        m_shell->addProblem(p);

    QList<PendingSetUp> setUps = registeredSetUps();
    // Static initialisation order across source files is not fixed, so sorting by name gives a
    // repeatable order. A set-up that looks up another's context object depends on that one
    // sorting earlier.
    std::sort(setUps.begin(), setUps.end(),
              [](const PendingSetUp &a, const PendingSetUp &b) { return qstrcmp(a.name, b.name) < 0; });
    // The set-ups receive an object whose members all exist and whose data files have been read.
    for (const PendingSetUp &s : qAsConst(setUps))
        s.setUp(*this);

    // Background jobs: the preferences' interval drives the auto-save; a job
    // that did not finish is reported.
    m_jobs->setAutoSaveMinutes(qCeil(m_receiver->getMinutes()));
    // The starting value above is rounded up, so 0.5 minutes becomes 1. It is read after the
    // set-ups, because one of them applies the stored interval to the receiver.
    connect(m_receiver, &HostReceiver::minutesChanged, m_jobs, &HostJobs::setAutoSaveMinutes);
    connect(m_jobs, &HostJobs::jobFinished, m_shell,
            [this](const QString &, const QString &state, const QString &message) {
                // Cancelled and failed jobs are shown, the latter as an error; other states pass
                // without a notice.
                if (state == QLatin1String("cancelled"))
                    m_shell->notify(message);
                else if (state == QLatin1String("failed"))
                    m_shell->notify(message, true);
            });
}

quint16 HostServices::cameraPort() const
{
    // Gives 0 while the server is not listening, which is also the case when the camera option was
    // off.
    return m_camera->isListening() ? m_camera->serverPort() : 0;
}

void HostServices::registerHostModule()
{
    // QML type registration is global to the process, so one call serves all engines.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<QmlPlayer>("com.ovlk.SceneEditor3D", 1, 0, "QMLPlayer");
}

// Call this before the engine loads QML that uses these names. Added objects are set after the
// fixed ones, and a repeated name would replace the earlier property, so their names must differ
// from those listed here.
void HostServices::install(QQmlEngine *engine)
{
    registerHostModule();
    QQmlContext *ctx = engine->rootContext();
    ctx->setContextProperty(QStringLiteral("actionCommands"), m_actionCommands);
    ctx->setContextProperty(QStringLiteral("rClickComandsData"), m_rClickCommands);
    ctx->setContextProperty(QStringLiteral("WizardUI"), m_wizard);
    ctx->setContextProperty(QStringLiteral("objModel"), m_objModel);
    // Null until setMainWindow() has been called, which then updates this property in the engines
    // already installed.
    ctx->setContextProperty(QStringLiteral("standaloneWindow"), QVariant::fromValue<QObject *>(m_window.data()));
    ctx->setContextProperty(QStringLiteral("hostShell"), m_shell);
    ctx->setContextProperty(QStringLiteral("hostReceiver"), m_receiver);
    ctx->setContextProperty(QStringLiteral("hostScene"), m_scene);
    ctx->setContextProperty(QStringLiteral("hostSlicer"), m_slicer);
    ctx->setContextProperty(QStringLiteral("hostPrinters"), m_printers);
    ctx->setContextProperty(QStringLiteral("hostCloud"), m_cloud);
    ctx->setContextProperty(QStringLiteral("hostJobs"), m_jobs);
    ctx->setContextProperty(QStringLiteral("hostDeviceTable"), m_deviceTable);
    for (const QString &name : qAsConst(m_contextOrder))
        ctx->setContextProperty(name, m_contextObjects.value(name));
    // The engine owns its providers; each engine gets its own set.
    engine->addImageProvider(QStringLiteral("qrcodeImgProvider"), new QrCodeImageProvider(m_cloud));
    engine->addImageProvider(QStringLiteral("imgProvider"), new LayerImageProvider(m_slicer));
    for (const auto &p : qAsConst(m_providers))
        engine->addImageProvider(p.first, p.second());
    // Kept as a guarded pointer that becomes null when the engine is deleted; setMainWindow()
    // skips such entries.
    m_engines << engine;
}

// Call this after install(), since only engines already recorded get the window's incubation
// controller. A controller an engine already has is kept, and a null window sets none.
void HostServices::setMainWindow(QQuickWindow *window)
{
    m_window = window;
    m_wizard->setWindow(window);
    m_shell->setWindow(window);
    for (const QPointer<QQmlEngine> &engine : qAsConst(m_engines)) {
        if (!engine)
            continue;
        engine->rootContext()->setContextProperty(QStringLiteral("standaloneWindow"),
                                                  QVariant::fromValue<QObject *>(window));
        // Asynchronous creation (editor rows, library cards) then runs in the
        // window's idle time instead of one blocking pass.
        if (window && !engine->incubationController())
            engine->setIncubationController(window->incubationController());
    }
}

// Tries the environment variable, the build tree and the installed layout in that order; an empty
// result means none was found. The variable's value is returned as given, without looking for the
// module in it.
QString HostServices::moduleImportDir()
{
    const QString override = qEnvironmentVariable("PLYVO_QML_IMPORT_PATH");
    if (!override.isEmpty())
        return override;
    const QDir bin(QCoreApplication::applicationDirPath());
    // Build tree: <build>/bin beside <build>/qml.
    const QString buildTree = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../" PLYVO_QML_RELATIVE_DIR)));
    // Tests for the module's qmldir file and not just the folder, so a directory without the
    // module does not hide the installed one.
    if (QFileInfo::exists(buildTree + QStringLiteral("/PlyvoUI/qmldir")))
        return buildTree;
    // Installed: <prefix>/bin beside <prefix>/<qml install dir>.
    const QString installed
        = QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../" PLYVO_QML_INSTALL_RELATIVE_DIR)));
    if (QFileInfo::exists(installed + QStringLiteral("/PlyvoUI/qmldir")))
        return installed;
    return QString();
}

void HostServices::addModuleImportPath(QQmlEngine *engine)
{
    // When no folder is found the engine keeps its import paths unchanged; the warning comes from
    // loadModulePlugin().
    const QString dir = moduleImportDir();
    if (!dir.isEmpty())
        engine->addImportPath(dir);
}

bool HostServices::loadModulePlugin()
{
    const QString dir = moduleImportDir();
    if (dir.isEmpty()) {
        qWarning("PlyvoUI import folder not found beside %s", qPrintable(QCoreApplication::applicationDirPath()));
        return false;
    }
    // The loader is kept for the process's life: the library stays loaded.
    static QPluginLoader loader;
    // The file name has no suffix, as QPluginLoader tries the ones the platform uses.
    loader.setFileName(dir + QStringLiteral("/PlyvoUI/PlyvoUI"));
    if (!loader.load()) {
        qWarning("PlyvoUI plug-in not loaded: %s", qPrintable(loader.errorString()));
        return false;
    }
    return true;
}
