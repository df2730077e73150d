// SPDX-License-Identifier: MIT
//
// The plug-in as the host sees it: loaded with QPluginLoader, cast to
// LumenoInterface, initialised. Cases that install the process-wide handler
// run in a child process (logchild) with their own data folder.

#include <lumeno/LumenoInterface.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Captures the type tag, the time stamp, the function and the text, in this order. The function
// group stops at the first closing bracket, and two blanks separate the fields after the stamp.
const QString linePattern = QStringLiteral(
    R"(^\[(Debug|Info|Warning|Critical|Fatal|default)\] \[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\]  \[Function: ([^\]]*)\]  (.*)$)");

// Result of one logchild run. The defaults describe a child that has not finished; runChild()
// overwrites them.
struct ChildRun
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Tests the plug-in from outside. A typical case may seed a log with writeLog(), runs logchild
// through runChild() with a list of commands, and then reads the file back with readLog() or
// logLines() and checks the exit status and the captured output. The child's data folder lies in a
// temporary directory that init() creates and cleanup() removes, so no case sees another's log.
// Only metadataAndCasts() loads the library into the test process itself, and it does not call
// initialize() there.
class TestLogPlugin : public QObject
{
    Q_OBJECT

private:
    // Owned by the fixture and valid between init() and cleanup() only; the path helpers below
    // dereference it without a check.
    QTemporaryDir *m_dir = nullptr;
    // Names the folder as well as the log file, and is handed to the child with --app, so both
    // sides arrive at the same path.
    QString m_app;

    QString dataHome() const { return m_dir->path() + QStringLiteral("/data"); }
    QString logFolder() const { return dataHome() + QLatin1Char('/') + m_app + QStringLiteral("/Log"); }
    // With m_app "case" this is data/case/Log/case.log below the temporary directory.
    QString logPath() const { return logFolder() + QLatin1Char('/') + m_app + QStringLiteral(".log"); }

    // Runs logchild to its end and collects what it did. With dropRoot a child started as root
    // goes on as an unprivileged user; for other users the switch has no effect.
    ChildRun runChild(const QStringList &commands, bool dropRoot = false)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Moves the child's data location into the temporary directory, away from the real logs of
        // the user running the tests.
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("HOME"), m_dir->path() + QStringLiteral("/home"));
        // Debug messages can be switched off by the system's logging configuration; this rule
        // makes sure the "debug" row is delivered.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
        // A pattern inherited from the environment would change what Qt's default handler prints,
        // and some cases search that output.
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        child.setProcessEnvironment(env);
        // The child works through its arguments in order, so the name and the change of user take
        // effect before an "init" in commands.
        QStringList args {QStringLiteral("--app"), m_app};
        if (dropRoot)
            args << QStringLiteral("--drop-root");
        child.start(QStringLiteral(LOGCHILD_PATH), args + commands);
        ChildRun run;
        // Waits at most 30 seconds. A child that hangs is killed and leaves run.finished false,
        // which tells it apart from one that crashed by itself.
        run.finished = child.waitForFinished(30000);
        if (!run.finished)
            child.kill();
        run.exitCode = child.exitCode();
        run.exitStatus = child.exitStatus();
        run.out = child.readAllStandardOutput();
        run.err = child.readAllStandardError();
        return run;
    }

    // Returns an empty array for a log that cannot be opened as well as for an empty one; where
    // the difference matters, the file's existence is checked separately.
    QByteArray readLog() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    // Splitting "a\nb\n" gives "a", "b" and an empty piece, which is removed here. An empty log
    // therefore gives an empty list, while blank lines inside the log stay and count.
    QList<QByteArray> logLines() const
    {
        QList<QByteArray> lines = readLog().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Seeds the log before the child starts, creating the folders on the way. The content is
    // written byte for byte, so line ends and NULs arrive unchanged.
    void writeLog(const QByteArray &content)
    {
        QVERIFY(QDir().mkpath(logFolder()));
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), qint64(content.size()));
    }

    static void makeOpen(const QString &path)
    {
        // Lets the child, running as "nobody", reach and write the folders.
        ::chmod(QFile::encodeName(path).constData(), 0777);
    }

    // Reaching a file takes search permission on each folder above it, and QTemporaryDir gives
    // access to its owner only, so the levels are opened one by one. A level that does not exist
    // yet is passed over, since the result of chmod is not checked.
    void openTreeToEveryone()
    {
        makeOpen(m_dir->path());
        makeOpen(dataHome());
        makeOpen(dataHome() + QLatin1Char('/') + m_app);
        makeOpen(logFolder());
    }

    // Dates relative to the current day keep seeded entries equally old whenever the tests run:
    // today(-40) is always forty days back.
    static QByteArray today(int offsetDays = 0)
    {
        return QDate::currentDate().addDays(offsetDays).toString(Qt::ISODate).toLatin1();
    }

