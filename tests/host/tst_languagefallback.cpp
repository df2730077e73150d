// SPDX-License-Identifier: MIT
// A language that cannot be set: a missing or broken catalogue, an unknown
// language index. Each is refused with one log line (also shown as a notice)
// and the interface keeps the language it had.
#include "command.h"
#include "commandcatalogue.h"
#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Holds the warning and critical texts logged since the last clear(). The tests clear it right
// before the call they examine, so a size of 1 proves that this call logged exactly one line.
QStringList warnings;
QtMessageHandler previousHandler = nullptr;
// Stays active for the whole run and passes each message on, so the normal test log remains
// complete. qInstallMessageHandler() takes a plain function pointer, which is why the list and the
// previous handler live at namespace scope.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Debug and info messages are left out, because they would upset the exact counts the tests
    // make.
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings << text;
    // Still null if a message arrives after the handler is installed but before initTestCase() has
    // stored the returned pointer.
    if (previousHandler)
        previousHandler(type, context, text);
}

// Succeeds only if every byte was accepted. Empty data also succeeds, as 0 bytes written equals
// size 0, which is how the "empty catalogue" row gets a file of zero length.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
} // namespace

class TestLanguageFallback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(collect); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
    // Runs after each test function and each data row, so the folder chosen by one row cannot
    // reach the next, nor languageActions(), which sets none.
    void cleanup() { qunsetenv("PLYVO_TRANSLATIONS_DIR"); }
    void refused_data();
    void refused();
    void brokenCatalogueKeepsTheLanguageInUse();
    void languageActions_data();
    void languageActions();
    void noticesFollowTheLanguage();
};

// An empty file means nothing is written, and a name ending in a slash means a folder is made. The
// line is matched as a part of the logged text, so a row may give only its beginning.
void TestLanguageFallback::refused_data()
{
    QTest::addColumn<QString>("file"); // written into the catalogue folder
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("missing catalogue") << QString() << QByteArray() << 1
                                       << "The catalogue plyvo_zh_CN.qm was not found: the interface stays English";
    QTest::newRow("broken catalogue") << "plyvo_zh_CN.qm" << QByteArray("not a catalogue\n") << 1
                                      << "plyvo_zh_CN.qm could not be read: the interface stays English";
    QTest::newRow("empty catalogue") << "plyvo_zh_TW.qm" << QByteArray() << 2
                                     << "plyvo_zh_TW.qm could not be read: the interface stays English";
    // A folder carrying the catalogue's name must be reported as not found, unlike the rows above,
    // where a file exists but cannot be read.
    QTest::newRow("a folder in its place")
        << "plyvo_zh_TW.qm/" << QByteArray() << 2 << "The catalogue plyvo_zh_TW.qm was not found";
    // The two index rows lie on either side of the accepted values 0, 1 and 2, and the message
    // must repeat the number it was given.
    QTest::newRow("unknown index") << QString() << QByteArray() << 7 << "Unknown language 7";
    QTest::newRow("negative index") << QString() << QByteArray() << -1 << "Unknown language -1";
}

// Prepares the row's folder, builds fresh services on it and makes one refused call. Then it
// checks that the log, the switch, the shell and a command name all agree that nothing changed.
void TestLanguageFallback::refused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, language);
    QFETCH(QString, line);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The slash has to be tested first: "plyvo_zh_TW.qm/" is not empty either and would otherwise
    // go to writeFile(), which cannot open a folder path.
    if (file.endsWith(QLatin1Char('/')))
        QVERIFY(QDir(dir.path()).mkpath(file));
    else if (!file.isEmpty())
        QVERIFY(writeFile(dir.filePath(file), content));
    // Set before the services are built, so the folder is in place however early they read the
    // variable.
    qputenv("PLYVO_TRANSLATIONS_DIR", dir.path().toLocal8Bit());

    HostServices services({QString(), QString(), false});
    auto *languages = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
    QVERIFY(languages);
    QCOMPARE(languages->language(), 0);
    QSignalSpy changed(languages, &LanguageSwitch::languageChanged);
    // Drops whatever was logged while the services were being built, so the count below belongs to
    // setLanguage() alone.
    warnings.clear();
    QVERIFY(!languages->setLanguage(language));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(line), qPrintable(warnings.first()));
    // One text must arrive unchanged in three places: the log, the switch's errorString() and the
    // shell's last notice.
    QCOMPARE(languages->errorString(), warnings.first());
    QCOMPARE(services.shell()->lastNotice(), warnings.first());
    // A refused switch must not announce a change, or listeners would refresh for a language that
    // was never set.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(languages->language(), 0);
    // Looks past the switch's own number: the command text and the shell's language must not have
    // moved either.
    QCOMPARE(services.commands()->command(QStringLiteral("file.new"))->name(), QString("New Project"));
    QCOMPARE(services.shell()->language(), 0);
}

