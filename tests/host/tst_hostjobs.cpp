// SPDX-License-Identifier: MIT
#include "commandcatalogue.h"
#include "hostjobs.h"
#include "hostservices.h"
#include "hostshell.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

namespace {
// Every signal of the job runner, in order: "jobStart:SliceJob", "jobsStart",
// "progress", "jobEnd:SliceJob:finished", "jobsEnd".
struct Recorder
{
    // Holds starts and ends only. Progress values go to their own list, as their number varies and
    // would spoil an exact comparison of the order.
    QStringList events;
    QVector<qreal> progress;

    // The connections keep a pointer to this recorder, so it must stay where it is, neither copied
    // nor moved, while the runner can still emit.
    explicit Recorder(HostJobs *jobs)
    {
        // The signals carry the job as a QObject pointer in a QVariant. Something that is no
        // HostJob shows up as "?" in the events, so a comparison fails instead of a null pointer
        // being followed.
        auto name = [](const QVariant &details) {
            auto *job = qobject_cast<HostJob *>(details.value<QObject *>());
            return job ? job->get(QStringLiteral("name")).toString() : QStringLiteral("?");
        };
        QObject::connect(jobs, &HostJobs::jobsStart, jobs, [this] { events << "jobsStart"; });
        QObject::connect(jobs, &HostJobs::jobsEnd, jobs, [this] { events << "jobsEnd"; });
        QObject::connect(jobs, &HostJobs::jobStart, jobs,
                         [this, name](const QVariant &d) { events << "jobStart:" + name(d); });
        QObject::connect(jobs, &HostJobs::jobEnd, jobs, [this, name](const QVariant &d) {
            auto *job = qobject_cast<HostJob *>(d.value<QObject *>());
            // The state is read while the signal is being delivered, so a job must have its final
            // state before jobEnd is sent.
            events << "jobEnd:" + name(d) + ":" + (job ? job->state() : QString());
        });
        QObject::connect(jobs, &HostJobs::jobProgress, jobs, [this](qreal r) { progress << r; });
    }
    // Stays true once reached, which makes it fit for polling with QTRY_VERIFY.
    bool ended() const { return events.contains("jobsEnd"); }
};
} // namespace

class TestHostJobs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test.
    void initTestCase()
    {
        HostServices::initResources();
        // Sends QStandardPaths to separate test locations, so a run does not touch the files of
        // the person running it.
        QStandardPaths::setTestModeEnabled(true);
    }
    void sliceRunsAsJob_data();
    void sliceRunsAsJob();
    void secondSliceRefused();
    void emptyPlateStartsNoJob();
    void stopCancelsSlice();
    void jobsRunInOrder();
    void stopDropsQueuedJobs();
    void autoSaveWritesScene();
    void autoSaveFailureReported();
    void autoSaveIntervalFollowsPreferences();
    void details_data();
    void details();
    void qmlSeesJobObject();
};

// Three ways to start a slice; the test expects the same job and the same signals from them.
void TestHostJobs::sliceRunsAsJob_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("job runner") << "jobs";
    QTest::newRow("slicer control") << "slicer";
    QTest::newRow("menu command") << "command";
}

void TestHostJobs::sliceRunsAsJob()
{
    QFETCH(QString, via);
    HostServices services({QString(), QString(), false});
    services.slicer()->setLatency(0);
    services.scene()->addModel("cube");
    Recorder rec(services.jobs());
    if (via == "jobs")
        QVERIFY(services.jobs()->slice());
    else if (via == "slicer")
        services.slicer()->sliceMainOp("slice");
    else
        services.commands()->command("tools.slice")->execute();
    // Started at once.
    QVERIFY(services.slicer()->busy());
    QCOMPARE(services.jobs()->currentJobName(), QString("SliceJob"));
    QTRY_VERIFY(rec.ended());
    // The job's own start comes before jobsStart, while its end comes before jobsEnd. The order is
    // compared exactly.
    QCOMPARE(rec.events, (QStringList {"jobStart:SliceJob", "jobsStart", "jobEnd:SliceJob:finished", "jobsEnd"}));
    QVERIFY(services.slicer()->hasResult());
    QVERIFY(!services.jobs()->busy());
    // From 0 to 1, only forward.
    QVERIFY(rec.progress.size() >= 10);
    QCOMPARE(rec.progress.first(), 0.0);
    QCOMPARE(rec.progress.last(), 1.0);
    // Equal neighbours pass too: progress may pause but not fall back.
    QVERIFY(std::is_sorted(rec.progress.cbegin(), rec.progress.cend()));
}

