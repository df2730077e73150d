// SPDX-License-Identifier: MIT
#include "commandcatalogue.h"

#include "settingmap.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <functional>

// Turns a JSON command file into a tree of Command objects and hands that tree to QML. Loading is
// all or nothing: loadData() empties the catalogue, builds menus and context entries through the
// recursive build(), and empties it again if an entry is malformed. Each command's triggered() is
// wired to commandTriggered(), so one connection serves sub-menu entries too. The two context
// objects only read the catalogue and the setting map through pointers they do not own, so both
// must outlive them. This constant is the translation context for menu and entry names alike.
static const char kTranslationContext[] = "HostCommands";

CommandCatalogue::CommandCatalogue(QObject *parent) : QObject(parent)
{ }

QString CommandCatalogue::mapKey(int index, const QString &key)
{
    // Index 3 with key "file" gives "03_file". The zero padding keeps text order equal to menu
    // order for positions 0 to 99.
    return QStringLiteral("%1_%2").arg(index, 2, 10, QLatin1Char('0')).arg(key);
}

void CommandCatalogue::clear()
{
    // Only top-level commands are deleted here: a sub-menu's model and entries are QObject
    // children of their command and go with it. Pointers handed out earlier, to QML as well, are
    // dangling after this.
    for (const Menu &m : qAsConst(m_menus))
        qDeleteAll(m.commands);
    qDeleteAll(m_context);
    m_menus.clear();
    m_context.clear();
    m_error.clear();
}

bool CommandCatalogue::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // clear() also wipes m_error, so the message has to be set after it.
        clear();
        m_error = QStringLiteral("Command data file %1 cannot be read: %2").arg(fileName, file.errorString());
        qWarning("%s", qPrintable(m_error));
        return false;
    }
    return loadData(file.readAll(), fileName);
}

Command *CommandCatalogue::build(const QVariantMap &entry, QObject *parent, QString *problem)
{
    Command::Data d;
    d.id = entry.value(QStringLiteral("id")).toString();
    d.name = entry.value(QStringLiteral("name")).toString();
    // Both are required; the other fields fall back to defaults that match those in Command::Data.
    if (d.id.isEmpty() || d.name.isEmpty()) {
        *problem = QStringLiteral("a command without id or name");
        return nullptr;
    }
    d.shortcut = entry.value(QStringLiteral("shortcut")).toString();
    d.icon = entry.value(QStringLiteral("icon")).toString();
    d.source = entry.value(QStringLiteral("source")).toString();
    d.action = entry.value(QStringLiteral("action")).toString();
    d.separator = entry.value(QStringLiteral("separator"), false).toBool();
    d.enabled = entry.value(QStringLiteral("enabled"), true).toBool();
    d.visible = entry.value(QStringLiteral("visible"), true).toBool();
    d.checkable = entry.value(QStringLiteral("checkable"), false).toBool();
    d.checked = entry.value(QStringLiteral("checked"), false).toBool();
    d.group = entry.value(QStringLiteral("group")).toString();
    auto *command = new Command(d, parent);
    command->retranslate(kTranslationContext);
    connect(command, &Command::triggered, this, &CommandCatalogue::commandTriggered);
    if (entry.contains(QStringLiteral("submenu"))) {
        SubMenuModel *sub = command->ensureSubMenu();
        // Children get the command as parent, which ties their lifetime to it. If a child fails,
        // the half-built command is still returned with the problem set, so the caller can store
        // it and clear() can delete it. Callers must therefore test the problem text, not just the
        // pointer.
        for (const QVariant &child : entry.value(QStringLiteral("submenu")).toList()) {
            Command *c = build(child.toMap(), command, problem);
            if (!c)
                return command;
            sub->append(c);
        }
    }
    return command;
}

bool CommandCatalogue::loadData(const QByteArray &data, const QString &origin)
{
    clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        m_error = QStringLiteral("Command data file %1 is not valid JSON: %2").arg(origin, parseError.errorString());
        qWarning("%s", qPrintable(m_error));
        return false;
    }
    const QVariantMap root = doc.object().toVariantMap();
    QString problem;
    for (const QVariant &mv : root.value(QStringLiteral("menus")).toList()) {
        const QVariantMap m = mv.toMap();
        Menu menu;
        menu.key = m.value(QStringLiteral("key")).toString();
        menu.sourceName = m.value(QStringLiteral("name")).toString();
        menu.name = QCoreApplication::translate(kTranslationContext,
                                                m.value(QStringLiteral("name")).toString().toUtf8().constData());
        if (menu.key.isEmpty()) {
            problem = QStringLiteral("a menu without key");
            break;
        }
        for (const QVariant &cv : m.value(QStringLiteral("commands")).toList()) {
            if (Command *c = build(cv.toMap(), this, &problem))
                menu.commands << c;
            if (!problem.isEmpty())
                break;
        }
        // Stored even when an entry has failed, because clear() below reaches only commands that
        // are held in m_menus or m_context.
        m_menus << menu;
        if (!problem.isEmpty())
            break;
    }
    if (problem.isEmpty()) {
        for (const QVariant &cv : root.value(QStringLiteral("contextMenu")).toList()) {
            if (Command *c = build(cv.toMap(), this, &problem))
                m_context << c;
            if (!problem.isEmpty())
                break;
        }
    }
    if (!problem.isEmpty()) {
        // Drops everything built so far, so a failed load leaves no partial menus behind.
        clear();
        m_error = QStringLiteral("Command data file %1 is malformed: %2").arg(origin, problem);
        qWarning("%s", qPrintable(m_error));
        return false;
    }
    qInfo("commands: %d menus, %d context entries from %s", int(m_menus.size()), int(m_context.size()),
          qPrintable(origin));
    return true;
}