// A good Simplified catalogue beside a broken Traditional one: the switch to
// Traditional is refused and the interface stays Simplified.
void TestLanguageFallback::brokenCatalogueKeepsTheLanguageInUse()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The build folder is a string macro, joined to the file name at compile time. The real
    // catalogue is copied so that it can sit beside a broken one.
    QVERIFY(QFile::copy(QStringLiteral(PLYVO_TRANSLATIONS_BUILD_DIR "/plyvo_zh_CN.qm"),
                        dir.filePath(QStringLiteral("plyvo_zh_CN.qm"))));
    // 64 bytes of 0xff lack the header of a .qm file, so the file exists but cannot be loaded.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plyvo_zh_TW.qm")), QByteArray(64, '\xff')));
    qputenv("PLYVO_TRANSLATIONS_DIR", dir.path().toLocal8Bit());

    HostServices services({QString(), QString(), false});
    auto *languages = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
    // The same Command is read after each switch, so an existing object has to show its new name
    // without being fetched again.
    Command *file = services.commands()->command(QStringLiteral("file.new"));
    // Starting the refusal from language 1 separates "keeps the language in use" from "falls back
    // to English", which would look the same when starting from 0.
    QVERIFY(languages->setLanguage(1));
    QCOMPARE(file->name(), QString::fromUtf8("新建项目"));
    QCOMPARE(services.shell()->language(), 1); // the Chinese pictures
    warnings.clear();
    QVERIFY(!languages->setLanguage(2));
    QCOMPARE(warnings.size(), 1);
    // The message names the language that was kept, so its ending differs from the English one
    // expected in refused().
    QVERIFY2(warnings.first().endsWith(QLatin1String("the interface stays Simplified Chinese")),
             qPrintable(warnings.first()));
    QCOMPARE(languages->language(), 1);
    QCOMPARE(file->name(), QString::fromUtf8("新建项目"));
    // A refused switch must not block later ones. English works here although the folder holds
    // only the two Chinese files.
    QVERIFY(languages->setLanguage(0));
    QCOMPARE(file->name(), QString("New Project"));
    QCOMPARE(services.shell()->language(), 0);
}

void TestLanguageFallback::languageActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line");
    QTest::newRow("index out of range") << "shell:language:9"
                                        << "Unknown language 9";
    // With no number to report, the message quotes the action's text after "shell:" instead of an
    // index.
    QTest::newRow("not a number") << "shell:language:chinese"
                                  << "Unknown language: language:chinese";
}

// The Tools > Language entries go through the command actions.
void TestLanguageFallback::languageActions()
{
    QFETCH(QString, action);
    QFETCH(QString, line);
    HostServices services({QString(), QString(), false});
    auto *languages = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
    // The outcome of runAction() is read from the log, the language and a command name, so the
    // list has to be empty just before it.
    warnings.clear();
    services.shell()->runAction(action, QStringLiteral("test"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(line), qPrintable(warnings.first()));
    QCOMPARE(languages->language(), 0);
    QCOMPARE(services.commands()->command(QStringLiteral("file.new"))->name(), QString("New Project"));
}

// The host's own notices are looked up in the catalogue the switch installs:
// Chinese after the switch, English again after switching back.
void TestLanguageFallback::noticesFollowTheLanguage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"plyvo_zh_CN.qm", "plyvo_zh_TW.qm"}) {
        QVERIFY(QFile::copy(QStringLiteral(PLYVO_TRANSLATIONS_BUILD_DIR "/") + QLatin1String(name),
                            dir.filePath(QLatin1String(name))));
    }
    qputenv("PLYVO_TRANSLATIONS_DIR", dir.path().toLocal8Bit());
    HostServices services({QString(), QString(), false});
    auto *languages = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"));
    HostShell *shell = services.shell();
    const QString action = QStringLiteral("shell:noSuchAction");
    // Each step gives a language index and the notice expected in it. English comes last, so the
    // run also proves the way back from a loaded catalogue.
    const struct
    {
        int language;
        const char *notice;
    } steps[] = {
        {1, "未知的命令操作“shell:noSuchAction”"},
        {2, "未知的指令操作「shell:noSuchAction」"},
        {0, "Unknown command action \"shell:noSuchAction\""},
    };
    // The left tool bar's names follow the switch too.
    auto *tools = qobject_cast<QAbstractItemModel *>(services.contextObject(QStringLiteral("hostTools")));
    QVERIFY(tools);
    // roleNames() maps numbers to names, so key() searches it backwards for the role number.
    const int nameRole = tools->roleNames().key("name");
    // In the same order as steps; i moves on once per step to keep the two in line.
    const char *moveNames[] = {"移动", "移動", "Move"};
    int i = 0;
    for (const auto &step : steps) {
        QVERIFY(languages->setLanguage(step.language));
        // The action is unknown in every step, so each run produces the notice again, and it must
        // do so after the switch to come out in the new language.
        shell->runAction(action, QStringLiteral("test"));
        QCOMPARE(shell->lastNotice(), QString::fromUtf8(step.notice));
        QCOMPARE(tools->data(tools->index(0, 0), nameRole).toString(), QString::fromUtf8(moveNames[i++]));
    }
}

// The Q_OBJECT class is declared in a .cpp file, which is why the matching .moc is included after
// it.
QTEST_MAIN(TestLanguageFallback)
#include "tst_languagefallback.moc"
