// SPDX-License-Identifier: MIT
// The simulated host: a slicer shell that runs the whole PlyvoUI interface.
#include "gallery.h"
#include "hostcommandline.h"
#include "hostservices.h"
#include "hostshell.h"
#include "languageswitch.h"
#include "logplugin.h"
#include "printerfleet.h"
#include "scenemodel.h"
#include "slicerservice.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {
QElapsedTimer g_sinceStart;

// Lines for the person at the console; the log plug-in takes over Qt's
// messages, so these go straight to the stream.
void say(FILE *stream, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stream);
    std::fflush(stream);
}

// Keeps Constants.currentTheme equal to the host's theme.
std::unique_ptr<QObject> createThemeFollower(QQmlEngine *engine)
{
    if (!QFile::exists(QStringLiteral(":/PlyvoUI/qml/Constants.qml")))
        return nullptr;
    QQmlComponent c(engine);
    c.setData(QByteArrayLiteral("import QtQml 2.15\nimport PlyvoUI 1.0\n"
                                "QtObject {\n"
                                "    property int theme: hostShell.theme\n"
                                "    onThemeChanged: Constants.currentTheme = theme\n"
                                "    Component.onCompleted: Constants.currentTheme = theme\n"
                                "}\n"),
              QUrl(QStringLiteral("qrc:/host/qml/ThemeFollower.qml")));
    std::unique_ptr<QObject> obj(c.create());
    if (!obj)
        qWarning("theme follower not created: %s", qPrintable(c.errorString()));
    return obj;
}

// Keeps Constants.languageType equal to the host's interface language.
std::unique_ptr<QObject> createLanguageFollower(QQmlEngine *engine)
{
    if (!QFile::exists(QStringLiteral(":/PlyvoUI/qml/Constants.qml")))
        return nullptr;
    QQmlComponent c(engine);
    c.setData(QByteArrayLiteral("import QtQml 2.15\nimport PlyvoUI 1.0\n"
                                "QtObject {\n"
                                "    property int language: hostLanguage.language\n"
                                "    onLanguageChanged: Constants.languageType = language\n"
                                "    Component.onCompleted: Constants.languageType = language\n"
                                "}\n"),
              QUrl(QStringLiteral("qrc:/host/qml/LanguageFollower.qml")));
    std::unique_ptr<QObject> obj(c.create());
    if (!obj)
        qWarning("language follower not created: %s", qPrintable(c.errorString()));
    return obj;
}

