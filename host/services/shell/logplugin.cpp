// SPDX-License-Identifier: MIT
#include "logplugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>

#include <lumeno/LumenoInterface.h>

namespace {
// Finds the log plug-in's library file, loads it and starts it. candidates() lists the files in
// order of preference and load() tries the first of them, with no fallback to the next if that one
// fails. The plug-in's name is kept here once its interface has been confirmed, so loadedName()
// stays empty after a failed first attempt.
QString s_loadedName;

// Tries the file names of the three platforms in turn and returns the first that exists in the
// folder as an absolute path, or an empty text.
QString libraryIn(const QString &dir)
{
    const QDir d(dir);
    for (const QString &name :
         {QStringLiteral("liblogwarden.so"), QStringLiteral("logwarden.dll"), QStringLiteral("liblogwarden.dylib")}) {
        if (d.exists(name))
            return d.absoluteFilePath(name);
    }
    return QString();
}
} // namespace

QStringList LogPlugin::candidates()
{
    QStringList files;
    const QString file = qEnvironmentVariable("PLYVO_LOG_PLUGIN");
    // Returned without testing that it exists; a wrong path shows up in load() as the loader's
    // error.
    if (!file.isEmpty())
        return {file}; // an explicit choice is the only one
    QStringList dirs;
    const QString dir = qEnvironmentVariable("PLYVO_PLUGIN_DIR");
    if (!dir.isEmpty())
        dirs << dir;
    const QDir bin(QCoreApplication::applicationDirPath());
    dirs << bin.absoluteFilePath(QStringLiteral("../plugins/lumeno"));
#ifdef PLYVO_PLUGIN_INSTALL_RELATIVE_DIR
    dirs << bin.absoluteFilePath(QStringLiteral("../" PLYVO_PLUGIN_INSTALL_RELATIVE_DIR));
#endif
    for (const QString &d : qAsConst(dirs)) {
        // Cleaning resolves "..", so bin/../plugins/lumeno and plugins/lumeno under the same root
        // give one path and the duplicate test below catches it.
        const QString f = libraryIn(QDir::cleanPath(d));
        if (!f.isEmpty() && !files.contains(f))
            files << f;
    }
    return files;
}

// message must not be null, as each outcome is written to it. A failure is only reported there,
// while success is also logged.
bool LogPlugin::load(QString *message)
{
    const QStringList files = candidates();
    if (files.isEmpty()) {
        *message = QStringLiteral("log plug-in logwarden not found (looked beside %1); logging to the console")
                       .arg(QCoreApplication::applicationDirPath());
        return false;
    }
    // Kept for the process's life: the log file stays open until the end.
    static QPluginLoader loader;
    loader.setFileName(files.first());
    QObject *instance = loader.instance();
    if (!instance) {
        *message = QStringLiteral("log plug-in %1 not loaded: %2; logging to the console")
                       .arg(files.first(), loader.errorString());
        return false;
    }
    // Any Qt plug-in can get this far; the cast tells whether it implements the interface.
    auto *plugin = qobject_cast<LumenoInterface *>(instance);
    if (!plugin) {
        *message = QStringLiteral("%1 is not a LumenoInterface plug-in; logging to the console").arg(files.first());
        return false;
    }
    s_loadedName = plugin->pluginName();
    *message = QStringLiteral("log plug-in %1 loaded from %2").arg(s_loadedName, files.first());
    // Said before the handler is installed, so that it also reaches the console.
    qInfo("%s", qPrintable(*message));
    plugin->initialize();
    return true;
}

QString LogPlugin::loadedName()
{
    return s_loadedName;
}
