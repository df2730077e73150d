// SPDX-License-Identifier: MIT
#pragma once

#include "command.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The menus and the context menu of the host, read from a command data file
// (JSON). Every command's execute() ends in commandTriggered().
class CommandCatalogue : public QObject
{
    Q_OBJECT
public:
    struct Menu
    {
        QString key;
        QString name;
        QVector<Command *> commands;
        QString sourceName;
    };

    explicit CommandCatalogue(QObject *parent = nullptr);

    bool load(const QString &fileName);
    bool loadData(const QByteArray &data, const QString &origin);
    QString errorString() const { return m_error; }

    const QVector<Menu> &menus() const { return m_menus; }
    const QVector<Command *> &contextCommands() const { return m_context; }
    // Every command, sub-menu entries included.
    QVector<Command *> allCommands() const;
    Command *command(const QString &id) const;

    // The map key of a menu: the menu's position, then its key, so that the
    // map's (sorted) enumeration order is the menu order.
    static QString mapKey(int index, const QString &key);
    // The language changed: menu and entry names are translated again.
    void retranslate();

signals:
    void commandTriggered(Command *command);

private:
    Command *build(const QVariantMap &entry, QObject *parent, QString *problem);
    void clear();

    QVector<Menu> m_menus;
    QVector<Command *> m_context;
    QString m_error;
};

// Context object "actionCommands": the menus and the setting map.
class SettingMap;
class ActionCommands : public QObject
{
    Q_OBJECT
public:
    ActionCommands(CommandCatalogue *commands, SettingMap *settings, QObject *parent = nullptr);

    Q_INVOKABLE QVariantMap getCommandsMap() const;
    Q_INVOKABLE QString getMenuNameFromKey(const QString &key) const;
    Q_INVOKABLE QVariantMap getJsonMap() const;
    Q_INVOKABLE QStringList getGlobalSettingKey() const;
    Q_INVOKABLE QStringList getSpecialSettingKey() const;
    Q_INVOKABLE QStringList getClassTypeList() const;
    Q_INVOKABLE QStringList getAllSettingKey() const;
    Q_INVOKABLE void deleteSpecialSetting();

private:
    CommandCatalogue *m_commands;
    SettingMap *m_settings;
};

// Context object "rClickComandsData": element 0 of its map is the context menu.
class RClickCommands : public QObject
{
    Q_OBJECT
public:
    explicit RClickCommands(CommandCatalogue *commands, QObject *parent = nullptr);
    Q_INVOKABLE QVariantList getCommandsMap() const;

private:
    CommandCatalogue *m_commands;
};
