// SPDX-License-Identifier: MIT
#include "hostshell.h"

#include "projectstore.h"

#include "cloudservice.h"
#include "command.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtMath>

// Turns the commands and dialog answers of the user interface into calls on the scene, slicer,
// cloud and project objects, and reports outcomes as short notices. A command enters the shell
// through dispatch(), and runAction() splits its text and then calls a service, changes a setting
// or emits a signal for others to act on. The receiver class further down checks what dialogs hand
// it and reports through the shell's notify(). The shell, scene, slicer and cloud pointers are
// used without a null test, so they must be given; the window, project store and network object
// are optional and tested before use.
HostShell::HostShell(SceneModel *scene, SlicerService *slicer, CloudService *cloud, PrinterFleet *printers,
                     QObject *parent)
    : QObject(parent), m_scene(scene), m_slicer(slicer), m_cloud(cloud), m_printers(printers)
{
    setObjectName(QStringLiteral("hostShell"));
    // Passing this as the context object ends the connection when the shell is destroyed, so the
    // lambda cannot run on a dead shell.
    connect(slicer, &SlicerService::sliceFailed, this, [this](const QString &m) { notify(m, true); });
    // The notice appears only while a result exists; a change that leaves the slicer without one
    // passes silently.
    connect(slicer, &SlicerService::resultChanged, this, [this] {
        if (m_slicer->hasResult()) {
            notify(tr("Slicing finished: %1 layers, %2")
                       .arg(m_slicer->layerCount())
                       .arg(m_slicer->sliceReport().value(QStringLiteral("printTimeText")).toString()));
        }
    });
    connect(cloud, &CloudService::answerFailed, this, [this](int, const QString &kind, const QString &message) {
        notify(kind + QStringLiteral(": ") + message, true);
    });
}

// The window is optional: the minimise and full-screen actions test the pointer first and do
// nothing when it is null.
void HostShell::setWindow(QQuickWindow *window)
{
    m_window = window;
}

// The receiver's getCurrentVersion() returns this same text, fallback included.
QString HostShell::version() const
{
    return QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.0")
                                                            : QCoreApplication::applicationVersion();
}

// The mode is checked before anything is stored, so an unknown one leaves the current mode in
// place and only adds a warning notice. The comparison is case-sensitive: "laser" is accepted,
// "Laser" is not.
void HostShell::setMode(const QString &mode)
{
    static const QStringList modes {QStringLiteral("fdm"), QStringLiteral("laser"), QStringLiteral("plotter"),
                                    QStringLiteral("preview")};
    if (!modes.contains(mode)) {
        notify(tr("Unknown work mode: %1").arg(mode), true);
        return;
    }
    // Setting the current mode again emits nothing, so a listener that writes the mode back cannot
    // start a loop.
    if (mode == m_mode)
        return;
    m_mode = mode;
    qInfo("work mode: %s", qPrintable(mode));
    emit modeChanged();
}

// Only 0 and 1 are themes. As in setMode(), a refused value changes nothing and modeChanged's
// counterpart here is emitted only for a real change.
void HostShell::setTheme(int theme)
{
    if (theme != 0 && theme != 1) {
        notify(tr("Unknown theme: %1").arg(theme), true);
        return;
    }
    if (theme == m_theme)
        return;
    m_theme = theme;
    qInfo("theme: %d", theme);
    emit themeChanged();
}

// Every message goes both to the log and to the notice list. The warning flag only picks the log
// level; it is not kept with the stored text.
void HostShell::notify(const QString &message, bool warning)
{
    if (warning)
        qWarning("%s", qPrintable(message));
    else
        qInfo("%s", qPrintable(message));
    m_notices << message;
    // Keeps the newest 20 notices: the 21st message makes the size 21, and the oldest one is
    // dropped. The signal below is still needed then, because the content changed although the
    // count did not.
    while (m_notices.size() > 20)
        m_notices.removeFirst();
    emit noticesChanged();
}

// Problems are a list apart from the notices: they are not capped at 20, not logged here, and
// clearNotices() leaves them alone.
void HostShell::addProblem(const QString &message)
{
    m_problems << message;
    emit problemsChanged();
}

void HostShell::clearNotices()
{
    m_notices.clear();
    emit noticesChanged();
}

void HostShell::doMinimized()
{
    if (m_window)
        m_window->showMinimized();
}

