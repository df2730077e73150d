// SPDX-License-Identifier: MIT
//
// Child process for the log plug-in tests: the message handler is
// process-wide, so every case runs in a process of its own. Arguments:
//   --app NAME           application name (chooses the log file); first
//   --drop-root          when running as root, continue as user "nobody"
//   init                 load the plug-in, cast it, call initialize()
//   emit TYPE TEXT       one message; TYPE debug|info|warning|critical|fatal,
//                        or a number for a type value Qt does not define
//   bare TEXT            info message whose context names no function
//   main TEXT            info message from a function called main
//   many N TEXT          N info messages "TEXT <i>"
//   threads T N          T threads, N messages each: "thread <t> message <i> ..."
//   unloadable           let unload() really unload the library (QPluginLoader
//                        keeps plug-ins loaded by default); before init
//   unload               unload the plug-in library
//   at-exit TEXT         warning TEXT from an exit handler, after the
//                        library's static objects are gone
//   print TEXT           TEXT on standard output (not through Qt's logging)
//   kill                 end the process with SIGKILL

#include <lumeno/LumenoInterface.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void emitMessage(const QByteArray &type, const QString &text)
{
    if (type == "debug")
        qDebug("%s", qUtf8Printable(text));
    else if (type == "info")
        qInfo("%s", qUtf8Printable(text));
    else if (type == "warning")
        qWarning("%s", qUtf8Printable(text));
    else if (type == "critical")
        qCritical("%s", qUtf8Printable(text));
    else if (type == "fatal")
        qFatal("%s", qUtf8Printable(text));
    else {
        // Qt delivers no message of a type it does not know: hand it to the
        // installed handler directly.
        const QtMessageHandler handler = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(handler);
        if (handler)
            handler(QtMsgType(type.toInt()), QMessageLogContext(__FILE__, __LINE__, Q_FUNC_INFO, "default"), text);
    }
}

QByteArray exitText;

void warnAtExit()
{
    qWarning("%s", exitText.constData());
}

void writeStdout(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // qFatal aborts: no core files from the tests.
    struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto take = [&args]() { return args.isEmpty() ? QString() : args.takeFirst(); };

    QPluginLoader loader(QStringLiteral(LOGWARDEN_PLUGIN_PATH));
    while (!args.isEmpty()) {
        const QString command = take();
        if (command == QLatin1String("--app")) {
            QCoreApplication::setApplicationName(take());
        } else if (command == QLatin1String("--drop-root")) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                return 3;
        } else if (command == QLatin1String("init")) {
            auto *plugin = qobject_cast<LumenoInterface *>(loader.instance());
            if (!plugin) {
                std::fprintf(stderr, "cannot load plug-in: %s\n", qPrintable(loader.errorString()));
                return 2;
            }
            plugin->initialize();
        } else if (command == QLatin1String("emit")) {
            const QByteArray type = take().toLatin1();
            emitMessage(type, take());
        } else if (command == QLatin1String("bare")) {
            qt_message_output(QtInfoMsg, QMessageLogContext(), take());
        } else if (command == QLatin1String("main")) {
            qt_message_output(QtInfoMsg, QMessageLogContext(nullptr, 0, "main", "default"), take());
        } else if (command == QLatin1String("many")) {
            const int count = take().toInt();
            const QString text = take();
            for (int i = 0; i < count; ++i)
                qInfo("%s %d", qUtf8Printable(text), i);
        } else if (command == QLatin1String("threads")) {
            const int threadCount = take().toInt();
            const int count = take().toInt();
            std::vector<std::unique_ptr<QThread>> threads;
            for (int t = 0; t < threadCount; ++t) {
                threads.emplace_back(QThread::create([t, count] {
                    for (int i = 0; i < count; ++i)
                        qWarning("thread %d message %d %s", t, i, "padding to make the line longer than a few words");
                }));
            }
            for (auto &thread : threads)
                thread->start();
            for (auto &thread : threads)
                thread->wait();
        } else if (command == QLatin1String("unloadable")) {
            loader.setLoadHints(QLibrary::LoadHints());
        } else if (command == QLatin1String("at-exit")) {
            exitText = take().toUtf8();
            std::atexit(&warnAtExit);
        } else if (command == QLatin1String("unload")) {
            if (!loader.unload())
                return 4;
        } else if (command == QLatin1String("print")) {
            writeStdout(take().toUtf8());
        } else if (command == QLatin1String("kill")) {
            kill(getpid(), SIGKILL);
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
            return 1;
        }
    }
    return 0;
}