// The splash window of the bundle, shown at once and painted before the
// main window is built.
std::unique_ptr<QObject> createSplash(QQmlEngine *engine)
{
    if (!QFile::exists(QStringLiteral(":/PlyvoUI/secondqml/Splash.qml")))
        return nullptr;
    QQmlComponent c(engine, QUrl(QStringLiteral("qrc:/PlyvoUI/secondqml/Splash.qml")));
    std::unique_ptr<QObject> obj(c.create());
    if (!obj) {
        qWarning("splash not created: %s", qPrintable(c.errorString()));
        return nullptr;
    }
    if (auto *window = qobject_cast<QQuickWindow *>(obj.get())) {
        // Shown and painted now: the main window takes a while to build.
        window->show();
        QElapsedTimer painted;
        painted.start();
        bool swapped = false;
        auto c2 = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        while (!swapped && painted.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QObject::disconnect(c2);
    }
    return obj;
}

// The host's answers to the add-printer dialogs: the catalogue, and the size
// of the model the user picks.
void connectAddPrinterDialogs(QQuickWindow *window, HostShell *shell)
{
    const QList<QObject *> dialogs = window->findChildren<QObject *>(QStringLiteral("AddPrinterDlg"));
    const QString catalogue = shell->printerCatalogueJson();
    for (QObject *dlg : dialogs) {
        QMetaObject::invokeMethod(dlg, "updateListMode", Q_ARG(QVariant, catalogue));
        QObject::connect(dlg, SIGNAL(selectMachineChange(QVariant)), shell, SLOT(applyPrinterInfo(QVariant)));
    }
}

// The start-up benchmark's second half: frames are drawn one after the
// other from the first one on (as during an animation), so that each frame
// interval shows how long the GUI thread was held; it ends once every owned
// dialog exists, then switches the theme with all of them created.
void measureDialogs(QQuickWindow *window, HostShell *shell)
{
    struct State
    {
        QElapsedTimer frame;
        qint64 firstFrame = -1, lastDialog = -1, longest = 0;
        QVector<qint64> calm; // frame times after the last dialog
        qint64 switchStart = -1;
        bool done = false;
    };
    auto st = std::make_shared<State>();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, shell, st] {
        if (st->done)
            return;
        const qint64 now = g_sinceStart.nsecsElapsed();
        if (st->firstFrame < 0) {
            st->firstFrame = now;
            say(stdout, QStringLiteral("first frame after %1 ms").arg(now / 1e6, 0, 'f', 1));
        } else if (st->switchStart >= 0) {
            const double switched = (now - st->switchStart) / 1e6;
            QVector<qint64> calm = st->calm;
            std::sort(calm.begin(), calm.end());
            const double median = calm.isEmpty() ? 0 : calm.at(calm.size() / 2) / 1e6;
            say(stdout, QStringLiteral("unswitched frame %1 ms").arg(median, 0, 'f', 1));
            // The frames after the dialogs (the view cube's 3D scene is made then).
            say(stdout,
                QStringLiteral("longest frame after %1 ms").arg(calm.isEmpty() ? 0 : calm.last() / 1e6, 0, 'f', 1));
            say(stdout, QStringLiteral("theme switch and next frame %1 ms").arg(switched, 0, 'f', 1));
            st->done = true;
            QCoreApplication::exit(0);
            return;
        } else if (st->lastDialog < 0) {
            st->longest = qMax(st->longest, st->frame.nsecsElapsed());
            // BENCH_TRACE=1 lists the frames past 30 ms (to line them up with a QML profile).
            if (qEnvironmentVariableIsSet("BENCH_TRACE") && st->frame.nsecsElapsed() > 30000000)
                say(stderr,
                    QStringLiteral("frame of %1 ms ending %2 ms after the start")
                        .arg(st->frame.nsecsElapsed() / 1e6, 0, 'f', 1)
                        .arg(now / 1e6, 0, 'f', 1));
        } else {
            st->calm.append(st->frame.nsecsElapsed());
        }
        st->frame.start();
        if (st->lastDialog < 0) {
            QVariant created;
            QMetaObject::invokeMethod(window, "dialogsCreated", Q_RETURN_ARG(QVariant, created));
            if (created.toBool()) {
                st->lastDialog = now;
                say(stdout, QStringLiteral("last dialog after %1 ms").arg(now / 1e6, 0, 'f', 1));
                say(stdout, QStringLiteral("longest frame meanwhile %1 ms").arg(st->longest / 1e6, 0, 'f', 1));
            }
        } else if (st->calm.size() >= 20) {
            // The switch itself and the frame that shows it.
            st->switchStart = g_sinceStart.nsecsElapsed();
            shell->setTheme(shell->theme() == 0 ? 1 : 0);
        }
        window->update();
    });
    // A dialog still missing after 60 s fails the run.
    QTimer::singleShot(60000, window, [st] {
        if (!st->done) {
            say(stderr, QStringLiteral("the dialogs were not all created within 60 s"));
            QCoreApplication::exit(1);
        }
    });
}
} // namespace