void TestHostJobs::secondSliceRefused()
{
    HostServices services({QString(), QString(), false});
    services.slicer()->setLatency(0);
    services.scene()->addModel("cube");
    Recorder rec(services.jobs());
    QVERIFY(services.jobs()->slice());
    // No event loop has run since the first call, so that slice is still in progress. The runner
    // answers false, and the slicer control below must not start another one either.
    QVERIFY(!services.jobs()->slice());
    services.slicer()->sliceMainOp("slice");
    QTRY_VERIFY(rec.ended());
    QCOMPARE(rec.events.count("jobStart:SliceJob"), 1);
}

void TestHostJobs::emptyPlateStartsNoJob()
{
    HostServices services({QString(), QString(), false});
    Recorder rec(services.jobs());
    QSignalSpy failed(services.slicer(), &SlicerService::sliceFailed);
    // One call covers one message, so the pair stands for two warnings from a single attempt. The
    // sliceFailed signal still comes only once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("build plate is empty"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("build plate is empty"));
    QVERIFY(!services.jobs()->slice());
    QCOMPARE(failed.count(), 1);
    QVERIFY(rec.events.isEmpty());
    QVERIFY(!services.slicer()->busy());
}

void TestHostJobs::stopCancelsSlice()
{
    HostServices services({QString(), QString(), false});
    // Slow enough to be caught halfway.
    services.slicer()->setLatency(2000);
    services.scene()->addModel("cube");
    // Gives a finished result to compare with. It runs before the recorder exists, so it leaves no
    // events there.
    services.slicer()->sliceNow();
    const int layersBefore = services.slicer()->layerCount();
    Recorder rec(services.jobs());
    QVERIFY(services.jobs()->slice());
    // Waits until the slice has got past its first report of 0, so that stop interrupts work under
    // way.
    QTRY_VERIFY(!rec.progress.isEmpty() && rec.progress.last() > 0);
    services.jobs()->stop();
    // Ended at once, with the previous result kept.
    QCOMPARE(rec.events, (QStringList {"jobStart:SliceJob", "jobsStart", "jobEnd:SliceJob:cancelled", "jobsEnd"}));
    QVERIFY(!services.slicer()->busy());
    QCOMPARE(services.slicer()->layerCount(), layersBefore);
    QCOMPARE(services.shell()->lastNotice(), QString("Slicing cancelled"));
    // Nothing arrives late.
    QTest::qWait(150);
    // Still the four events from before: the cancelled work sends no second end while the event
    // loop runs.
    QCOMPARE(rec.events.size(), 4);
    services.jobs()->stop(); // nothing to stop
    QCOMPARE(rec.events.size(), 4);
}

void TestHostJobs::jobsRunInOrder()
{
    // Declared before the services, so it is destroyed after them and the folder outlives whatever
    // writes into it.
    QTemporaryDir dir;
    HostServices services({QString(), QString(), false});
    services.slicer()->setLatency(0);
    services.jobs()->setAutoSaveFile(dir.filePath("autosave.json"));
    services.scene()->addModel("cube");
    Recorder rec(services.jobs());
    QVERIFY(services.jobs()->slice());
    // Waits behind the running slice. The slice itself is not counted as queued, so the count
    // below is 1.
    QVERIFY(services.jobs()->autoSave());
    QVERIFY(!services.jobs()->autoSave()); // one is pending
    QCOMPARE(services.jobs()->queuedCount(), 1);
    QTRY_VERIFY(rec.ended());
    // jobsStart and jobsEnd enclose the whole queue: they come once for the two jobs, not once per
    // job.
    QCOMPARE(rec.events,
             (QStringList {"jobStart:SliceJob", "jobsStart", "jobEnd:SliceJob:finished", "jobStart:AutoSaveJob",
                           "jobEnd:AutoSaveJob:finished", "jobsEnd"}));
    QVERIFY(QFile::exists(dir.filePath("autosave.json")));
}

void TestHostJobs::stopDropsQueuedJobs()
{
    QTemporaryDir dir;
    HostServices services({QString(), QString(), false});
    services.slicer()->setLatency(2000);
    services.jobs()->setAutoSaveFile(dir.filePath("autosave.json"));
    services.scene()->addModel("cube");
    Recorder rec(services.jobs());
    QVERIFY(services.jobs()->slice());
    QVERIFY(services.jobs()->autoSave());
    services.jobs()->stop();
    // The queued save leaves no trace here, neither a start nor a cancelled end; only the running
    // job is reported.
    QCOMPARE(rec.events, (QStringList {"jobStart:SliceJob", "jobsStart", "jobEnd:SliceJob:cancelled", "jobsEnd"}));
    QCOMPARE(services.jobs()->queuedCount(), 0);
    // Gives a save that was wrongly kept the time to write its file before the check.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(dir.filePath("autosave.json")));
}

