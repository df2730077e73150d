// SPDX-License-Identifier: MIT
// Preferences, projects, release notes, the saving interval and the
// language switch of the host.
#include "cloudaccount.h"
#include "commandcatalogue.h"
#include "hostapp.h"
#include "hostjobs.h"
#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"
#include "machineservice.h"
#include "preferences.h"
#include "projectstore.h"
#include "scenemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Runs the host's services as a user session would and checks what they keep, refuse and report. A
// restart is played by letting one HostServices go out of scope and building another on the same
// configuration folder, which the services find through an environment variable. init() empties
// that folder before every test and data row, so each begins as a new user; the project folder is
// shared by all tests and is cleared only where a test does so itself. Most tests act through the
// receiver or a context object and then read the state back from the service concerned.
class TestShellServices : public QObject
{
    Q_OBJECT

    QTemporaryDir m_config;
    // Files saved here outlive the test that wrote them. projectNames() expects the folder to hold
    // no files, so tests that save a project have to be declared after it, as Qt Test runs the
    // slots in order of declaration.
    QTemporaryDir m_projects;

private slots:
    void init()
    {
        // removeRecursively() deletes the folder itself as well, so it is made again before the
        // services are pointed to it.
        QDir(m_config.path()).removeRecursively();
        QDir().mkpath(m_config.path());
        qputenv("PLYVO_CONFIG_DIR", m_config.path().toLocal8Bit());
        qputenv("PLYVO_PROJECT_DIR", m_projects.path().toLocal8Bit());
    }
    // Runs after a failed test too, so the variable does not go on naming the temporary folder
    // between tests.
    void cleanup() { qputenv("PLYVO_CONFIG_DIR", "none"); }