private slots:
    // Qt Test calls this before each test function and again for each data row. The data folder
    // itself is not created, which missingFileIsCreated() relies on.
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_app = QStringLiteral("case");
    }

    // Runs after a failed case too. Deleting the QTemporaryDir also removes the folder with its
    // contents.
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
    }

    void metadataAndCasts()
    {
        QPluginLoader loader(QStringLiteral(LOGWARDEN_PLUGIN_PATH));
        const QJsonObject meta = loader.metaData();
        QCOMPARE(meta.value(QStringLiteral("IID")).toString(), QStringLiteral("lumeno.LogSystem"));
        QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("LogSystem"));

        QObject *instance = loader.instance();
        QVERIFY2(instance, qPrintable(loader.errorString()));
        QCOMPARE(instance->metaObject()->className(), "LogSystem");
        // No signals, slots or properties of its own.
        QCOMPARE(instance->metaObject()->methodCount(), instance->metaObject()->methodOffset());
        // Counts include inherited members and the offset is the number of inherited ones, so
        // equal values mean the class adds none.
        QCOMPARE(instance->metaObject()->propertyCount(), instance->metaObject()->propertyOffset());

        auto *plugin = qobject_cast<LumenoInterface *>(instance);
        QVERIFY(plugin);
        // The interface is found by its class name and by its interface id. Both must give the
        // address of the LumenoInterface part of the object, which need not be the address of the
        // QObject.
        QCOMPARE(instance->qt_metacast("LumenoInterface"), static_cast<void *>(plugin));
        QCOMPARE(instance->qt_metacast("lumeno.LumenoInterface"), static_cast<void *>(plugin));
        QCOMPARE(instance->qt_metacast("LogSystem"), static_cast<void *>(instance));
        QCOMPARE(instance->qt_metacast("QObject"), static_cast<void *>(instance));
        QCOMPARE(instance->qt_metacast("SomethingElse"), nullptr);
        QCOMPARE(plugin->pluginName(), QStringLiteral("LogSystem"));
        QCOMPARE(plugin->pluginInfo(), QString());
        plugin->uninitialize();

        // One instance, guarded: a destroyed instance is created anew.
        QCOMPARE(loader.instance(), instance);
        delete instance;
        QObject *again = loader.instance();
        QVERIFY(again);
        QVERIFY(qobject_cast<LumenoInterface *>(again));
        QCOMPARE(loader.instance(), again);
        QVERIFY(loader.unload());
    }

    void missingFileIsCreated()
    {
        // Not even the data folder exists, so the plug-in has to create the whole path down to the
        // file.
        QVERIFY(!QFile::exists(dataHome()));
        const ChildRun run = runChild({QStringLiteral("init")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(logPath()));
        // The file is still empty because the set-up message of a first initialize() does not go
        // through the new handler.
        QCOMPARE(QFileInfo(logPath()).size(), 0);
        // The set-up message names the file and goes to the previous handler.
        QVERIFY2(run.err.contains(QFile::encodeName(logPath())), run.err.constData());
    }

    void lineFormat_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("tag");
        QTest::newRow("debug") << "debug"
                               << "[Debug]";
        QTest::newRow("info") << "info"
                              << "[Info]";
        QTest::newRow("warning") << "warning"
                                 << "[Warning]";
        QTest::newRow("critical") << "critical"
                                  << "[Critical]";
        // Qt's own message types have the values 0 to 4. The child turns "5" into a number and
        // passes it straight to the installed handler.
        QTest::newRow("unknown type") << "5"
                                      << "[default]";
    }

    void lineFormat()
    {
        QFETCH(QString, type);
        QFETCH(QString, tag);
        // Stamps carry whole seconds: a message sent at 10:04:53.700 reads 10:04:53, which may lie
        // before the child was started. One second of margin on either side allows for that.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const ChildRun run = runChild(
            {QStringLiteral("init"), QStringLiteral("emit"), type, QStringLiteral("text with  blanks, ümlauts")});
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(run.exitCode, 0);

        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch m = QRegularExpression(linePattern).match(QString::fromUtf8(lines.first()));
        QVERIFY2(m.hasMatch(), lines.first().constData());
        QCOMPARE(QLatin1Char('[') + m.captured(1) + QLatin1Char(']'), tag);
        const QDateTime stamp = QDateTime::fromString(m.captured(2), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);
        // The messages are sent from the child's emitMessage(). Only the name is searched for,
        // because the compiler supplies a full signature.
        QVERIFY2(m.captured(3).contains(QLatin1String("emitMessage")), qPrintable(m.captured(3)));
        QCOMPARE(m.captured(4), QStringLiteral("text with  blanks, ümlauts"));
        // Nothing reaches the console once the handler is installed.
        QVERIFY(!run.err.contains("blanks"));
    }

    // The "main" command passes a context with the function name "main", the "bare" command one
    // without a name. The second must give an empty field, not a missing one.
    void functionField()
    {
        const ChildRun run = runChild({QStringLiteral("init"), QStringLiteral("main"), QStringLiteral("ready"),
                                       QStringLiteral("bare"), QStringLiteral("no function")});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\[Info\] \[[-0-9 :]{19}\]  \[Function: main\]  ready$)"))
                     .match(QString::fromUtf8(lines.at(0)))
                     .hasMatch(),
                 lines.at(0).constData());
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\[Info\] \[[-0-9 :]{19}\]  \[Function: \]  no function$)"))
                     .match(QString::fromUtf8(lines.at(1)))
                     .hasMatch(),
                 lines.at(1).constData());
    }

    // A line without a stamp belongs to the entry above it and shares its fate: "continued old"
    // goes with the entry of forty days ago, "continued kept" stays with today's. The blank line
    // is dropped as well, so three of the six seeded lines remain, followed by the new message.
    void setUpTrimsBeforeAppending()
    {
        writeLog("[Info] [" + today(-40)
                 + " 10:00:00]  [Function: f]  old\n"
                   "continued old\n"
                   "[Info] ["
                 + today()
                 + " 09:00:00]  [Function: f]  kept\n"
                   "continued kept\n"
                   "\n"
                   "[Info] ["
                 + today() + " 09:30:00]  [Function: f]  after an empty line\n");
        const ChildRun run = runChild(
            {QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("info"), QStringLiteral("fresh")});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).endsWith("kept"));
        QCOMPARE(lines.at(1), QByteArray("continued kept"));
        QVERIFY(lines.at(2).endsWith("after an empty line"));
        QVERIFY(lines.at(3).endsWith("  fresh"));
    }

    // A second initialize() must neither empty the log nor cause messages to be written twice:
    // "first" is still there and "second" appears once.
    void initializeTwice()
    {
        const ChildRun run = runChild({QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("info"),
                                       QStringLiteral("first"), QStringLiteral("init"), QStringLiteral("emit"),
                                       QStringLiteral("info"), QStringLiteral("second")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = logLines();
        // The second set-up's own message now goes to the log.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith("  first"));
        QVERIFY(lines.at(1).contains(QFile::encodeName(logPath())));
        QVERIFY(lines.at(2).endsWith("  second"));
    }

    void threadsNeverInterleave()
    {
        const int threads = 8;
        const int perThread = 2000;
        const ChildRun run = runChild(
            {QStringLiteral("init"), QStringLiteral("threads"), QString::number(threads), QString::number(perThread)});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = logLines();
        // 8 threads with 2000 messages each make 16000 lines. A lost line, or two run together,
        // changes the count.
        QCOMPARE(lines.size(), threads * perThread);
        const QRegularExpression pattern(QStringLiteral(
            R"(^\[Warning\] \[[-0-9 :]{19}\]  \[Function: [^\]]*\]  thread (\d+) message (\d+) padding to make the line longer than a few words$)"));
        QSet<QString> seen;
        // Holds for each thread the message number expected next. If next[3] is 5, the next line
        // of thread 3 must be message 5, so a repeated or skipped number fails at once.
        QVector<int> next(threads, 0);
        for (const QByteArray &line : lines) {
            const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(line));
            QVERIFY2(m.hasMatch(), line.constData());
            const int t = m.captured(1).toInt();
            QVERIFY(t >= 0 && t < threads);
            // Each thread's lines appear in the order it sent them.
            QCOMPARE(m.captured(2).toInt(), next[t]);
            ++next[t];
        }
    }

    // SIGKILL leaves a process no chance to flush buffers or run exit handlers. All 500 lines can
    // only be in the file if each was handed to the system before the logging call returned.
    void killedProcessLeavesEveryLine()
    {
        const int count = 500;
        const ChildRun run = runChild({QStringLiteral("init"), QStringLiteral("many"), QString::number(count),
                                       QStringLiteral("before kill"), QStringLiteral("kill")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::CrashExit);
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY2(lines.at(i).endsWith("  before kill " + QByteArray::number(i)), lines.at(i).constData());
    }

    // qFatal() ends the process after the handler returns, so the line has to be written within
    // the handler. The "print" command that follows must not be reached.
    void fatalMessageIsLogged()
    {
        const ChildRun run
            = runChild({QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("fatal"),
                        QStringLiteral("cannot go on"), QStringLiteral("print"), QStringLiteral("survived")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::CrashExit);
        QVERIFY(!run.out.contains("survived"));
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith("[Fatal] ["), lines.first().constData());
        QVERIFY(lines.first().endsWith("]  cannot go on"));
    }

    // After the library is gone, a handler still pointing into it would crash the next message.
    // "unloadable" therefore comes before "init", so that the code really leaves the process, and
    // the later warning must appear on standard error and not in the log.
    void unloadRestoresDefaultHandler()
    {
        const ChildRun run
            = runChild({QStringLiteral("unloadable"), QStringLiteral("init"), QStringLiteral("emit"),
                        QStringLiteral("info"), QStringLiteral("while loaded"), QStringLiteral("unload"),
                        QStringLiteral("emit"), QStringLiteral("warning"), QStringLiteral("after unload"),
                        QStringLiteral("print"), QStringLiteral("alive")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("alive"));
        QVERIFY(run.err.contains("after unload"));
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith("  while loaded"));
    }

    // Exit handlers run in reverse order of registration, which is why "at-exit" stands before
    // "init" here.
    void messageAfterLibraryCleanUp()
    {
        // Exit handlers registered before the plug-in was loaded run after its
        // static objects are destroyed; their messages must not reach them.
        const ChildRun run
            = runChild({QStringLiteral("at-exit"), QStringLiteral("said at exit"), QStringLiteral("init"),
                        QStringLiteral("emit"), QStringLiteral("info"), QStringLiteral("last regular line")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.err.contains("said at exit"));
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith("  last regular line"));
    }

    void badLogFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArrayList>("keptLines");

        // Dated today, so entries that start with it are never dropped for their age.
        const QByteArray stamp = "[Info] [" + today() + " 08:00:00]  [Function: f]  ";
        QByteArray garbage(256 * 1024, '\0');
        // A fixed formula gives the same bytes on each run, and i / 13 keeps them from simply
        // repeating every 256 bytes: index 1 gives 0xef, index 13 gives 0x24. The largest product,
        // about 2.08 billion, just fits into an int, so a clearly larger buffer would need a wider
        // type.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919 + i / 13) & 0xff);
        // Nothing in the garbage is a dated entry, so it has no entry to belong to and goes, while
        // the dated line after it stays.
        QTest::newRow("binary garbage") << garbage + "\n" + stamp + "after garbage\n"
                                        << QByteArrayList {stamp + "after garbage"};
        const QByteArray longText(6 * 1024 * 1024, 'x');
        QTest::newRow("very long lines") << stamp + longText + "\n" + longText + "\n" + longText + "\n" + stamp
                + "short\n" << QByteArrayList {stamp + longText, longText, stamp + "short"};
        // The kept lines end in a plain line feed. logLines() splits at line feeds only, so a
        // carriage return left behind would make the comparison fail.
        QTest::newRow("crlf") << stamp + "one\r\nmore\r\n\r\n" + stamp + "two\r\n"
                              << QByteArrayList {stamp + "one", "more", stamp + "two"};
        // These have the shape of a stamp but name days that do not exist, and none of them is
        // kept.
        QTest::newRow("impossible dates")
            << QByteArray("[Info] [2023-02-30 08:00:00]  x\n[Info] [2021-13-01 08:00:00]  y\n"
                          "[Info] [2020-00-10 08:00:00]  z\n")
            << QByteArrayList {};
        // The line end has to be added before the new message is appended; otherwise both would
        // share one line and the kept line would be missing.
        QTest::newRow("no line end at the end") << stamp + "unterminated" << QByteArrayList {stamp + "unterminated"};
    }

    void badLogFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArrayList, keptLines);
        writeLog(content);
        const ChildRun run = runChild(
            {QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("info"), QStringLiteral("still logging")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QList<QByteArray> lines = logLines();
        QVERIFY(!lines.isEmpty());
        // Takes the child's own message off the end, so that what remains must equal the expected
        // lines exactly, in number and order.
        QVERIFY(lines.takeLast().endsWith("  still logging"));
        QCOMPARE(lines, keptLines);
    }

    void unusableLogFolder_data()
    {
        QTest::addColumn<QString>("blocker");
        // The blocker is a path below the application's folder; an empty one means that folder
        // itself.
        QTest::newRow("data folder is a file") << QString();
        QTest::newRow("log folder is a file") << QStringLiteral("Log");
        // Spells out the application name that init() sets, and has to change with it.
        QTest::newRow("log file is a folder") << QStringLiteral("Log/case.log");
    }

    void unusableLogFolder()
    {
        QFETCH(QString, blocker);
        // A plain file (or a folder) where a folder (or the file) should be.
        const QString path
            = dataHome() + QLatin1Char('/') + m_app + (blocker.isEmpty() ? QString() : QLatin1Char('/') + blocker);
        // Creates only what lies above the obstacle. For the blocker "Log" that is data/case, and
        // Log itself then becomes a plain file.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (blocker.endsWith(QLatin1String(".log"))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const ChildRun run
            = runChild({QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("warning"),
                        QStringLiteral("into nowhere"), QStringLiteral("print"), QStringLiteral("alive")});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("alive"));
        // The handler is installed even when there is nowhere to write: the message is dropped,
        // not sent to standard error, and the process carries on.
        QVERIFY(!run.err.contains("into nowhere"));
    }

    // The same bits are given to owner, group and others, because the child may be the file's
    // owner or, after dropping root, a stranger to it. A file that can be written but not read
    // still takes new lines, it is only not trimmed.
    void permissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("appended");
        QTest::newRow("no access") << 0000 << false;
        QTest::newRow("read only") << 0444 << false;
        QTest::newRow("write only") << 0222 << true;
    }

    void permissions()
    {
        QFETCH(int, mode);
        QFETCH(bool, appended);
        // Old enough to be trimmed from a log that can be read and replaced, so finding it
        // afterwards shows that the file was left alone.
        const QByteArray old = "[Info] [2001-01-01 00:00:00]  [Function: f]  ancient\n";
        writeLog(old);
        // Has to come after writeLog(), which creates the folders. The file's own mode is set
        // last.
        openTreeToEveryone();
        QCOMPARE(::chmod(QFile::encodeName(logPath()).constData(), mode_t(mode)), 0);
        // The final argument drops root in the child, since root is not held back by permission
        // bits.
        const ChildRun run = runChild({QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("info"),
                                       QStringLiteral("new line"), QStringLiteral("print"), QStringLiteral("alive")},
                                      true);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("alive"));
        // Makes the file readable again for the test itself, which would otherwise fail to open it
        // after the 0000 and 0222 rows.
        QCOMPARE(::chmod(QFile::encodeName(logPath()).constData(), 0644), 0);
        // A file that cannot be read, or not be replaced, is left as it is.
        QByteArray content = readLog();
        QVERIFY(content.startsWith(old));
        content.remove(0, old.size());
        if (appended)
            QVERIFY2(content.endsWith("  new line\n"), content.constData());
        else
            QCOMPARE(content, QByteArray());
    }

    void unwritableLogFolder()
    {
        QVERIFY(QDir().mkpath(dataHome() + QLatin1Char('/') + m_app));
        // Opens the path first; the application's folder is then narrowed to 0555, so the child
        // can enter it but not create Log in it. In the other order this call would make the
        // folder writable again.
        openTreeToEveryone();
        ::chmod(QFile::encodeName(dataHome() + QLatin1Char('/') + m_app).constData(), 0555);
        const ChildRun run
            = runChild({QStringLiteral("init"), QStringLiteral("emit"), QStringLiteral("info"),
                        QStringLiteral("into nowhere"), QStringLiteral("print"), QStringLiteral("alive")},
                       true);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("alive"));
        QVERIFY(!QFile::exists(logFolder()));
        ::chmod(QFile::encodeName(dataHome() + QLatin1Char('/') + m_app).constData(), 0755);
    }
};

QTEST_GUILESS_MAIN(TestLogPlugin)
#include "tst_logplugin.moc"
