// SPDX-License-Identifier: MIT
#include "hostapp.h"

#include "cloudaccount.h"
#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"
#include "preferences.h"
#include "projectstore.h"
#include "slicerservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

// Ties the shell, the receiver, the slicer and the project store to the stored preferences. Events
// from these objects arrive as signals, change a value in Preferences and then go through
// storePreferences(), which writes the file and reports a failure as a shell notice. The
// constructor only connects signals; loadReleaseNotes() and then applyPreferences() bring in the
// stored state, and updateWanted() combines both. The set-up function at the end creates the
// objects in that order and offers them to QML. HostApp keeps plain pointers, so the objects
// passed in must outlive it.
HostApp::HostApp(HostShell *shell, HostReceiver *receiver, SlicerService *slicer, Preferences *preferences,
                 ProjectStore *projects, LanguageSwitch *language, QObject *parent)
    : QObject(parent),
      m_shell(shell),
      m_receiver(receiver),
      m_slicer(slicer),
      m_preferences(preferences),
      m_projects(projects),
      m_language(language)
{
    setObjectName(QStringLiteral("hostApp"));
    connect(m_shell, &HostShell::shellRequested, this, &HostApp::handle);
    connect(m_receiver, &HostReceiver::preferencesSaved, this, [this] {
        m_preferences->setInterval(m_receiver->getMinutes());
        m_preferences->setCurrency(m_receiver->currentMoneyIndex());
        storePreferences();
    });
    connect(m_receiver, &HostReceiver::answerRemembered, this, &HostApp::setDontAskAgain);
    // Two failures end here with a notice: no slice result, and an empty file name from
    // saveGCode(). So the signal from this path carries a file name, while the menu command in
    // handle() sends an empty one.
    connect(m_slicer, &SlicerService::usbPrintRequested, this, [this] {
        if (!m_slicer->hasResult()) {
            m_shell->notify(tr("Slice first: there is no G-code to print over USB"), true);
            return;
        }
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        const QString file = m_slicer->saveGCode(folder);
        if (file.isEmpty()) {
            m_shell->notify(tr("The G-code of the last slice could not be written"), true);
            return;
        }
        emit usbPrintRequested(file);
    });
}

// Only "latest" decides the result; missing notes or a missing url just leave those texts empty. A
// file that cannot be opened leaves the three fields untouched.
bool HostApp::loadReleaseNotes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Malformed JSON gives an empty object here, so all three texts become empty and the result is
    // false.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    m_latest = root.value(QStringLiteral("latest")).toString();
    m_notes = root.value(QStringLiteral("notes")).toString();
    m_url = root.value(QStringLiteral("url")).toString();
    return !m_latest.isEmpty();
}

// Extracts the runs of digits and compares them from left to right, ignoring all other characters.
// "V1.10" gives 1, 10 and "1.9" gives 1, 9; the second pair differs, so the result is 1.
int HostApp::compareVersions(const QString &a, const QString &b)
{
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QList<qlonglong> x, y;
    for (auto it = digits.globalMatch(a); it.hasNext();)
        x << it.next().captured().toLongLong();
    for (auto it = digits.globalMatch(b); it.hasNext();)
        y << it.next().captured().toLongLong();
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        // value() gives 0 past the end of the shorter list, so "1.2" and "1.2.0" compare as equal.
        const qlonglong u = x.value(i), v = y.value(i);
        if (u != v)
            return u < v ? -1 : 1;
    }
    return 0;
}

bool HostApp::updateWanted() const
{
    if (!m_preferences->updateCheck() || m_latest.isEmpty())
        return false;
    // An equal or older release is not offered, so the notes stay closed once this version has
    // caught up.
    if (compareVersions(m_latest, m_shell->version()) <= 0)
        return false;
    // Skipping covers one version only: with 1.4 skipped, a latest of 1.5 is offered again. The
    // comparison is by number, so "V1.4" also matches a skipped "1.4".
    return m_preferences->skippedVersion().isEmpty() || compareVersions(m_latest, m_preferences->skippedVersion()) != 0;
}

// Call this once: each call adds the connections below again, and a second call would run every
// handler twice. The handlers that save on a theme, language or recent-list change are connected
// last, so applying the stored values does not trigger them.
void HostApp::applyPreferences()
{
    // A failed load is reported but does not stop start-up; the values Preferences then holds are
    // applied.
    if (!m_preferences->load())
        m_shell->notify(m_preferences->problem(), true);
    m_shell->setTheme(m_preferences->theme());
    m_receiver->applyPreferences(m_preferences->interval(), m_preferences->currency());
    if (!m_preferences->fileName().isEmpty()) {
        QSettings recent(m_preferences->fileName(), QSettings::IniFormat);
        m_projects->setRecent(recent.value(QStringLiteral("recentProjects")).toStringList());
    }
    // A language that cannot be set is shown (and logged) once.
    connect(m_language, &LanguageSwitch::refused, this,
            [this](const QString &message) { m_shell->notify(message, true); });
    // Index 0 needs no call, as the switch is left in its starting state. The refused() connection
    // has to exist before this line, or a refusal at start-up would go unseen.
    if (m_preferences->language() != 0)
        m_language->setLanguage(m_preferences->language());
    // The pictures with words in them (view cube, mode switch) come in
    // English and Chinese.
    m_shell->setLanguage(m_language->language() == 0 ? 0 : 1);
    // From now on the theme and the language are kept as they change.
    connect(m_shell, &HostShell::themeChanged, this, [this] {
        m_preferences->setTheme(m_shell->theme());
        storePreferences();
    });
    connect(m_language, &LanguageSwitch::languageChanged, this, [this] {
        // Any language other than 0 maps to picture set 1, so languages 1 and 2 share the same
        // pictures.
        m_shell->setLanguage(m_language->language() == 0 ? 0 : 1);
        m_preferences->setLanguage(m_language->language());
        storePreferences();
    });
    connect(m_projects, &ProjectStore::recentChanged, this, &HostApp::storePreferences);
}