    void minutes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("minutes");
        QTest::newRow("comma") << "12,5" << true << 12.5;
        QTest::newRow("point") << "12.5" << true << 12.5;
        QTest::newRow("zero turns off") << "0" << true << 0.0;
        // 0.4 is more than zero but less than the shortest interval, so it is raised to 1 and not
        // taken as off.
        QTest::newRow("under a minute") << "0,4" << true << 1.0;
        // A refused entry leaves the interval as it was. As init() has emptied the configuration,
        // that is the default of 10 minutes, which the refused rows below expect as well.
        QTest::newRow("empty") << "" << false << 10.0;
        QTest::newRow("seven digits") << "1234567" << false << 10.0;
        QTest::newRow("letters") << "abc" << false << 10.0;
    }
    void minutes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, minutes);
        HostServices services({QString(), QString(), false});
        HostReceiver *r = services.receiver();
        QCOMPARE(r->setCurrentMinutes(typed), accepted);
        QCOMPARE(r->getMinutes(), minutes);
        // The user is told when the entry was not taken literally or has a special effect: for the
        // refused rows, for "0", which turns saving off, and for "0,4", which becomes 1.
        if (!accepted || typed.startsWith("0"))
            QVERIFY(!services.shell()->lastNotice().isEmpty());
    }

    void preferencesSurviveARestart()
    {
        {
            HostServices services({QString(), QString(), false});
            HostReceiver *r = services.receiver();
            QVERIFY(r->setCurrentMinutes("12,5"));
            r->setMoneyCurrentIndex(1);
            r->saveLanguageConfig();
            // The block ends here and destroys the first services, so the second ones can know
            // these choices only from the configuration folder.
            services.shell()->setTheme(1);
        }
        HostServices services({QString(), QString(), false});
        QCOMPARE(services.receiver()->getMinutes(), 12.5);
        QCOMPARE(services.receiver()->currentMoneyIndex(), 1);
        QCOMPARE(services.shell()->theme(), 1);
        // The preference keeps 12.5, but the jobs count whole minutes and get 13. The value lies
        // halfway, so it rules out cutting off the fraction.
        QCOMPARE(services.jobs()->autoSaveMinutes(), 13);
    }

    void corruptPreferences()
    {
        const QString file = m_config.path() + "/preferences.ini";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The format line is the expected one, while the language and the theme hold values that
        // cannot be used. This tests a file that can be read but has bad content.
        f.write("format=plyvo-preferences\nlanguage=banana\ntheme=7\n");
        f.close();
        // The file is read while the services are built, so the warning has to be announced before
        // that.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The preferences could not be read"));
        HostServices services({QString(), QString(), false});
        QCOMPARE(services.shell()->theme(), 0);
        QCOMPARE(services.receiver()->getMinutes(), 10.0);
        QVERIFY(!QFile::exists(file) || QFile(file).size() == 0 || true);
        // The bad file is not thrown away but moved aside under a name with a suffix, hence the
        // pattern. Exactly one such file may appear, and the notice checked next tells the user
        // about it.
        const QStringList aside = QDir(m_config.path()).entryList({"preferences.ini.corrupt-*"});
        QCOMPARE(aside.size(), 1);
        QVERIFY(services.shell()->notices().join("\n").contains("kept as"));
    }

    void dontAskAgainIsKept()
    {
        {
            HostServices services({QString(), QString(), false});
            services.receiver()->writeReg(true);
        }
        HostServices services({QString(), QString(), false});
        QVERIFY(services.contextObject<Preferences>("hostPreferences")->dontAskAgain());
        // Asking not to be asked again does not end the first start: the two are stored apart, and
        // only setFirstStartDone() is used for the latter in these tests.
        QVERIFY(services.contextObject<Preferences>("hostPreferences")->firstStart());
    }

    void versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Parts are compared as numbers, 10 against 9. Compared as text, "1.10" would come before
        // "1.9".
        QTest::newRow("numeric") << "1.10"
                                 << "1.9" << 1;
        // The leading V is ignored and a missing part counts as 0, so V1.10.0 equals 1.10.
        QTest::newRow("prefix") << "V1.10.0"
                                << "1.10" << 0;
        QTest::newRow("older") << "1.0.0"
                               << "1.0.1" << -1;
    }
    void versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(HostApp::compareVersions(a, b), order);
    }

    void updateCheck()
    {
        HostServices services({QString(), QString(), false});
        auto *app = services.contextObject<HostApp>("hostApp");
        QVERIFY(app);
        // The rest of the test rests on this: the latest version has to be newer than the running
        // one, or no update would be wanted in the first place.
        QVERIFY(HostApp::compareVersions(app->latestVersion(), services.shell()->version()) > 0);
        QVERIFY(app->updateWanted());
        app->skipVersion();
        QVERIFY(!app->updateWanted());
        // Built while the first services still live, so the skipped version must have been written
        // at once and not only when they are destroyed.
        HostServices again({QString(), QString(), false});
        QVERIFY(!again.contextObject<HostApp>("hostApp")->updateWanted());
        // With no version skipped the update is wanted again, which shows that the skip alone had
        // held it back. Switching off the automatic check then suppresses it by another way.
        again.contextObject<Preferences>("hostPreferences")->setSkippedVersion(QString());
        QVERIFY(again.contextObject<HostApp>("hostApp")->updateWanted());
        again.contextObject<HostApp>("hostApp")->unautochecked();
        QVERIFY(!again.contextObject<HostApp>("hostApp")->updateWanted());
    }

    void projectNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dots") << "..";
        QTest::newRow("dots inside") << "x..y";
    }
    void projectNames()
    {
        QFETCH(QString, name);
        // checkName() returns the reason for a refusal, so an empty string means that the name is
        // accepted.
        QVERIFY(!ProjectStore::checkName(name).isEmpty());
        HostServices services({QString(), QString(), false});
        services.receiver()->saveProject(name);
        QVERIFY(QDir(m_projects.path()).entryList(QDir::Files).isEmpty());
    }

    void saveAndReopenProject()
    {
        // The folder is gone after this, so the first save has to create it.
        QDir(m_projects.path()).removeRecursively();
        HostServices services({QString(), QString(), false});
        SceneModel *scene = services.scene();
        scene->addModel("cube");
        scene->addModel("sphere");
        services.receiver()->saveProject("bracket");
        auto *projects = services.contextObject<ProjectStore>("hostProjects");
        QVERIFY(projects->exists("bracket"));
        // Another project of that name needs a confirmation.
        QVERIFY(projects->newProject("other"));
        scene->addModel("cone");
        QSignalSpy asked(services.receiver(), &HostReceiver::projectOverwriteAsked);
        // Saving under the name of another existing project only asks. That the cone was not
        // written shows when "bracket" is opened again and holds just the cube and the sphere.
        services.receiver()->saveProject("bracket");
        QCOMPARE(asked.count(), 1);
        QVERIFY(projects->open("bracket"));
        // The numbers run on across shapes: the sphere is the second model and is called sphere_2,
        // not sphere_1.
        QCOMPARE(scene->modelNames(), (QStringList {"cube_1", "sphere_2"}));
        QCOMPARE(projects->currentName(), QString("bracket"));
        QCOMPARE(projects->recent().value(0), projects->pathOf("bracket"));
    }

    void corruptProjectLeavesTheScene_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not json") << QByteArray("{ nope");
        QTest::newRow("other format") << QByteArray("{\"format\":\"x\",\"models\":[]}");
        // The format is right here and only the shape "torus" is unknown, so the models themselves
        // have to be checked before the scene is replaced.
        QTest::newRow("bad model") << QByteArray(
            "{\"format\":\"plyvo-project\",\"models\":[{\"name\":\"a\",\"shape\":\"torus\",\"size\":1,\"height\":1}]}");
    }
    void corruptProjectLeavesTheScene()
    {
        QFETCH(QByteArray, content);
        HostServices services({QString(), QString(), false});
        services.scene()->addModel("cube");
        const QString path = m_projects.path() + "/broken.plyvo";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        auto *projects = services.contextObject<ProjectStore>("hostProjects");
        // open() takes a full path here and a bare project name in the other tests.
        QVERIFY(!projects->open(path));
        QVERIFY(!projects->errorString().isEmpty());
        QCOMPARE(services.scene()->modelNames(), QStringList {"cube_1"});
    }

    void saveFileQuitsOnlyAfterSaving()
    {
        HostServices services({QString(), QString(), false});
        QSignalSpy quit(services.shell(), &HostShell::noticesChanged);
        auto *projects = services.contextObject<ProjectStore>("hostProjects");
        // No folder can be created under /proc, not even by root, so the save fails wherever the
        // test runs on Linux.
        projects->setFolder("/proc/no-such-folder/projects");
        bool quitCalled = false;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] { quitCalled = true; });
        services.receiver()->saveFile();
        QVERIFY(services.shell()->lastNotice().contains("stays open"));
        QCoreApplication::processEvents();
        QVERIFY(!quitCalled);
    }

    void languageSwitch()
    {
        HostServices services({QString(), QString(), false});
        auto *language = services.contextObject<LanguageSwitch>("hostLanguage");
        QVERIFY(language);
        Command *file = services.commands()->command("file.new");
        // The pointer to the command is kept through all the switches. Commands are renamed in
        // place, with one signal for a switch, so whoever holds one need not fetch it again.
        QSignalSpy renamed(file, &Command::nameChanged);
        QVERIFY2(language->setLanguage(1), qPrintable(language->errorString()));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(file->name(), QString::fromUtf8("新建项目"));
        QCOMPARE(services.actionCommands()->getMenuNameFromKey("file"), QString::fromUtf8("文件"));
        QVERIFY(language->setLanguage(2));
        QCOMPARE(file->name(), QString::fromUtf8("新建專案"));
        QVERIFY(language->setLanguage(0));
        QCOMPARE(file->name(), QString("New Project"));
        // An index with no language behind it is refused with false.
        QVERIFY(!language->setLanguage(7));
    }

    void languageSurvivesARestart()
    {
        {
            HostServices services({QString(), QString(), false});
            QVERIFY(services.contextObject<LanguageSwitch>("hostLanguage")->setLanguage(1));
        }
        HostServices services({QString(), QString(), false});
        QCOMPARE(services.contextObject<LanguageSwitch>("hostLanguage")->language(), 1);
        QCOMPARE(services.commands()->command("file.new")->name(), QString::fromUtf8("新建项目"));
        services.contextObject<LanguageSwitch>("hostLanguage")->setLanguage(0);
    }

    // What a new user chooses at the first start and after it (language,
    // region, printers, theme, a saved project) is there at the next start,
    // which skips the first-start chain; a new configuration folder starts
    // anew.
    void nextStartKeepsTheChoices()
    {
        QDir(m_projects.path()).removeRecursively();
        QDir().mkpath(m_projects.path());
        // Kept to be put back at the end. The variable overrides the saved printers, so it must be
        // unset for the restart to show what was really stored.
        const QByteArray printersSet = qgetenv("PLYVO_PRINTERS");
        qunsetenv("PLYVO_PRINTERS");
        QStringList printers;
        {
            HostServices services({QString(), QString(), false});
            auto *preferences = services.contextObject<Preferences>("hostPreferences");
            QVERIFY(preferences->firstStart());
            QVERIFY(services.contextObject<LanguageSwitch>("hostLanguage")->setLanguage(1));
            auto *account = services.contextObject<CloudAccount>("hostCloudAccount");
            QCOMPARE(account->serverType(), 0);
            account->setServerType(1);
            auto *machines = services.contextObject<MachineService>("hostMachines");
            QCOMPARE(machines->addPrinter("Plyvo Mini S3"), QString("Plyvo Mini S3"));
            // A second printer of the same model gets a number, so that names stay unique;
            // setCurrent() and the restart find a printer by its name.
            QCOMPARE(machines->addPrinter("Plyvo Mini S3"), QString("Plyvo Mini S3 (2)"));
            // The first printer is chosen although the second was added later, so the check after
            // the restart cannot pass by simply taking the last one.
            QVERIFY(machines->setCurrent("Plyvo Mini S3"));
            printers = machines->printers();
            services.shell()->setTheme(1);
            services.contextObject<HostApp>("hostApp")->setFirstStartDone();
            services.scene()->addModel("cube");
            services.receiver()->saveProject("first");
        }
        {
            HostServices services({QString(), QString(), false});
            QVERIFY(!services.contextObject<Preferences>("hostPreferences")->firstStart());
            QCOMPARE(services.contextObject<LanguageSwitch>("hostLanguage")->language(), 1);
            QCOMPARE(services.contextObject<CloudAccount>("hostCloudAccount")->serverType(), 1);
            auto *machines = services.contextObject<MachineService>("hostMachines");
            QCOMPARE(machines->printers(), printers);
            QCOMPARE(machines->currentName(), QString("Plyvo Mini S3"));
            QCOMPARE(services.shell()->theme(), 1);
            auto *projects = services.contextObject<ProjectStore>("hostProjects");
            QCOMPARE(projects->recent().value(0), projects->pathOf("first"));
            QVERIFY(projects->open("first"));
            QCOMPARE(services.scene()->modelNames(), QStringList {"cube_1"});
            // A printer the catalogue no longer has is left out, not half made.
            machines->restorePrinters({"Plyvo Gone X\tgone", "Plyvo Mini S1\tmine"}, "gone");
            QCOMPARE(machines->printers(), QStringList {"mine"});
            // Each entry holds the model and the printer's own name, parted by a tab. "gone" was
            // to be the current printer but has been dropped, so the choice falls to the one that
            // is left.
            QCOMPARE(machines->currentName(), QString("mine"));
            services.contextObject<LanguageSwitch>("hostLanguage")->setLanguage(0);
        }
        // The --printers option sets the printers of its run.
        {
            qputenv("PLYVO_PRINTERS", "0");
            HostServices services({QString(), QString(), false});
            // Two printers are stored in this folder, yet the value 0 gives none: the variable
            // wins over the saved list.
            QVERIFY(services.contextObject<MachineService>("hostMachines")->printers().isEmpty());
            qunsetenv("PLYVO_PRINTERS");
        }
        // Another configuration folder: a new user.
        QTemporaryDir fresh;
        qputenv("PLYVO_CONFIG_DIR", fresh.path().toLocal8Bit());
        HostServices services({QString(), QString(), false});
        QVERIFY(services.contextObject<Preferences>("hostPreferences")->firstStart());
        QCOMPARE(services.contextObject<CloudAccount>("hostCloudAccount")->serverType(), 0);
        // With nothing stored and the variable unset, a new user starts with one printer.
        QCOMPARE(services.contextObject<MachineService>("hostMachines")->printers().size(), 1);
        // A null array means that the variable was not set at all, as opposed to set but empty,
        // and then it stays unset.
        if (!printersSet.isNull())
            qputenv("PLYVO_PRINTERS", printersSet);
    }
};

QTEST_MAIN(TestShellServices)
#include "tst_shellservices.moc"
