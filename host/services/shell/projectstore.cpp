// SPDX-License-Identifier: MIT
#include "projectstore.h"

#include "scenemodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Moves the scene between memory and JSON files, and keeps track of the current project and the
// recent ones. A bare name is vetted by checkName() and then turned into a file in m_folder by
// pathOf(). save() and open() finish all their checks and file work first; only on success do they
// update m_current, emit currentChanged() and call remember(). newProject(), save() and open()
// each reset m_error on entry, so errorString() describes the latest of those calls.
const char kSuffix[] = ".plyvo";
// Compared with the file size before the contents are read, so an oversized file is refused
// without being loaded into memory.
const qint64 kMaxProjectBytes = 64 * 1024 * 1024;
} // namespace

ProjectStore::ProjectStore(SceneModel *scene, QObject *parent) : QObject(parent), m_scene(scene)
{
    setObjectName(QStringLiteral("hostProjects"));
    m_folder = qEnvironmentVariable("PLYVO_PROJECT_DIR");
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/projects");
}

// Keeps the first kRecentCount entries, so callers must pass the newest first. An equal list
// returns early: reopening the project already at the head emits nothing.
void ProjectStore::setRecent(const QStringList &recent)
{
    if (recent == m_recent)
        return;
    m_recent = recent.mid(0, kRecentCount);
    emit recentChanged();
}

// Judges the trimmed name, so " gear " passes as "gear". Callers must trim as well before they
// store or show the name.
QString ProjectStore::checkName(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return tr("A project needs a name");
    // pathOf() only joins strings; refusing separators and ".." here is what keeps a bare name
    // inside m_folder.
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")))
        return tr("A project name cannot contain \"/\", \"\\\" or \"..\": %1").arg(n);
    for (QChar c : n) {
        if (c.unicode() < 0x20 || QStringLiteral("<>:\"|?*").contains(c))
            return tr("A project name cannot contain \"%1\"").arg(c);
    }
    return QString();
}

// Does no checking of its own, so run checkName() first. "gear" becomes "gear.plyvo" in m_folder.
QString ProjectStore::pathOf(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name.trimmed() + QLatin1String(kSuffix);
}

bool ProjectStore::exists(const QString &name) const
{
    return checkName(name).isEmpty() && QFileInfo::exists(pathOf(name));
}

// The name is not compared with the files on disk. If a project of that name exists, a later
// save() without overwrite is what refuses it.
bool ProjectStore::newProject(const QString &name)
{
    m_error = checkName(name);
    if (!m_error.isEmpty())
        return false;
    m_scene->setModels({});
    m_current = name.trimmed();
    emit currentChanged();
    return true;
}

bool ProjectStore::save(const QString &name, bool overwrite)
{
    m_error = checkName(name);
    if (!m_error.isEmpty())
        return false;
    const QString path = pathOf(name);
    if (!overwrite && QFileInfo::exists(path)) {
        m_error = tr("The project \"%1\" exists already").arg(name.trimmed());
        return false;
    }
    // mkpath() also succeeds when the folder is already there, so this needs no separate existence
    // test.
    if (!QDir().mkpath(m_folder)) {
        m_error = tr("The projects folder %1 cannot be created").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QJsonArray models;
    for (const SceneModel::Model &m : m_scene->models()) {
        models.append(QJsonObject {{QStringLiteral("name"), m.name},
                                   {QStringLiteral("shape"), m.shape},
                                   {QStringLiteral("size"), m.size},
                                   {QStringLiteral("height"), m.height},
                                   {QStringLiteral("selected"), m.selected}});
    }
    const QJsonObject root {{QStringLiteral("format"), QStringLiteral("plyvo-project")},
                            {QStringLiteral("version"), 1},
                            {QStringLiteral("name"), name.trimmed()},
                            {QStringLiteral("models"), models}};
    // Written to a temporary file and renamed: a failed write leaves the
    // previous project as it was.
    QSaveFile file(path);
    // The order matters: commit() replaces the target and is reached only when opening and writing
    // both worked. Otherwise QSaveFile discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 || !file.commit()) {
        m_error = tr("The project cannot be written to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    m_current = name.trimmed();
    emit currentChanged();
    remember(path);
    qInfo("project saved to %s", qPrintable(path));
    return true;
}

bool ProjectStore::open(const QString &nameOrPath)
{
    m_error.clear();
    // A "/" or the project suffix marks a path, which skips checkName() and may lie outside
    // m_folder. Entries of the recent list come back in through this branch.
    const bool isPath = nameOrPath.contains(QLatin1Char('/')) || nameOrPath.endsWith(QLatin1String(kSuffix));
    if (!isPath) {
        m_error = checkName(nameOrPath);
        if (!m_error.isEmpty())
            return false;
    }
    const QString path = isPath ? nameOrPath : pathOf(nameOrPath);
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        m_error = tr("The project %1 cannot be read").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (file.size() > kMaxProjectBytes) {
        m_error = tr("%1 is too large to be a project").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // object() is empty when the document failed to parse or holds an array, so such a file also
    // fails the format test below.
    const QJsonObject root = doc.object();
    if (parseError.error != QJsonParseError::NoError
        || root.value(QStringLiteral("format")) != QLatin1String("plyvo-project")
        || !root.value(QStringLiteral("models")).isArray()) {
        m_error = tr("%1 is not a project file").arg(QDir::toNativeSeparators(path));
        return false;
    }
    static const QStringList shapes {QStringLiteral("cube"), QStringLiteral("cylinder"), QStringLiteral("sphere"),
                                     QStringLiteral("cone")};
    // Entries are gathered here and handed to the scene only after the last one has passed, so one
    // bad entry cannot leave a half-loaded scene.
    QVector<SceneModel::Model> models;
    for (const QJsonValue &v : root.value(QStringLiteral("models")).toArray()) {
        const QJsonObject o = v.toObject();
        SceneModel::Model m;
        m.name = o.value(QStringLiteral("name")).toString();
        m.shape = o.value(QStringLiteral("shape")).toString();
        // The default of -1 makes a missing or non-numeric value fail the range test below,
        // instead of passing as a real measure.
        m.size = o.value(QStringLiteral("size")).toDouble(-1);
        m.height = o.value(QStringLiteral("height")).toDouble(-1);
        m.selected = o.value(QStringLiteral("selected")).toBool();
        if (m.name.isEmpty() || !shapes.contains(m.shape) || !(m.size > 0 && m.size < 10000)
            || !(m.height > 0 && m.height < 10000)) {
            m_error = tr("%1 holds a damaged model entry").arg(QDir::toNativeSeparators(path));
            return false;
        }
        models << m;
    }
    m_scene->setModels(models);
    // Only the last suffix is cut: "v1.2.plyvo" gives "v1.2". The "name" stored in the file is not
    // read, so a renamed file opens under its new name.
    m_current = QFileInfo(path).completeBaseName();
    emit currentChanged();
    remember(QFileInfo(path).absoluteFilePath());
    qInfo("project opened from %s (%d models)", qPrintable(path), int(models.size()));
    return true;
}

// Removing before prepending moves a known path to the front without a duplicate: C added to A, B,
// C gives C, A, B. setRecent() then trims the list.
void ProjectStore::remember(const QString &path)
{
    QStringList r = m_recent;
    r.removeAll(path);
    r.prepend(path);
    setRecent(r);
}
