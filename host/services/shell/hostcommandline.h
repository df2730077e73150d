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

// Answers --help and --version, and refuses a command line that does not
// parse, before any GUI exists (so with no display at all). Returns the exit
// status when the program ends here (0, or 2 for a bad command line with one
// line on stderr), or -1 to go on.
int handleEarly(QCommandLineParser &parser, int argc, char **argv);
} // namespace HostCommandLine