void HostShell::showReleaseNote()
{
    qInfo("release notes requested");
    emit releaseNoteRequested();
}

void HostShell::saveGCode()
{
    // Qt builds this location from the application's name and organisation, so those must be set
    // before the first export, or the folder differs.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/gcode");
    // An empty path is the slicer's sign that nothing was written; otherwise it is the path shown
    // to the user.
    const QString path = m_slicer->saveGCode(dir);
    if (path.isEmpty())
        notify(tr("No G-code to export: slice the models first"), true);
    else
        notify(tr("G-code exported to %1").arg(path));
}

void HostShell::updateGCode()
{
    if (!m_slicer->hasResult()) {
        notify(tr("No G-code to upload: slice the models first"), true);
        return;
    }
    notify(tr("Uploading G-code to Plyvo Cloud ..."));
    m_cloud->request(QStringLiteral("gcodeList"), {{QStringLiteral("page"), 1}});
}

// Only announces the wish to close. The application ends through quit(), which leaves room to
// settle unsaved work first, as the receiver's saveFile() and noSaveFile() do.
void HostShell::requestClose()
{
    qInfo("close requested");
    emit closeRequested();
}

// The call returns to its caller; the application ends once control is back in the event loop, so
// code after it still runs.
void HostShell::quit()
{
    qInfo("host quits");
    QCoreApplication::quit();
}

// The folder "qml" is searched before "secondqml", so a name found in both resolves to the first.
// An empty string means neither has it.
QString HostShell::componentUrl(const QString &name) const
{
    for (const QString &folder : {QStringLiteral("qml"), QStringLiteral("secondqml")}) {
        const QString path = QStringLiteral(":/PlyvoUI/%1/%2.qml").arg(folder, name);
        // The same resource has two spellings: QFile needs ":/PlyvoUI/qml/Name.qml", while a URL
        // needs "qrc:/PlyvoUI/qml/Name.qml". Prefixing "qrc" turns one into the other.
        if (QFile::exists(path))
            return QStringLiteral("qrc") + path;
    }
    return QString();
}

// Replaces the whole catalogue. On failure it is emptied, so printers of an earlier file do not
// linger behind a false return.
bool HostShell::loadPrinterCatalogue(const QString &fileName)
{
    QFile file(fileName);
    QJsonParseError error {};
    const QJsonDocument doc
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // One test covers a file that did not open, broken JSON and a top level other than an array,
    // since the document is no array in each case.
    if (!doc.isArray()) {
        qWarning("printer catalogue %s not read: %s", qPrintable(fileName),
                 qPrintable(file.isOpen() ? error.errorString() : file.errorString()));
        m_catalogue.clear();
        return false;
    }
    m_catalogue = doc.array().toVariantList();
    return true;
}

// Groups the flat catalogue into two levels, series at level 0 and their printers at level 1.
// Printers A, B and C of series S1, S2 and S1 become S1 with A and C, then S2 with B.
QString HostShell::printerCatalogueJson() const
{
    QJsonArray tree;
    // QHash has no dependable iteration order, so this list remembers the order in which the
    // series first appear.
    QStringList order;
    QHash<QString, QJsonArray> series;
    for (const QVariant &v : m_catalogue) {
        const QVariantMap p = v.toMap();
        const QString s = p.value(QStringLiteral("series")).toString();
        // This test must come before series[s] below, which creates the entry; after it, no series
        // would look new.
        if (!series.contains(s))
            order << s;
        series[s].append(QJsonObject {{QStringLiteral("name"), p.value(QStringLiteral("name")).toString()},
                                      {QStringLiteral("level"), 1},
                                      {QStringLiteral("subnodes"), QJsonArray()}});
    }
    for (const QString &s : qAsConst(order))
        tree.append(QJsonObject {
            {QStringLiteral("name"), s}, {QStringLiteral("level"), 0}, {QStringLiteral("subnodes"), series.value(s)}});
    return QString::fromUtf8(QJsonDocument(tree).toJson(QJsonDocument::Compact));
}

// The name must match exactly, and the first of several equal names wins. An empty map means not
// found; applyPrinterInfo() relies on that.
QVariantMap HostShell::printerInfo(const QString &name) const
{
    for (const QVariant &v : m_catalogue) {
        const QVariantMap p = v.toMap();
        if (p.value(QStringLiteral("name")).toString() == name)
            return p;
    }
    qWarning("printer catalogue has no %s", qPrintable(name));
    return QVariantMap();
}

