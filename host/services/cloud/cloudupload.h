// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QVariantList>

// Context object "hostUploads": G-code uploads into the simulated cloud. An
// upload takes about three seconds, reports its progress and is answered
// with the file-list document holding the new file under a generated id.
// Failure modes: "code" (the cloud refuses), "malformed" (the answer is not
// JSON), "cut" (the link drops at 60 %). Names are stored as data only.
class CloudUploads : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString failureMode READ failureMode WRITE setFailureMode NOTIFY failureModeChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
public:
    explicit CloudUploads(QObject *parent = nullptr);

    QString failureMode() const { return m_failureMode; }
    void setFailureMode(const QString &mode);
    int duration() const { return m_duration; }
    void setDuration(int ms);

    // Starts an upload; returns its number (0 for an empty name).
    Q_INVOKABLE int upload(const QString &name, int size = 0);
    // Drops an upload: no answer follows.
    Q_INVOKABLE void cancel(int upload);
    // The files stored so far, newest first: maps with id, name, size.
    Q_INVOKABLE QVariantList files() const { return m_files; }
    // The file-list document of the stored files (newest first).
    Q_INVOKABLE QString fileListDocument() const;

signals:
    void started(int upload, const QString &name);
    void progress(int upload, int percent);
    void answered(int upload, const QString &document);
    void failed(int upload, const QString &message);
    void failureModeChanged();
    void durationChanged();

private:
    struct Pending
    {
        QString name;
        int size = 0;
        int step = 0;
        QTimer *timer = nullptr;
    };
    void step(int upload);

    QString m_failureMode;
    int m_duration = 3000;
    int m_next = 1;
    QHash<int, Pending> m_pending;
    QVariantList m_files;
};