QVector<Command *> CommandCatalogue::allCommands() const
{
    QVector<Command *> all;
    // A std::function because the lambda calls itself. Each command comes before its sub-menu
    // entries, in menu order, with the context menu last.
    std::function<void(Command *)> add = [&](Command *c) {
        all << c;
        if (SubMenuModel *sub = c->subMenu()) {
            for (int i = 0; i < sub->rowCount(); ++i)
                add(sub->at(i));
        }
    };
    for (const Menu &m : m_menus) {
        for (Command *c : m.commands)
            add(c);
    }
    for (Command *c : m_context)
        add(c);
    return all;
}

Command *CommandCatalogue::command(const QString &id) const
{
    // The list is built anew for each call. With duplicate ids the first in allCommands() order
    // wins.
    const QVector<Command *> all = allCommands();
    for (Command *c : all) {
        if (c->id() == id)
            return c;
    }
    return nullptr;
}

ActionCommands::ActionCommands(CommandCatalogue *commands, SettingMap *settings, QObject *parent)
    : QObject(parent), m_commands(commands), m_settings(settings)
{
    setObjectName(QStringLiteral("actionCommands"));
}

QVariantMap ActionCommands::getCommandsMap() const
{
    QVariantMap map;
    const auto &menus = m_commands->menus();
    for (int i = 0; i < menus.size(); ++i) {
        QVariantList list;
        for (Command *c : menus.at(i).commands)
            list << QVariant::fromValue<QObject *>(c);
        // The QObject pointers remain the catalogue's property and are valid until its next load.
        map.insert(CommandCatalogue::mapKey(i, menus.at(i).key), list);
    }
    return map;
}

QString ActionCommands::getMenuNameFromKey(const QString &key) const
{
    const auto &menus = m_commands->menus();
    for (int i = 0; i < menus.size(); ++i) {
        // Accepts the numbered map key as well as the bare one: "03_file" and "file" both find the
        // menu at position 3. An unknown key is returned unchanged, so the caller still has a text
        // to show.
        if (CommandCatalogue::mapKey(i, menus.at(i).key) == key || menus.at(i).key == key)
            return menus.at(i).name;
    }
    qWarning("no menu for the key %s", qPrintable(key));
    return key;
}

QVariantMap ActionCommands::getJsonMap() const
{
    return m_settings->jsonMap();
}

QStringList ActionCommands::getGlobalSettingKey() const
{
    return m_settings->globalKeys();
}

QStringList ActionCommands::getSpecialSettingKey() const
{
    return m_settings->specialKeys();
}

QStringList ActionCommands::getClassTypeList() const
{
    return m_settings->classTypes();
}

QStringList ActionCommands::getAllSettingKey() const
{
    return m_settings->allKeys();
}

void ActionCommands::deleteSpecialSetting()
{
    // No record is removed; the special settings only go back to their defaults.
    m_settings->resetSpecialSettings();
}

RClickCommands::RClickCommands(CommandCatalogue *commands, QObject *parent) : QObject(parent), m_commands(commands)
{
    setObjectName(QStringLiteral("rClickComandsData"));
}

QVariantList RClickCommands::getCommandsMap() const
{
    QVariantList list;
    for (Command *c : m_commands->contextCommands())
        list << QVariant::fromValue<QObject *>(c);
    // The explicit QVariant makes the whole list one element instead of returning its entries side
    // by side.
    return {QVariant(list)};
}

void CommandCatalogue::retranslate()
{
    // Looks up sourceName rather than the current name, so switching languages repeatedly works.
    // Menu names have no change signal and must be read again, whereas commands emit
    // nameChanged().
    for (Menu &menu : m_menus)
        menu.name = QCoreApplication::translate(kTranslationContext, menu.sourceName.toUtf8().constData());
    const QVector<Command *> all = allCommands();
    for (Command *c : all)
        c->retranslate(kTranslationContext);
}
