// SPDX-License-Identifier: MIT
#include "hostcommandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {
// QGuiApplication's own options (with one or two dashes), and whether each
// takes the next argument as its value.
struct QtOption
{
    // Written without dashes, because withoutQtOptions() strips one or two of them before
    // comparing.
    const char *name;
    // When true, the argument after the option is dropped together with it.
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"visual", true},
    {"reverse", false},        {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// Converts to the local 8-bit encoding and flushes at once, so the text is out before the program
// ends.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}
} // namespace

// Copies the arguments that are not Qt's own. For "plyvo-host -platform offscreen --help",
// "-platform" is found in the table, its value is skipped, and "plyvo-host --help" remains.
QStringList HostCommandLine::withoutQtOptions(const QStringList &arguments)
{
    QStringList out;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // The program name is kept whatever it looks like, and so are arguments without a dash.
        if (i == 0 || !arg.startsWith(QLatin1Char('-'))) {
            out << arg;
            continue;
        }
        // After "--" nothing is an option any more, so it and the rest are copied unexamined.
        if (arg == QLatin1String("--")) {
            out << arguments.mid(i);
            break;
        }
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        // This option carries its value after the equals sign, so no following argument is
        // skipped.
        if (name.startsWith(QLatin1String("qmljsdebugger=")))
            continue;
        bool known = false;
        for (const QtOption &o : qtOptions) {
            if (name == QLatin1String(o.name)) {
                known = true;
                if (o.takesValue)
                    ++i;
                break;
            }
        }
        // Unknown options stay in the list, so that the parser can accept them or report them.
        if (!known)
            out << arg;
    }
    return out;
}

int HostCommandLine::languageIndex(const QString &name)
{
    // Brings spellings together before comparing: " zh-CN " becomes "zh_cn" and gives 1.
    const QString n = name.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    if (n == QLatin1String("en"))
        return 0;
    if (n == QLatin1String("zh_cn"))
        return 1;
    if (n == QLatin1String("zh_tw"))
        return 2;
    return -1;
}

QString HostCommandLine::languageNames()
{
    return QStringLiteral("en, zh_CN, zh_TW");
}

// The caller must have added its options to the parser already. The checks run in order: a parse
// error first, then the language, then help and version, so a bad --language gives status 2 even
// beside --help.
int HostCommandLine::handleEarly(QCommandLineParser &parser, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("plyvo-host"))).fileName();
    // parse() only records what it finds, unlike process(), which would print and exit by itself;
    // that is why help and version are answered below.
    if (!parser.parse(withoutQtOptions(arguments))) {
        print(stderr, QStringLiteral("%1: %2 (see %1 --help)\n").arg(program, parser.errorText()));
        return 2;
    }
    // optionNames() lists just the options present on the command line, so a missing --language is
    // not checked as an empty name.
    if (parser.optionNames().contains(QStringLiteral("language"))) {
        const QString language = parser.value(QStringLiteral("language"));
        if (languageIndex(language) < 0) {
            print(stderr,
                  QStringLiteral("%1: unknown language \"%2\" (one of %3)\n").arg(program, language, languageNames()));
            return 2;
        }
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // The help text names the program through the application object; a
        // core application needs no display.
        QCoreApplication core(argc, argv);
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        // Both texts are static application properties, readable without an application object;
        // the caller has to set them before this call.
        print(
            stdout,
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        return 0;
    }
    return -1;
}