void TestHostJobs::autoSaveWritesScene()
{
    QTemporaryDir dir;
    // Neither folder exists yet, so the save has to create both.
    const QString file = dir.filePath("sub/folder/autosave.json");
    HostServices services({QString(), QString(), false});
    services.jobs()->setAutoSaveFile(file);
    services.scene()->addModel("cube");
    services.scene()->addModel("sphere");
    Recorder rec(services.jobs());
    // The scene is captured by this call. The cone added next is therefore not in the file, which
    // holds 2 models, not 3.
    QVERIFY(services.jobs()->autoSave());
    // Changes after the start go into the next save.
    services.scene()->addModel("cone");
    QTRY_VERIFY(rec.ended());
    // Only the last two events matter here: of four, mid(2) leaves the job's end and jobsEnd.
    QCOMPARE(rec.events.mid(rec.events.size() - 2), (QStringList {"jobEnd:AutoSaveJob:finished", "jobsEnd"}));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QCOMPARE(doc.value("format").toString(), QString("plyvo-project"));
    const QJsonArray models = doc.value("models").toArray();
    QCOMPARE(models.size(), 2);
    // The models keep the order of the scene, so the sphere, added second, is at index 1.
    QCOMPARE(models.at(1).toObject().value("shape").toString(), QString("sphere"));
}

void TestHostJobs::autoSaveFailureReported()
{
    QTemporaryDir dir;
    // A folder cannot be made below a file.
    QFile blocker(dir.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HostServices services({QString(), QString(), false});
    services.jobs()->setAutoSaveFile(dir.filePath("file/autosave.json"));
    Recorder rec(services.jobs());
    QSignalSpy finished(services.jobs(), &HostJobs::jobFinished);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Auto-save folder .* cannot be created"));
    QVERIFY(services.jobs()->autoSave());
    QTRY_VERIFY(rec.ended());
    QCOMPARE(rec.events.mid(rec.events.size() - 2), (QStringList {"jobEnd:AutoSaveJob:failed", "jobsEnd"}));
    // The second argument of jobFinished is the final state. The failure must show in three
    // places: the signals, the log and the notice in the shell.
    QCOMPARE(finished.first().at(1).toString(), QString("failed"));
    QVERIFY(services.shell()->lastNotice().contains("cannot be created"));
}

void TestHostJobs::autoSaveIntervalFollowsPreferences()
{
    HostServices services({QString(), QString(), false});
    // The preference may hold a fraction, which is rounded up: 2.5 minutes would become 3.
    QCOMPARE(services.jobs()->autoSaveMinutes(), qCeil(services.receiver()->getMinutes()));
    services.receiver()->setCurrentMinutes(3);
    QCOMPARE(services.jobs()->autoSaveMinutes(), 3);
    // A negative interval is raised to 0 and not kept.
    services.jobs()->setAutoSaveMinutes(-5);
    QCOMPARE(services.jobs()->autoSaveMinutes(), 0);
}

void TestHostJobs::details_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("name") << "name" << QVariant("AutoSaveJob");
    QTest::newRow("title") << "title" << QVariant("Auto-save");
    QTest::newRow("state") << "state" << QVariant("queued");
    QTest::newRow("progress") << "progress" << QVariant(0.0);
    // An unknown key gives an invalid QVariant, not an empty string or a zero.
    QTest::newRow("unknown") << "colour" << QVariant();
}

void TestHostJobs::details()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    SceneModel scene;
    // The job is never handed to a runner, so its state is still "queued" and the empty file name
    // is not used.
    AutoSaveJob job(&scene, QString());
    QCOMPARE(job.get(key), value);
}

void TestHostJobs::qmlSeesJobObject()
{
    // Declared before the services, so it outlives them and the objects they place in its context.
    QQmlEngine engine;
    HostServices services({QString(), QString(), false});
    services.install(&engine);
    services.slicer()->setLatency(0);
    services.scene()->addModel("cube");
    // The value of the last statement is the result. The name is already in the list at that point
    // because jobStart is sent inside the call to slice. The typeof part shows that stop can be
    // called from QML too.
    QQmlExpression expr(engine.rootContext(), nullptr,
                        "var names = []; hostJobs.jobStart.connect(function(d) { names.push(d.get('name')) });"
                        "hostJobs.slice(); names.join(',') + ':' + typeof hostJobs.stop");
    QCOMPARE(expr.evaluate().toString(), QString("SliceJob:function"));
    // Lets the slice finish before the services are destroyed.
    QTRY_VERIFY(!services.jobs()->busy());
}

QTEST_MAIN(TestHostJobs)
#include "tst_hostjobs.moc"