// Saves the preferences first and then adds the recent projects to the same INI file. If the first
// step fails, the recent list is not written either.
void HostApp::storePreferences()
{
    if (!m_preferences->save()) {
        m_shell->notify(tr("The preferences could not be saved to %1").arg(m_preferences->fileName()), true);
        return;
    }
    // Without a file name there is nowhere to keep the recent list; applyPreferences() skips
    // reading it under the same condition.
    if (m_preferences->fileName().isEmpty())
        return;
    // The QSettings object writes its pending value when it goes out of scope at the end of the
    // method.
    QSettings recent(m_preferences->fileName(), QSettings::IniFormat);
    recent.setValue(QStringLiteral("recentProjects"), m_projects->recent());
}

void HostApp::autochecked()
{
    m_preferences->setUpdateCheck(true);
    storePreferences();
}

void HostApp::unautochecked()
{
    m_preferences->setUpdateCheck(false);
    storePreferences();
}

void HostApp::skipVersion()
{
    // From here on updateWanted() returns false until the release notes name a newer version than
    // this one.
    m_preferences->setSkippedVersion(m_latest);
    storePreferences();
    m_shell->notify(tr("Version %1 is skipped").arg(m_latest));
}

void HostApp::setDontAskAgain(bool value)
{
    m_preferences->setDontAskAgain(value);
    storePreferences();
}

void HostApp::setFirstStartDone()
{
    m_preferences->setFirstStart(false);
    storePreferences();
}

// Receives the command text without its "shell:" prefix, which the message for an unknown command
// puts back. Exact names are compared; only "language:" carries a value.
void HostApp::handle(const QString &what)
{
    if (what == QLatin1String("usbPrint")) {
        emit usbPrintRequested(QString());
    } else if (what.startsWith(QLatin1String("language:"))) {
        bool ok = false;
        // Takes everything after the first colon: "language:2" gives 2, while "language:" or
        // "language:en" leaves ok false and ends in the notice.
        const int language = what.section(QLatin1Char(':'), 1).toInt(&ok);
        // A language that cannot be set is shown by the switch's refused().
        if (!ok)
            m_shell->notify(QStringLiteral("Unknown language: %1").arg(what), true);
        else
            m_language->setLanguage(language);
    } else if (what == QLatin1String("project:save")) {
        const QString name
            = m_projects->currentName().isEmpty() ? QStringLiteral("Untitled") : m_projects->currentName();
        // A project without a name is saved through the receiver as "Untitled"; a named one goes
        // straight to the store, and its outcome is reported here.
        if (m_projects->currentName().isEmpty())
            m_receiver->saveProject(name);
        else if (m_projects->save(name, true))
            m_shell->notify(tr("Project \"%1\" saved").arg(name));
        else
            m_shell->notify(m_projects->errorString(), true);
    } else if (what == QLatin1String("simulation")) {
        emit simulationRequested();
    } else if (what == QLatin1String("project:open")) {
        emit openProjectRequested();
    } else if (what == QLatin1String("project:recent")) {
        if (m_projects->recent().isEmpty())
            m_shell->notify(tr("No project has been saved or opened yet"));
        else
            emit recentProjectsRequested();
    } else {
        m_shell->notify(tr("Unknown command action \"shell:%1\"").arg(what), true);
    }
}

namespace {
// The objects become children of the services and are destroyed with them.
void setUpHostApp(HostServices &services)
{
    auto *preferences = new Preferences(&services);
    auto *projects = new ProjectStore(services.scene(), &services);
    auto *language = new LanguageSwitch(services.commands(), &services);
    services.receiver()->setProjects(projects);
    auto *app = new HostApp(services.shell(), services.receiver(), services.slicer(), preferences, projects, language,
                            &services);
    // On failure the latest version stays empty, so updateWanted() returns false and start-up goes
    // on.
    if (!app->loadReleaseNotes(QStringLiteral(":/host/data/releasenotes.json")))
        services.addProblem(QStringLiteral("The release notes could not be read"));
    app->applyPreferences();
    // The cloud region (first start, sign-in dialog) is kept with the
    // preferences, as the language and the theme are.
    if (auto *account = services.contextObject<CloudAccount>(QStringLiteral("hostCloudAccount"))) {
        // Must follow applyPreferences(), which loads the stored region. It is set before the
        // connection below, so the start-up value is not written back.
        account->setServerType(preferences->region());
        QObject::connect(account, &CloudAccount::serverTypeChanged, app, [app, account, preferences] {
            // An unchanged region needs no write to the file.
            if (preferences->region() == account->serverType())
                return;
            preferences->setRegion(account->serverType());
            app->storePreferences();
        });
    }
    services.addContextObject(QStringLiteral("hostPreferences"), preferences);
    services.addContextObject(QStringLiteral("hostProjects"), projects);
    services.addContextObject(QStringLiteral("hostLanguage"), language);
    services.addContextObject(QStringLiteral("hostApp"), app);
}
} // namespace

PLYVO_HOST_SERVICE(hostapp, setUpHostApp);