int main(int argc, char *argv[])
{
    g_sinceStart.start();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setApplicationName(QStringLiteral("PlyvoSlicer"));
    QCoreApplication::setOrganizationName(QStringLiteral("Plyvo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Plyvo Print, simulated host of the PlyvoUI interface"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption screenshotOpt(
        QStringLiteral("screenshot"), QStringLiteral("Render the main window after start-up into FILE (PNG) and quit."),
        QStringLiteral("FILE"));
    const QCommandLineOption galleryOpt(QStringLiteral("gallery"),
                                        QStringLiteral("Render every component in both themes into DIR and quit."),
                                        QStringLiteral("DIR"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("Window size for --screenshot (WxH)."),
                                     QStringLiteral("WxH"), QStringLiteral("1600x900"));
    const QCommandLineOption themeOpt(QStringLiteral("theme"), QStringLiteral("0 dark, 1 light."), QStringLiteral("N"),
                                      QStringLiteral("0"));
    const QCommandLineOption settingsOpt(QStringLiteral("settings"), QStringLiteral("Setting data file to use."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption modeOpt(QStringLiteral("mode"), QStringLiteral("Work mode: fdm, laser, plotter, preview."),
                                     QStringLiteral("MODE"), QStringLiteral("fdm"));
    const QCommandLineOption firstFrameOpt(QStringLiteral("exit-after-first-frame"),
                                           QStringLiteral("Print the time to the first frame and quit (benchmark)."));
    const QCommandLineOption dialogsOpt(
        QStringLiteral("exit-after-dialogs"),
        QStringLiteral("Print the times to the first frame and until every owned dialog exists, the longest frame "
                       "meanwhile and a theme switch with all dialogs, then quit (benchmark)."));
    const QCommandLineOption printersOpt(QStringLiteral("printers"),
                                         QStringLiteral("Printers at start: N added printers (0: none, add one first) "
                                                        "and at least 3 cloud printers of the account."),
                                         QStringLiteral("N"));
    const QCommandLineOption runOpt(QStringLiteral("run"),
                                    QStringLiteral("Command actions to run once the window is shown, comma-separated "
                                                   "(e.g. scene:addCube,slice)."),
                                    QStringLiteral("ACTIONS"));
    const QCommandLineOption delayOpt(QStringLiteral("screenshot-delay"),
                                      QStringLiteral("Milliseconds between the first frame and --screenshot."),
                                      QStringLiteral("MS"), QStringLiteral("700"));
    parser.addOptions({screenshotOpt, galleryOpt, sizeOpt, themeOpt, settingsOpt, modeOpt, firstFrameOpt});
    parser.addOptions({runOpt, delayOpt, printersOpt, dialogsOpt});
    const QCommandLineOption languageOpt(
        QStringLiteral("language"),
        QStringLiteral("Interface language (%1), as if chosen in Tools > Language; the gallery is rendered in it.")
            .arg(HostCommandLine::languageNames()),
        QStringLiteral("LANG"));
    parser.addOption(languageOpt);
    // --help, --version and a bad command line are answered without a display.
    const int early = HostCommandLine::handleEarly(parser, argc, argv);
    if (early >= 0)
        return early;
    QGuiApplication app(argc, argv);
    parser.process(app);
    if (parser.isSet(printersOpt))
        qputenv("PLYVO_PRINTERS", parser.value(printersOpt).toLatin1());

    // Start-up: the log plug-in first, so every later line reaches the log file.
    QString logMessage;
    if (!LogPlugin::load(&logMessage))
        qWarning("%s", qPrintable(logMessage)); // the console: no log handler is installed

    QQuickStyle::setStyle(QStringLiteral("Default"));
    HostServices::loadModulePlugin();
    QQmlEngine engine;
    QObject::connect(&engine, &QQmlEngine::quit, &app, &QCoreApplication::quit);
    HostServices::addModuleImportPath(&engine);

    // Gallery pictures neither read nor change the user's preferences.
    if (parser.isSet(galleryOpt))
        qputenv("PLYVO_CONFIG_DIR", "none");
    HostServices::Options options;
    options.settingsFile = parser.value(settingsOpt);
    options.camera = !parser.isSet(galleryOpt);
    HostServices services(options);
    // The stored theme, unless the command line names one.
    if (parser.isSet(themeOpt))
        services.shell()->setTheme(parser.value(themeOpt).toInt());
    services.shell()->setMode(parser.value(modeOpt));
    services.install(&engine);
    for (const QString &p : services.startupProblems())
        say(stderr, p);
    auto themeFollower = createThemeFollower(&engine);
    auto languageFollower = createLanguageFollower(&engine);
    // A language the command line names; without its catalogue the
    // interface stays English (the switch logs why, in one line).
    if (auto *language = services.contextObject<LanguageSwitch>(QStringLiteral("hostLanguage"))) {
        language->addEngine(&engine);
        if (parser.isSet(languageOpt))
            language->setLanguage(HostCommandLine::languageIndex(parser.value(languageOpt)));
    }

    if (parser.isSet(galleryOpt)) {
        QStringList failures;
        const int written = Gallery::run(&engine, parser.value(galleryOpt), &failures);
        say(stdout,
            QStringLiteral("gallery: %1 pictures in %2, %3 failed")
                .arg(written)
                .arg(parser.value(galleryOpt))
                .arg(failures.size()));
        for (const QString &f : qAsConst(failures))
            say(stderr, QStringLiteral("  ") + f);
        return failures.isEmpty() ? 0 : 1;
    }

    // A screenshot shows the window as given: no first-start chain, not maximised.
    engine.rootContext()->setContextProperty(QStringLiteral("hostScreenshot"), parser.isSet(screenshotOpt));
    // A benchmark measures a usual start: no first-start chain, no update question.
    engine.rootContext()->setContextProperty(QStringLiteral("hostBenchmark"),
                                             parser.isSet(firstFrameOpt) || parser.isSet(dialogsOpt));
    // The splash is painted before the main window is built, and goes at
    // the window's first frame or when the start fails.
    std::unique_ptr<QObject> splash = createSplash(&engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/host/qml/main.qml")));
    // The window is created first and given to the context as standaloneWindow
    // before any binding of the main QML runs.
    std::unique_ptr<QObject> root(component.beginCreate(engine.rootContext()));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        splash.reset();
        const QString message = QStringLiteral("main window not created: %1").arg(component.errorString());
        qCritical("%s", qPrintable(message));
        say(stderr, message);
        return 1;
    }
    services.setMainWindow(window);
    component.completeCreate();
    connectAddPrinterDialogs(window, services.shell());

    if (parser.isSet(firstFrameOpt)) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
            say(stdout, QStringLiteral("first frame after %1 ms").arg(g_sinceStart.elapsed()));
            QCoreApplication::exit(0);
        });
    }

    if (parser.isSet(dialogsOpt))
        measureDialogs(window, services.shell());

    if (parser.isSet(screenshotOpt)) {
        const QStringList wh = parser.value(sizeOpt).split(QLatin1Char('x'));
        const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
        window->resize(size.isValid() && !size.isEmpty() ? size : QSize(1600, 900));
        window->show();
        const QString file = parser.value(screenshotOpt);
        const int delay = qBound(0, parser.value(delayOpt).toInt(), 60000);
        // After the first frame, give loaders and pictures a moment, then grab.
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, [window, file, delay] {
            static bool once = false;
            if (once)
                return;
            once = true;
            QTimer::singleShot(delay, window, [window, file] {
                // Then wait (at most 15 s) until the window shows what it should.
                auto grab = [window, file] {
                    const QImage image = window->grabWindow();
                    const bool ok = !image.isNull() && image.save(file);
                    say(ok ? stdout : stderr,
                        ok ? QStringLiteral("screenshot written to %1").arg(file)
                           : QStringLiteral("screenshot could not be written to %1").arg(file));
                    QCoreApplication::exit(ok ? 0 : 1);
                };
                auto *poll = new QTimer(window);
                poll->setInterval(100);
                auto waited = std::make_shared<QElapsedTimer>();
                waited->start();
                QObject::connect(poll, &QTimer::timeout, window, [window, poll, waited, grab] {
                    const QVariant ready = window->property("screenshotReady");
                    if (ready.isValid() && !ready.toBool() && waited->elapsed() < 15000)
                        return;
                    poll->stop();
                    grab();
                });
                poll->start();
            });
        });
    } else {
        window->showMaximized();
    }
    if (parser.isSet(runOpt)) {
        const QStringList actions = parser.value(runOpt).split(QLatin1Char(','), Qt::SkipEmptyParts);
        QTimer::singleShot(0, services.shell(), [shell = services.shell(), actions] {
            for (const QString &a : actions)
                shell->runAction(a.trimmed(), QStringLiteral("command line"));
        });
    }
    if (splash) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, splash.get(),
            [&splash] {
                // Deleted from the event loop, not inside the frame signal.
                if (splash)
                    splash.release()->deleteLater();
            },
            Qt::QueuedConnection);
    }
    const int rc = app.exec();
    splash.reset();
    root.reset();
    return rc;
}
