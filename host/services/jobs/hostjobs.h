// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVector>

class SceneModel;
class SlicerService;

// One background job of the host. It is also the job's details as the
// status bar sees them: get("name") answers the job's name.
class HostJob : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressed)
public:
    HostJob(const QString &name, const QString &title, QObject *parent = nullptr);

    QString name() const { return m_name; }
    QString title() const { return m_title; }
    // "queued", "running", "finished", "failed" or "cancelled".
    QString state() const { return m_state; }
    qreal progress() const { return m_progress; }
    QString message() const { return m_message; }
    bool isDone() const;

    // "name", "title", "state", "progress" or "message"; anything else is
    // an invalid value.
    Q_INVOKABLE QVariant get(const QString &key) const;

    // Called by the job runner.
    void start();
    void cancel();

signals:
    void progressed(qreal ratio);
    void stateChanged();
    // Once, when the job has finished, failed or been cancelled.
    void done();

protected:
    virtual void run() = 0;
    virtual void abort() = 0;
    void reportProgress(qreal ratio);
    void finish(bool ok, const QString &message = QString());

private:
    void setState(const QString &state);

    QString m_name;
    QString m_title;
    QString m_state = QStringLiteral("queued");
    QString m_message;
    qreal m_progress = 0;
};

// Slicing the scene with the simulated slicer ("SliceJob").
class SliceJob : public HostJob
{
    Q_OBJECT
public:
    explicit SliceJob(SlicerService *slicer, QObject *parent = nullptr);

protected:
    void run() override;
    void abort() override;

private:
    QPointer<SlicerService> m_slicer;
    QMetaObject::Connection m_progress, m_busy;
};

// Writing the scene to the auto-save file ("AutoSaveJob"), in a few steps.
class AutoSaveJob : public HostJob
{
    Q_OBJECT
public:
    AutoSaveJob(SceneModel *scene, const QString &fileName, QObject *parent = nullptr);

    // The project document written for a scene (JSON).
    static QByteArray document(const SceneModel *scene);

protected:
    void run() override;
    void abort() override;

private:
    void step();

    QPointer<SceneModel> m_scene;
    QString m_fileName;
    QByteArray m_data;
    int m_step = 0;
    QTimer m_timer;
};

// Context object "hostJobs": the host's background jobs, one at a time in
// the order they were asked for. The status bar binds to it.
//
// Signal order of a batch: jobStart(job) then, for the batch's first job,
// jobsStart(); jobProgress(r) while a job runs; jobEnd(job) when it is done;
// jobsEnd() when the queue has run empty. The details given to jobStart and
// jobEnd are the job (get("name")).
class HostJobs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString currentJob READ currentJobName NOTIFY busyChanged)
    Q_PROPERTY(int queued READ queuedCount NOTIFY queueChanged)
    Q_PROPERTY(int autoSaveMinutes READ autoSaveMinutes WRITE setAutoSaveMinutes NOTIFY autoSaveChanged)
    Q_PROPERTY(QString autoSaveFile READ autoSaveFile WRITE setAutoSaveFile NOTIFY autoSaveChanged)
public:
    HostJobs(SceneModel *scene, SlicerService *slicer, QObject *parent = nullptr);

    bool busy() const { return m_current != nullptr; }
    QString currentJobName() const { return m_current ? m_current->name() : QString(); }
    HostJob *currentJob() const { return m_current; }
    int queuedCount() const { return m_queue.size(); }

    // Queues a job (the runner owns it from now on); it starts at once when
    // nothing runs.
    void enqueue(HostJob *job);

    // Queues a slice; false when one is queued or running already, or when
    // the build plate is empty (the slicer reports that).
    Q_INVOKABLE bool slice();
    // Queues an auto-save of the scene now; false when one is pending.
    Q_INVOKABLE bool autoSave();
    // Cancels the running job and drops the queued ones.
    Q_INVOKABLE void stop();

    // Minutes between auto-saves of a changed scene; 0 switches them off.
    int autoSaveMinutes() const { return m_autoSaveMinutes; }
    void setAutoSaveMinutes(int minutes);
    QString autoSaveFile() const { return m_autoSaveFile; }
    void setAutoSaveFile(const QString &fileName);
    // The auto-save file in the application's data folder.
    static QString defaultAutoSaveFile();

signals:
    void jobsStart();
    void jobsEnd();
    void jobStart(const QVariant &details);
    void jobEnd(const QVariant &details);
    void jobProgress(qreal r);
    void busyChanged();
    void queueChanged();
    void autoSaveChanged();
    // After jobEnd: how the job ended ("finished", "failed", "cancelled").
    void jobFinished(const QString &name, const QString &state, const QString &message);

private:
    bool pending(const QString &name) const;
    void startNext();
    void onDone();

    SceneModel *m_scene;
    SlicerService *m_slicer;
    HostJob *m_current = nullptr;
    QVector<HostJob *> m_queue;
    bool m_inBatch = false;
    bool m_sceneChanged = false;
    int m_autoSaveMinutes = 10;
    QString m_autoSaveFile;
    QTimer m_autoSaveTimer;
};
