// SPDX-License-Identifier: MIT
// The host's command line with no display at all: help, version and bad
// options are answered before any window exists.
#include "hostcommandline.h"

#include <QProcess>
#include <QtTest>

// Starts the built host program as a child process with the display variables removed, and checks
// its exit code, stdout and stderr. It also calls two functions of HostCommandLine directly,
// without a process. Each test is a pair: the function ending in _data fills a table, and Qt Test
// runs the matching test once per row. The column names and types declared in the first must match
// what the second fetches. Rows share no state, so they can be added or reordered freely.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    void withoutDisplay_data();
    void withoutDisplay();
    void qtOptionsAreLeftToQt_data();
    void qtOptionsAreLeftToQt();
    void languageNames_data();
    void languageNames();
};

void TestCommandLine::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // expected in stdout
    QTest::addColumn<QString>("err"); // expected in the one line of stderr (empty: no stderr)
    QTest::newRow("help") << QStringList {"--help"} << 0 << "--gallery <DIR>" << QString();
    QTest::newRow("short help") << QStringList {"-h"} << 0 << "--screenshot <FILE>" << QString();
    QTest::newRow("version") << QStringList {"--version"} << 0 << "PlyvoSlicer 1.0.0" << QString();
    // The value "xcb" must go away together with "-platform", and help must still be answered
    // although no X display can be reached.
    QTest::newRow("help after a Qt option") << QStringList {"-platform", "xcb", "--help"} << 0 << "Usage:" << QString();
    QTest::newRow("unknown option") << QStringList {"--no-such-option"} << 2 << QString() << "no-such-option";
    // A bad option wins over --help: the exit code is 2 and the usage text must not appear in
    // stdout.
    QTest::newRow("unknown beside help") << QStringList {"--help", "--bogus"} << 2 << QString() << "bogus";
    QTest::newRow("missing value") << QStringList {"--gallery"} << 2 << QString() << "--gallery";
    QTest::newRow("help names the language") << QStringList {"--help"} << 0 << "--language <LANG>" << QString();
    QTest::newRow("unknown language") << QStringList {"--gallery", "d", "--language", "klingon"} << 2 << QString()
                                      << "unknown language \"klingon\" (one of en, zh_CN, zh_TW)";
    // The number 1 is the index that "zh_CN" maps to, but as a name it is refused, and the
    // --version after it does not rescue the call.
    QTest::newRow("language index") << QStringList {"--language", "1", "--version"} << 2 << QString()
                                    << "unknown language \"1\"";
    QTest::newRow("known language") << QStringList {"--language", "zh_TW", "--version"} << 0 << "PlyvoSlicer"
                                    << QString();
}

void TestCommandLine::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString host = QCoreApplication::applicationDirPath() + QStringLiteral("/plyvo-host");
    QVERIFY2(QFileInfo::exists(host), qPrintable(host));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, as an inherited "offscreen" would let a host that opens a window
    // too early pass.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    p.setProcessEnvironment(env);
    p.start(host, arguments);
    QVERIFY(p.waitForFinished(20000));
    const QString stdOut = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(p.readAllStandardError());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == exitCode, qPrintable(stdErr));
    if (!out.isEmpty())
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    if (err.isEmpty()) {
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
    } else {
        QVERIFY(stdOut.isEmpty());
        // One newline, and that at the end, means one complete line: "a\n" passes, while "a\nb\n"
        // counts two and fails.
        QVERIFY2(stdErr.endsWith(QLatin1Char('\n')) && stdErr.count(QLatin1Char('\n')) == 1, qPrintable(stdErr));
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    }
}

void TestCommandLine::qtOptionsAreLeftToQt_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << QStringList {"host", "--theme", "1"} << QStringList {"host", "--theme", "1"};
    // Both the option and the argument after it are dropped, with one dash or two.
    QTest::newRow("with values") << QStringList {"host", "-platform", "offscreen", "--display", ":1", "--theme", "1"}
                                 << QStringList {"host", "--theme", "1"};
    // Here the value follows "=" inside the same argument, so nothing after it may be swallowed
    // and "--gallery" has to survive.
    QTest::newRow("flags") << QStringList {"host", "-reverse", "-qmljsdebugger=port:1234", "--gallery", "d"}
                           << QStringList {"host", "--gallery", "d"};
    QTest::newRow("after the end of options")
        << QStringList {"host", "--", "-reverse"} << QStringList {"host", "--", "-reverse"};
}

void TestCommandLine::qtOptionsAreLeftToQt()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(HostCommandLine::withoutQtOptions(arguments), expected);
}

void TestCommandLine::languageNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("en") << "en" << 0;
    QTest::newRow("zh_CN") << "zh_CN" << 1;
    QTest::newRow("lower case, dash") << "zh-cn" << 1;
    QTest::newRow("zh_TW") << "zh_TW" << 2;
    QTest::newRow("upper case") << "ZH_TW" << 2;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("zh alone") << "zh" << -1;
    // Digits give -1 even where the number is itself a valid index, which keeps names and indexes
    // apart.
    QTest::newRow("an index") << "2" << -1;
    QTest::newRow("English by name") << "English" << -1;
}

void TestCommandLine::languageNames()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QCOMPARE(HostCommandLine::languageIndex(name), index);
}

// This main creates no GUI application, so the test itself runs without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
