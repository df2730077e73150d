// SPDX-License-Identifier: MIT
#include "hostjobs.h"

#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSaveFile>
#include <QStandardPaths>

// Runs the host's background jobs one after another and tells the status bar how they go.
// HostJobs::enqueue() hands a waiting job to startNext(), which makes it the current one and calls
// start(); that in turn calls the subclass's run(). A job ends through finish() or cancel(), both
// of which emit done(), and onDone() then sends the end signals and takes the next job from the
// queue. SliceJob follows the slicer's signals, while AutoSaveJob moves along on its own timer.
// Nothing here takes a lock, so queue and job states expect calls from a single thread.
HostJob::HostJob(const QString &name, const QString &title, QObject *parent)
    : QObject(parent), m_name(name), m_title(title)
{
    setObjectName(name);
    // Handed to QML as signal arguments: never owned by the engine.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

// The three end states are final: start(), cancel() and finish() all leave a job in one of them
// alone, which is what keeps done() to a single emission.
bool HostJob::isDone() const
{
    return m_state == QLatin1String("finished") || m_state == QLatin1String("failed")
        || m_state == QLatin1String("cancelled");
}

QVariant HostJob::get(const QString &key) const
{
    if (key == QLatin1String("name"))
        return m_name;
    if (key == QLatin1String("title"))
        return m_title;
    if (key == QLatin1String("state"))
        return m_state;
    if (key == QLatin1String("progress"))
        return m_progress;
    // Empty until the job ends, and still empty after a plain finish(true).
    if (key == QLatin1String("message"))
        return m_message;
    qInfo("jobs: %s has no detail \"%s\"", qPrintable(m_name), qPrintable(key));
    return QVariant();
}

void HostJob::setState(const QString &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void HostJob::start()
{
    // A job runs once at most: one that was cancelled while waiting, or has been started before,
    // is left as it is.
    if (m_state != QLatin1String("queued"))
        return;
    setState(QStringLiteral("running"));
    qInfo("jobs: %s started", qPrintable(m_name));
    run();
}

void HostJob::cancel()
{
    if (isDone())
        return;
    // A queued job has never been through run(), so there is nothing for abort() to undo.
    if (m_state == QLatin1String("running"))
        abort();
    // abort() is the subclass's code and may itself end the job through finish(); a second done()
    // must not follow.
    if (isDone())
        return;
    m_message = tr("%1 cancelled").arg(m_title);
    setState(QStringLiteral("cancelled"));
    qInfo("jobs: %s cancelled", qPrintable(m_name));
    emit done();
}

void HostJob::reportProgress(qreal ratio)
{
    if (m_state != QLatin1String("running"))
        return;
    // Progress only moves forward, within 0..1.
    ratio = qBound<qreal>(0, ratio, 1);
    // Drops repeats and steps back, but lets 0 through while the progress is still 0, so that a
    // job can announce its start. After 0.5, a report of 0.25 or another 0.5 is ignored.
    if (ratio <= m_progress && !(ratio == 0 && m_progress == 0))
        return;
    m_progress = ratio;
    emit progressed(ratio);
}

void HostJob::finish(bool ok, const QString &message)
{
    if (isDone())
        return;
    // Must come before setState(): reportProgress() ignores a job that is no longer running, and
    // the bar would stop short of 1.
    if (ok)
        reportProgress(1.0);
    // Set ahead of the state, so that a stateChanged() handler already finds the message.
    m_message = message;
    setState(ok ? QStringLiteral("finished") : QStringLiteral("failed"));
    if (ok)
        qInfo("jobs: %s finished", qPrintable(m_name));
    else
        qInfo("jobs: %s failed: %s", qPrintable(m_name), qPrintable(message));
    emit done();
}

SliceJob::SliceJob(SlicerService *slicer, QObject *parent)
    : HostJob(QStringLiteral("SliceJob"), tr("Slicing"), parent), m_slicer(slicer)
{ }

void SliceJob::run()
{
    if (!m_slicer) {
        finish(false, tr("The slicer is not available"));
        return;
    }
    // Both connections exist before startSlicing(), so no signal sent from inside that call is
    // missed. This m_progress is a connection; the ratio is a private field of HostJob.
    m_progress = connect(m_slicer, &SlicerService::sliceProgress, this, &SliceJob::reportProgress);
    m_busy = connect(m_slicer, &SlicerService::busyChanged, this, [this] {
        // busyChanged() also fires when slicing begins; only the change back to idle ends the job.
        if (m_slicer->busy())
            return;
        disconnect(m_progress);
        disconnect(m_busy);
        if (m_slicer->hasResult())
            finish(true);
        else
            finish(false, tr("Slicing gave no result"));
    });
    if (!m_slicer->startSlicing()) {
        disconnect(m_progress);
        disconnect(m_busy);
        finish(false, tr("The slicer is busy"));
    }
}

void SliceJob::abort()
{
    // Disconnected before the slicer is told to stop. Otherwise its busyChanged() could end the
    // job as finished or failed before cancel() marks it cancelled.
    disconnect(m_progress);
    disconnect(m_busy);
    if (m_slicer)
        m_slicer->cancelSlicing();
}

AutoSaveJob::AutoSaveJob(SceneModel *scene, const QString &fileName, QObject *parent)
    : HostJob(QStringLiteral("AutoSaveJob"), tr("Auto-save"), parent), m_scene(scene), m_fileName(fileName)
{
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, &AutoSaveJob::step);
}

QByteArray AutoSaveJob::document(const SceneModel *scene)
{
    QJsonArray models;
    for (const SceneModel::Model &m : scene->models()) {
        models.append(QJsonObject {{QStringLiteral("name"), m.name},
                                   {QStringLiteral("shape"), m.shape},
                                   {QStringLiteral("size"), m.size},
                                   {QStringLiteral("height"), m.height},
                                   {QStringLiteral("selected"), m.selected}});
    }
    const QJsonObject root {{QStringLiteral("format"), QStringLiteral("plyvo-project")},
                            {QStringLiteral("version"), 1},
                            {QStringLiteral("saved"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                            {QStringLiteral("models"), models}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void AutoSaveJob::run()
{
    if (!m_scene) {
        finish(false, tr("There is no scene to save"));
        return;
    }
    // The scene as it is now; later changes go into the next auto-save.
    m_data = document(m_scene);
    m_step = 0;
    reportProgress(0);
    m_timer.start();
}

void AutoSaveJob::step()
{
    static const int steps = 4;
    // With 4 steps at 40 ms, the first three timeouts report 0.25, 0.5 and 0.75; the fourth, after
    // about 160 ms, writes the file.
    if (++m_step < steps) {
        reportProgress(qreal(m_step) / steps);
        return;
    }
    m_timer.stop();
    const QString dir = QFileInfo(m_fileName).absolutePath();
    if (!QDir().mkpath(dir)) {
        finish(false, tr("Auto-save folder %1 cannot be created").arg(dir));
        return;
    }
    // Written aside and renamed: a failed save leaves the previous file.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_data) != m_data.size() || !file.commit()) {
        finish(false, tr("Auto-save to %1 failed: %2").arg(m_fileName, file.errorString()));
        return;
    }
    qInfo("jobs: scene auto-saved to %s", qPrintable(m_fileName));
    finish(true);
}

void AutoSaveJob::abort()
{
    // The file is opened only in the last step, so stopping the timer before that leaves the
    // previous auto-save untouched.
    m_timer.stop();
}

// Scene and slicer are kept as plain pointers and slice() uses them unchecked, so both must be
// valid and outlive this object.
HostJobs::HostJobs(SceneModel *scene, SlicerService *slicer, QObject *parent)
    : QObject(parent), m_scene(scene), m_slicer(slicer), m_autoSaveFile(defaultAutoSaveFile())
{
    setObjectName(QStringLiteral("hostJobs"));
    connect(scene, &SceneModel::changed, this, [this] { m_sceneChanged = true; });
    connect(&m_autoSaveTimer, &QTimer::timeout, this, [this] {
        if (m_sceneChanged)
            autoSave();
    });
    // The value is unchanged, so this emits no signal, but it does start the timer: 10 minutes
    // give 600000 ms.
    setAutoSaveMinutes(m_autoSaveMinutes);
    // Every slice the host is asked for runs as a job.
    connect(slicer, &SlicerService::sliceRequested, this, &HostJobs::slice);
}

QString HostJobs::defaultAutoSaveFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/autosave/autosave.plyvo.json");
}

void HostJobs::setAutoSaveMinutes(int minutes)
{
    // A negative value becomes 0 and switches the timer off. The upper limit of 1440 minutes is
    // 86400000 ms, which fits an int. Setting the same value again restarts the interval.
    minutes = qBound(0, minutes, 24 * 60);
    if (minutes > 0)
        m_autoSaveTimer.start(minutes * 60 * 1000);
    else
        m_autoSaveTimer.stop();
    if (minutes == m_autoSaveMinutes)
        return;
    m_autoSaveMinutes = minutes;
    qInfo("jobs: auto-save every %d minutes", minutes);
    emit autoSaveChanged();
}

void HostJobs::setAutoSaveFile(const QString &fileName)
{
    // An auto-save already queued or running keeps the file name it was created with.
    const QString file = fileName.isEmpty() ? defaultAutoSaveFile() : fileName;
    if (file == m_autoSaveFile)
        return;
    m_autoSaveFile = file;
    emit autoSaveChanged();
}

bool HostJobs::pending(const QString &name) const
{
    if (m_current && m_current->name() == name)
        return true;
    return std::any_of(m_queue.cbegin(), m_queue.cend(), [&](HostJob *j) { return j->name() == name; });
}

void HostJobs::enqueue(HostJob *job)
{
    if (!job)
        return;
    job->setParent(this);
    m_queue << job;
    emit queueChanged();
    if (!m_current)
        startNext();
}

bool HostJobs::slice()
{
    if (pending(QStringLiteral("SliceJob"))) {
        qInfo("jobs: a slice is already on its way");
        return false;
    }
    if (m_scene->modelCount() == 0) {
        // The slicer's own answer: nothing to slice.
        m_slicer->sliceNow();
        return false;
    }
    enqueue(new SliceJob(m_slicer, this));
    return true;
}

bool HostJobs::autoSave()
{
    if (pending(QStringLiteral("AutoSaveJob")))
        return false;
    auto *job = new AutoSaveJob(m_scene, m_autoSaveFile, this);
    // The flag is cleared when the job starts running, just before run() copies the scene. A
    // change made while the job waits is therefore saved with it, and one made during the steps
    // sets the flag again for the next timeout. "finished" must not touch the flag, or that later
    // change would be lost.
    connect(job, &HostJob::stateChanged, this, [this, job] {
        if (job->state() == QLatin1String("running"))
            m_sceneChanged = false;
        else if (job->state() != QLatin1String("finished"))
            m_sceneChanged = true; // not saved: try again next time
    });
    enqueue(job);
    return true;
}

void HostJobs::stop()
{
    if (!m_current && m_queue.isEmpty())
        return;
    qInfo("jobs: stop (%d queued)", int(m_queue.size()));
    // Queued jobs never started: they go without a word.
    const QVector<HostJob *> dropped = m_queue;
    // Emptied before any job is cancelled, so that handlers find no queue. The dropped jobs'
    // done() is not connected to onDone(), which startNext() does only for the job it starts, so
    // no jobEnd() or jobFinished() is sent for them.
    m_queue.clear();
    for (HostJob *job : dropped)
        job->cancel();
    qDeleteAll(dropped);
    emit queueChanged();
    // Comes last: onDone() then finds the queue empty and closes the batch instead of starting
    // another job.
    if (m_current)
        m_current->cancel();
}

void HostJobs::startNext()
{
    if (m_current || m_queue.isEmpty())
        return;
    HostJob *job = m_queue.takeFirst();
    emit queueChanged();
    // Set before start(), because a job may end inside run(), for example when the slicer is busy,
    // and onDone() accepts only the current job.
    m_current = job;
    connect(job, &HostJob::progressed, this, [this, job](qreal r) {
        if (job == m_current)
            emit jobProgress(r);
    });
    connect(job, &HostJob::done, this, &HostJobs::onDone);
    emit busyChanged();
    emit jobStart(QVariant::fromValue<QObject *>(job));
    if (!m_inBatch) {
        m_inBatch = true;
        emit jobsStart();
    }
    job->start();
}

void HostJobs::onDone()
{
    // sender() is set only during a signal's delivery, so calling onDone() directly does nothing.
    HostJob *job = qobject_cast<HostJob *>(sender());
    if (!job || job != m_current)
        return;
    // Cleared first, since startNext() refuses to work while there is a current job.
    m_current = nullptr;
    emit jobEnd(QVariant::fromValue<QObject *>(job));
    emit jobFinished(job->name(), job->state(), job->message());
    // The job is still inside its own finish() or cancel() here, so it cannot be deleted at once.
    job->deleteLater();
    // The batch goes on: m_inBatch stays true, so jobsStart() is not repeated, and startNext()
    // emits busyChanged() for the new job name.
    if (!m_queue.isEmpty()) {
        startNext();
        return;
    }
    emit busyChanged();
    m_inBatch = false;
    emit jobsEnd();
}