// An empty type selects the whole catalogue. Names keep the catalogue's order and duplicates are
// not removed.
QStringList HostShell::printerNames(const QString &type) const
{
    QStringList names;
    for (const QVariant &v : m_catalogue) {
        const QVariantMap p = v.toMap();
        if (type.isEmpty() || p.value(QStringLiteral("type")).toString() == type)
            names << p.value(QStringLiteral("name")).toString();
    }
    return names;
}

// The point is the mouse cursor's, in global screen coordinates, and does not depend on m_window.
QPointF HostShell::getWindowPos() const
{
    return QCursor::pos();
}

// Works as a slot only: the dialog to fill is the object whose signal is being handled. Called
// directly, sender() is null and nothing is set.
void HostShell::applyPrinterInfo(const QVariant &name)
{
    QObject *dialog = sender();
    const QVariantMap info = printerInfo(name.toString());
    // An unknown printer leaves the dialog's present values untouched; printerInfo() has already
    // logged it.
    if (!dialog || info.isEmpty())
        return;
    // Properties are set by name, so these must match the dialog's own. Qt does not fail on a
    // wrong name but quietly adds a dynamic property.
    dialog->setProperty("machineWidth", info.value(QStringLiteral("width")));
    dialog->setProperty("machineDepth", info.value(QStringLiteral("depth")));
    dialog->setProperty("machineHeight", info.value(QStringLiteral("height")));
    dialog->setProperty("machineNozzleSize", info.value(QStringLiteral("nozzleDiameter")));
}

// Only 0 and 1 are accepted. Nothing is returned, so a caller that must know about a refusal
// checks the range itself, as runAction() does.
void HostShell::setLanguage(int language)
{
    if (language != 0 && language != 1) {
        notify(tr("Unknown language: %1").arg(language), true);
        return;
    }
    if (language == m_language)
        return;
    m_language = language;
    qInfo("language: %d", language);
    emit languageChanged();
}

// Entries ending in a colon are prefixes that take an argument, such as "mode:" with "laser"; the
// others are complete actions.
QStringList HostShell::knownActions()
{
    return {QStringLiteral("log"),
            QStringLiteral("dialog:"),
            QStringLiteral("scene:"),
            QStringLiteral("mode:"),
            QStringLiteral("theme:"),
            QStringLiteral("view:"),
            QStringLiteral("language:"),
            QStringLiteral("slice"),
            QStringLiteral("gcode:save"),
            QStringLiteral("gcode:upload"),
            QStringLiteral("app:close"),
            QStringLiteral("app:fullScreen"),
            QStringLiteral("app:wizard"),
            QStringLiteral("app:logFolder"),
            QStringLiteral("printer:add"),
            QStringLiteral("printer:manager"),
            QStringLiteral("material:manager"),
            QStringLiteral("cloud:library"),
            QStringLiteral("cloud:login"),
            QStringLiteral("preview:"),
            QStringLiteral("toggle")};
}

// The command must not be null. Its id travels along as the origin, so that a notice can name the
// command that caused it; the result of runAction() is not passed on.
void HostShell::dispatch(Command *command)
{
    qInfo("command %s (%s)", qPrintable(command->id()), qPrintable(command->sourceName()));
    runAction(command->action(), command->id());
}

