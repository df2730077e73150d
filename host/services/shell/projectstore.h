// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class SceneModel;

// Project files: the scene as JSON in the projects folder, written
// atomically. Names are plain file names: empty ones and ones with "/",
// "\" or ".." are refused; an existing project is overwritten only when the
// caller confirms. Opening a file that is not a project leaves the scene
// as it is.
class ProjectStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(QString folder READ folder CONSTANT)
    Q_PROPERTY(QStringList recent READ recent NOTIFY recentChanged)
public:
    static constexpr int kRecentCount = 8;

    ProjectStore(SceneModel *scene, QObject *parent = nullptr);

    // $PLYVO_PROJECT_DIR, else "projects" in the application's data folder.
    QString folder() const { return m_folder; }
    void setFolder(const QString &folder) { m_folder = folder; }
    QString currentName() const { return m_current; }
    QStringList recent() const { return m_recent; }
    void setRecent(const QStringList &recent);

    // Why a name cannot be a project's (empty when it can).
    static QString checkName(const QString &name);
    QString pathOf(const QString &name) const;
    Q_INVOKABLE bool exists(const QString &name) const;
    // Saves the scene under name; false with errorString() on failure,
    // also when the project exists and overwrite is false.
    Q_INVOKABLE bool save(const QString &name, bool overwrite = false);
    // Loads a project (by name or path); the scene changes only on success.
    Q_INVOKABLE bool open(const QString &nameOrPath);
    // An empty scene under a new name (not yet written).
    Q_INVOKABLE bool newProject(const QString &name);
    Q_INVOKABLE QString errorString() const { return m_error; }

signals:
    void currentChanged();
    void recentChanged();

private:
    void remember(const QString &path);

    SceneModel *m_scene;
    QString m_folder;
    QString m_current;
    QString m_error;
    QStringList m_recent;
};
