// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QCommandLineParser;

// The parts of the host's command line that need no window.
namespace HostCommandLine {
// The arguments without the options that QGuiApplication takes for itself
// (-platform NAME, -display NAME, -reverse, ...), which it removes before the
// host's parser sees them.
QStringList withoutQtOptions(const QStringList &arguments);

// The interface language a --language value names: 0 for "en", 1 for
// "zh_CN", 2 for "zh_TW" (case and "-" or "_" do not matter); -1 for any
// other value.
int languageIndex(const QString &name);
// The names languageIndex() accepts, for messages and the help text.
QString languageNames();

// Answers --help and --version, and refuses a command line that does not
// parse or names an unknown --language, before any GUI exists (so with no display at all). Returns the exit
// status when the program ends here (0, or 2 for a bad command line with one
// line on stderr), or -1 to go on.
int handleEarly(QCommandLineParser &parser, int argc, char **argv);
} // namespace HostCommandLine