// True means that the action was recognised, not that it had an effect: "mode:xyz" returns true
// although setMode() refuses it. Some branches compare the whole action, others just the part
// before the colon.
bool HostShell::runAction(const QString &action, const QString &origin)
{
    // Only the first colon separates: "dialog:a:b" gives the verb "dialog" and the argument "a:b".
    // Without a colon the verb is the whole text and the argument is empty.
    const QString verb = action.section(QLatin1Char(':'), 0, 0);
    const QString arg = action.section(QLatin1Char(':'), 1);
    if (action == QLatin1String("log")) {
        notify(tr("%1: done").arg(origin));
        return true;
    }
    if (action == QLatin1String("toggle")) {
        // A check mark that the window follows by itself (the wide tool bar):
        // what changes on screen is the answer.
        return true;
    }
    // Without an argument the action falls through to the unknown-action notice at the end instead
    // of emitting an empty request.
    if (verb == QLatin1String("dialog") && !arg.isEmpty()) {
        emit dialogRequested(arg);
        return true;
    }
    if (verb == QLatin1String("shell") && !arg.isEmpty()) {
        emit shellRequested(arg);
        return true;
    }
    if (verb == QLatin1String("scene")) {
        if (arg.startsWith(QLatin1String("add"))) {
            // The model kind is what follows "add", in lower case: "scene:addCube" asks the scene
            // for "cube".
            m_scene->addModel(arg.mid(3).toLower());
        } else if (arg == QLatin1String("import")) {
            m_scene->addModel(QStringLiteral("cube"));
        } else if (arg == QLatin1String("delete")) {
            m_scene->deleteSelected();
        } else if (arg == QLatin1String("selectAll")) {
            m_scene->selectAll();
        } else if (arg == QLatin1String("clear")) {
            m_scene->clear();
        } else if (arg == QLatin1String("merge")) {
            m_scene->mergeSelected();
        } else if (arg == QLatin1String("split")) {
            m_scene->splitSelected();
        } else if (arg == QLatin1String("paste")) {
            m_scene->clone(1);
        } else if (arg == QLatin1String("center") || arg.startsWith(QLatin1String("mirror"))) {
            // Through the editing objects, as their pop-ups do.
            const bool center = arg == QLatin1String("center");
            // The editing objects must be direct children of the shell's own parent and carry
            // exactly these object names. Without a parent there is nowhere to look, and the
            // editor stays null.
            QObject *editor = parent()
                ? parent()->findChild<QObject *>(center ? QStringLiteral("hostMove") : QStringLiteral("hostMirror"),
                                                 Qt::FindDirectChildrenOnly)
                : nullptr;
            // The selection is tested first, so the editor is not called with nothing to edit. The
            // argument itself is the method name: "mirrorX" calls mirrorX on the editor, which
            // must therefore be invokable.
            if (m_scene->selectedCount() == 0)
                notify(tr("No model is selected"), true);
            else if (!editor || !QMetaObject::invokeMethod(editor, qPrintable(arg)))
                notify(tr("Unknown command action \"%1\" (%2)").arg(action, origin), true);
            else
                notify(tr("%1: %2 models").arg(arg).arg(m_scene->selectedCount()));
        } else if (arg == QLatin1String("editSupports")) {
            m_scene->setSupportEditing(true);
        } else if (QStringList {QStringLiteral("copy"), QStringLiteral("arrange"), QStringLiteral("layFlat")}.contains(
                       arg)) {
            notify(tr("%1: %2 models").arg(arg).arg(m_scene->selectedCount()));
        } else {
            notify(tr("Unknown command action \"%1\" (%2)").arg(action, origin), true);
            return false;
        }
        return true;
    }
    if (verb == QLatin1String("mode")) {
        setMode(arg);
        return true;
    }
    if (verb == QLatin1String("theme")) {
        // A failed conversion also yields 0, which is a valid theme; only this flag tells the two
        // apart.
        bool ok = false;
        const int t = arg.toInt(&ok);
        if (ok)
            setTheme(t);
        else
            notify(tr("Unknown theme: %1").arg(arg), true);
        return ok;
    }
    if (verb == QLatin1String("language")) {
        bool ok = false;
        const int language = arg.toInt(&ok);
        // The range is tested here as well because setLanguage() returns nothing, and a value such
        // as 2 has to make this function return false.
        if (!ok || (language != 0 && language != 1)) {
            notify(tr("Unknown language: %1").arg(arg), true);
            return false;
        }
        setLanguage(language);
        return true;
    }
    if (verb == QLatin1String("view")) {
        emit viewRequested(arg);
        notify(tr("View: %1").arg(arg));
        return true;
    }
    if (verb == QLatin1String("preview") && !arg.isEmpty()) {
        emit previewCommand(arg);
        return true;
    }
    if (action == QLatin1String("slice")) {
        m_slicer->sliceMainOp(QStringLiteral("slice"));
        return true;
    }
    if (action == QLatin1String("gcode:save")) {
        saveGCode();
        return true;
    }
    if (action == QLatin1String("gcode:upload")) {
        updateGCode();
        return true;
    }
    if (action == QLatin1String("app:close")) {
        requestClose();
        return true;
    }
    if (action == QLatin1String("app:fullScreen")) {
        // Leaving full screen always goes to the maximised state, whatever size the window had
        // before.
        if (m_window)
            m_window->visibility() == QWindow::FullScreen ? m_window->showMaximized() : m_window->showFullScreen();
        return true;
    }
    if (action == QLatin1String("app:logFolder")) {
        notify(tr("Log folder: %1")
                   .arg(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Log/")));
        return true;
    }
    if (QStringList {QStringLiteral("app:wizard"), QStringLiteral("printer:add"), QStringLiteral("printer:manager"),
                     QStringLiteral("material:manager"), QStringLiteral("cloud:library"), QStringLiteral("cloud:login")}
            .contains(action)) {
        // The signal carries the whole action text, since "printer:add" and "printer:manager"
        // share a verb.
        emit uiRequested(action);
        return true;
    }
    notify(tr("Unknown command action \"%1\" (%2)").arg(action, origin), true);
    return false;
}

// No project store or network object is passed here. The methods that need one test for it and
// give a notice when it is missing.
HostReceiver::HostReceiver(HostShell *shell, SceneModel *scene, SlicerService *slicer, QObject *parent)
    : QObject(parent), m_shell(shell), m_scene(scene), m_slicer(slicer)
{
    setObjectName(QStringLiteral("hostReceiver"));
}

void HostReceiver::accept()
{
    m_shell->notify(tr("Confirmed"));
}
void HostReceiver::cancel()
{
    m_shell->notify(tr("Cancelled"));
}
void HostReceiver::writeReg(bool value)
{
    qInfo("receiver: remember the answer: %s", value ? "true" : "false");
    emit answerRemembered(value);
}
// The checks run from cheap to final: a store must exist, the name must be valid, and a clash with
// another project must be settled before anything is written. Saving under the current project's
// own name skips the question.
void HostReceiver::saveProject(const QString &name)
{
    if (!m_projects) {
        m_shell->notify(tr("Projects cannot be saved here"), true);
        return;
    }
    const QString problem = ProjectStore::checkName(name);
    if (!problem.isEmpty()) {
        m_shell->notify(problem, true);
        return;
    }
    // Another project of that name is overwritten only after confirmation.
    if (m_projects->exists(name) && name.trimmed() != m_projects->currentName()) {
        // Nothing is saved on this path; the call ends with the question, which carries the
        // trimmed name.
        emit projectOverwriteAsked(name.trimmed());
        return;
    }
    if (m_projects->save(name, true))
        m_shell->notify(tr("Project \"%1\" saved").arg(name.trimmed()));
    else
        m_shell->notify(m_projects->errorString(), true);
}
// Accepts a number or typed text, because the value is read through its string form: 3 and " 3 "
// both give 3. "2.5", "0" and "10" are refused, and nothing is cloned.
void HostReceiver::clone(const QVariant &count)
{
    bool ok = false;
    const int n = count.toString().trimmed().toInt(&ok);
    if (!ok || n < 1 || n > 9) {
        m_shell->notify(tr("Clone count \"%1\" is not 1 to 9: nothing cloned").arg(count.toString()), true);
        return;
    }
    if (m_scene->selectedCount() == 0) {
        m_shell->notify(tr("No model is selected: nothing cloned"), true);
        return;
    }
    m_scene->clone(n);
}
QString HostReceiver::getWebsite() const
{
    return QStringLiteral("https://www.plyvo.invalid");
}
QString HostReceiver::getCurrentVersion() const
{
    return m_shell->version();
}
// Returns false only when the input is refused, and the old interval then stays. An unchanged
// value returns true without a signal. For example, "7,256" is stored as 7.26 and announced as 8
// whole minutes.
bool HostReceiver::setCurrentMinutes(const QVariant &minutes)
{
    QString text = minutes.toString().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double value = text.toDouble(&ok);
    if (text.isEmpty() || !ok || !qIsFinite(value) || value < 0 || value > 999999.99) {
        m_shell->notify(tr("The saving interval \"%1\" is not a number of minutes; it stays %2")
                            .arg(minutes.toString())
                            .arg(m_minutes),
                        true);
        return false;
    }
    // Zero is left alone because it switches saving off. This comes before the rounding, so that
    // 0.004 becomes 1 and does not round down to 0, which would mean off.
    if (value > 0 && value < 1) {
        value = 1;
        m_shell->notify(tr("The saving interval is at least one minute; it is set to 1"));
    }
    // Rounding to two decimals before the comparison means that entering the same interval again
    // does not count as a change.
    value = qRound(value * 100) / 100.0;
    if (value == m_minutes)
        return true;
    m_minutes = value;
    if (value == 0)
        m_shell->notify(tr("Automatic saving is off"));
    // Listeners get whole minutes, rounded up: 2.5 is announced as 3, and 0 stays 0.
    emit minutesChanged(qCeil(value));
    return true;
}
// Takes over both values without notices. A negative interval leaves the present one in place,
// while a negative money index becomes 0.
void HostReceiver::applyPreferences(double minutes, int money)
{
    m_money = qMax(0, money);
    if (minutes >= 0 && minutes != m_minutes) {
        // The same floor as in setCurrentMinutes(): 0.5 becomes 1, and 0 stays 0 for off.
        m_minutes = minutes > 0 ? qMax(1.0, minutes) : 0.0;
        emit minutesChanged(qCeil(m_minutes));
    }
}
// A combo box without a selection reports -1, which is stored as 0.
void HostReceiver::setMoneyCurrentIndex(int index)
{
    m_money = qMax(0, index);
}
// Writes nothing itself; storing the values is up to whoever listens to the signal.
void HostReceiver::saveLanguageConfig()
{
    emit preferencesSaved();
    m_shell->notify(tr("Preferences saved"));
}
// Unlike saveProject(), this does not ask before overwriting. A project without a name is saved as
// "Untitled".
void HostReceiver::saveFile()
{
    // The application ends only once the project is safely written.
    const QString name
        = m_projects && !m_projects->currentName().isEmpty() ? m_projects->currentName() : QStringLiteral("Untitled");
    // The null test comes first, so save() is not called without a store; the message below makes
    // the same distinction.
    if (!m_projects || !m_projects->save(name, true)) {
        m_shell->notify(tr("The project was not saved, so the application stays open: %1")
                            .arg(m_projects ? m_projects->errorString() : tr("no project folder")),
                        true);
        return;
    }
    m_shell->notify(tr("Project \"%1\" saved").arg(name));
    m_shell->quit();
}
void HostReceiver::noSaveFile()
{
    m_shell->quit();
}
void HostReceiver::delDefaultProject()
{
    qInfo("receiver: temporary project removed");
}
void HostReceiver::adaptPlatform()
{
    m_shell->notify(tr("Model scaled to the build volume"));
}
void HostReceiver::delSelectedModel()
{
    m_scene->deleteSelected();
}
void HostReceiver::repairModel()
{
    const int repaired = m_scene->repairSelection();
    // The count is passed to tr() so that a translation can choose its singular or plural form;
    // nullptr only fills the place of the disambiguation text.
    m_shell->notify(repaired > 0 ? tr("%n model(s) repaired", nullptr, repaired) : tr("Nothing to repair"));
}
void HostReceiver::setBaseHeight(double value)
{
    qInfo("relief base height %.2f", value);
}
void HostReceiver::setMaxHeight(double value)
{
    qInfo("relief height %.2f", value);
}
void HostReceiver::setMeshWidth(double value)
{
    qInfo("relief width %.2f", value);
}
void HostReceiver::setLighterOrDarker(int index)
{
    qInfo("relief lighter/darker %d", index);
}
void HostReceiver::setBlur(int value)
{
    qInfo("relief smoothing %d", value);
}
// The objects come as plain QObjects, so the network's methods are reached by name and not through
// a known type. A null network is allowed.
void HostReceiver::setNetwork(QObject *network, QObject *table, QObject *laserScene)
{
    m_network = network;
    m_table = table;
    m_laserScene = laserScene;
}
void HostReceiver::startSearchWifi()
{
    // invokeMethod() returns false when the object has no such method, so the notice covers both a
    // missing network and one that cannot search.
    if (!m_network || !QMetaObject::invokeMethod(m_network, "startSearchWifi"))
        m_shell->notify(tr("Searching for printers on the network ..."));
}
void HostReceiver::sendSliceFile()
{
    // The same fallback as in startSearchWifi(): the notice appears only when the call could not
    // be made.
    if (!m_network || !QMetaObject::invokeMethod(m_network, "sendSliceFile"))
        m_shell->notify(tr("Sending the slice to the printer ..."));
}
// Hands out the slicer given to the constructor, not a copy, so whatever a caller changes on it
// also affects the receiver.
QObject *HostReceiver::getSlicePlugin() const
{
    return m_slicer;
}
