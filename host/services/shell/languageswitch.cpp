// SPDX-License-Identifier: MIT
#include "languageswitch.h"

#include "commandcatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTranslator>
#include <QWindow>

// Switches the interface language of a running program. setLanguage() first finds and loads a
// catalogue, and a refusal up to that point leaves the installed one in use. It then swaps the
// translator, renames and checks the menu commands, retranslates the QML engines, emits
// languageChanged() and lets shown components rebuild their own texts. This order matters, because
// each later step reads texts through the translator installed before it.
LanguageSwitch::LanguageSwitch(CommandCatalogue *commands, QObject *parent) : QObject(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("hostLanguage"));
}

LanguageSwitch::~LanguageSwitch()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QStringList LanguageSwitch::languageNames() const
{
    // A name's position is its language number. Each name is in its own script and left
    // untranslated, so users can find their language whatever is in use.
    return {QStringLiteral("English"), QStringLiteral("简体中文"), QStringLiteral("繁體中文")};
}

// English is the language of the source texts and has no catalogue, hence the empty name;
// setLanguage() doesn't ask for it.
QString LanguageSwitch::catalogueName(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("plyvo_zh_CN.qm");
    case 2:
        return QStringLiteral("plyvo_zh_TW.qm");
    default:
        return QString();
    }
}

QStringList LanguageSwitch::catalogueFolders()
{
    // A folder given in the environment is the only one: its catalogues
    // replace the installed ones.
    const QString env = qEnvironmentVariable("PLYVO_TRANSLATIONS_DIR");
    if (!env.isEmpty())
        return {env};
    QStringList folders;
    const QString bin = QCoreApplication::applicationDirPath();
    // Relative to the executable, so the working directory has no influence. Folders needn't
    // exist, as setLanguage() tests for the file in each.
    folders << bin + QStringLiteral("/../translations") << bin + QStringLiteral("/../share/plyvo/translations");
#ifdef PLYVO_TRANSLATIONS_BUILD_DIR
    // Last in the list, so that installed catalogues win over those of the build tree.
    folders << QStringLiteral(PLYVO_TRANSLATIONS_BUILD_DIR);
#endif
    return folders;
}

void LanguageSwitch::addEngine(QQmlEngine *engine)
{
    // Takes effect at the next switch; the engine isn't retranslated here. Adding one twice is
    // harmless to the switch, which gathers engines in a set.
    m_engines << engine;
}

void LanguageSwitch::refuse(const QString &message)
{
    m_error = message;
    // One line: whoever shows the refusal logs it, else it is logged here.
    if (isSignalConnected(QMetaMethod::fromSignal(&LanguageSwitch::refused)))
        emit refused(message);
    else
        qWarning("%s", qPrintable(message));
}

// Choosing the language already in use reloads its catalogue and refreshes all texts, but doesn't
// emit languageChanged().
bool LanguageSwitch::setLanguage(int language)
{
    m_error.clear();
    if (language < 0 || language > 2) {
        refuse(QStringLiteral("Unknown language %1: the interface stays as it is").arg(language));
        return false;
    }
    // Stays local until loading has succeeded, so that a refusal leaves m_translator and the
    // interface untouched. For English it remains null, which later just removes the old
    // catalogue.
    std::unique_ptr<QTranslator> translator;
    if (language != 0) {
        // The first folder that has the catalogue; a file that does not load
        // (broken, or not a catalogue) is passed over.
        const QString name = catalogueName(language);
        QString broken;
        for (const QString &folder : catalogueFolders()) {
            const QString path = QDir(folder).absoluteFilePath(name);
            if (!QFileInfo(path).isFile())
                continue;
            translator.reset(new QTranslator);
            if (translator->load(path)) {
                qInfo("language %d from %s", language, qPrintable(path));
                break;
            }
            // A null translator after the loop means that no folder had a usable file. The first
            // broken path is kept for the message, since it tells the user more than "not found".
            translator.reset();
            if (broken.isEmpty())
                broken = path;
        }
        if (!translator) {
            static const char *const names[] = {"English", "Simplified Chinese", "Traditional Chinese"};
            // m_language is a valid index here, as it is assigned only after the range check
            // above.
            const QString stays = QLatin1String(names[m_language]);
            refuse(
                broken.isEmpty()
                    ? QStringLiteral("The catalogue %1 was not found: the interface stays %2").arg(name, stays)
                    : QStringLiteral("The catalogue %1 could not be read: the interface stays %2").arg(broken, stays));
            return false;
        }
    }
    // The old translator is taken out before the assignment below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
    const bool changed = language != m_language;
    m_language = language;
    if (m_commands) {
        m_commands->retranslate();
        // The Tools > Language entries mark the language in use.
        static const char *const ids[] = {"tools.language.en", "tools.language.zhCN", "tools.language.zhTW"};
        // Sets all three entries, so the mark of the former language is cleared too. The ids stand
        // in the order of the language numbers.
        for (int i = 0; i < 3; ++i) {
            if (Command *c = m_commands->command(QLatin1String(ids[i])))
                c->setChecked(i == language);
        }
    }
    // Every engine that shows a window, and those given with addEngine().
    QSet<QQmlEngine *> engines;
    for (const QPointer<QQmlEngine> &engine : qAsConst(m_engines)) {
        if (engine)
            engines.insert(engine);
    }
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (QQmlEngine *engine = qmlEngine(window))
            engines.insert(engine);
    }
    for (QQmlEngine *engine : qAsConst(engines))
        engine->retranslate();
    // Comes before updateComponents(), so handlers connected directly have taken over the new
    // language when components rebuild their texts.
    if (changed)
        emit languageChanged();
    updateComponents();
    return true;
}

// Texts a component builds from host data are rebuilt by its own
// updateLanguage().
void LanguageSwitch::updateComponents()
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick)
            continue;
        // The window itself may have the function too. Objects found by both searches below are
        // kept once, so each is called once.
        QSet<QObject *> objects {quick};
        for (QObject *o : quick->findChildren<QObject *>())
            objects.insert(o);
        for (QObject *o : quick->contentItem()->findChildren<QObject *>())
            objects.insert(o);
        for (QObject *object : qAsConst(objects)) {
            const QMetaObject *meta = object->metaObject();
            // Matches only the form without arguments. A signal of that name is skipped, as
            // invoking it would emit it.
            const int index = meta->indexOfMethod("updateLanguage()");
            // A QML function shows as a slot.
            if (index >= 0 && meta->method(index).methodType() != QMetaMethod::Signal)
                meta->method(index).invoke(object, Qt::DirectConnection);
        }
    }
}
