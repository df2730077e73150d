// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVector>

// Declares a menu entry and the list model that holds the entries of its sub-menu; the two refer
// to each other, hence the forward declaration. A Command owns its SubMenuModel, while the model
// merely points at the commands appended to it. QML reads an entry through its properties or the
// model's roles, and running it is reported by triggered().
class Command;

// The rows of a sub-menu: roles actionName, actionIcon, actionSeparator,
// actionChecked and actionItem (the entry's command object).
class SubMenuModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    // The numbers start after Qt::UserRole, clear of Qt's own roles; QML uses the names that
    // roleNames() gives them.
    enum Roles {
        ActionNameRole = Qt::UserRole + 1,
        ActionIconRole,
        ActionSeparatorRole,
        ActionCheckedRole,
        ActionItemRole
    };

    explicit SubMenuModel(QObject *parent = nullptr);
    // Adds a row at the end without taking ownership. The command must live as long as the model
    // is used, since no method takes a row out again.
    void append(Command *command);
    // Null for a row out of range.
    Command *at(int row) const { return m_items.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QVector<Command *> m_items;
};

// One menu entry of the host: what the menus show and execute() to run it.
class Command : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString shortcut READ shortcut CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(bool bSubMenu READ isSubMenu CONSTANT)
    Q_PROPERTY(bool bSeparator READ hasSeparator CONSTANT)
    Q_PROPERTY(QObject *subMenuActionmodel READ subMenuModel CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(QString action READ action CONSTANT)
public:
    // Holds the starting values and afterwards the live state: the setters write enabled, visible
    // and checked back into m_data.
    struct Data
    {
        QString id;
        QString name;
        QString shortcut;
        QString icon;
        QString source;
        QString action;
        bool separator = false;
        bool enabled = true;
        bool visible = true;
        bool checkable = false;
        bool checked = false;
        QString group; // checkable entries of one group exclude each other
    };

    explicit Command(const Data &data, QObject *parent = nullptr);

    QString id() const { return m_data.id; }
    QString name() const { return m_name; }
    // The untranslated name, which retranslate() uses as its lookup text.
    QString sourceName() const { return m_data.name; }
    QString shortcut() const { return m_data.shortcut; }
    QString icon() const { return m_data.icon; }
    QString source() const { return m_data.source; }
    QString action() const { return m_data.action; }
    QString group() const { return m_data.group; }
    // Read by a CONSTANT property, so ensureSubMenu() has to run before QML looks at the entry; no
    // signal announces a later change.
    bool isSubMenu() const { return m_sub != nullptr; }
    bool hasSeparator() const { return m_data.separator; }
    QObject *subMenuModel() const { return m_sub; }
    SubMenuModel *subMenu() const { return m_sub; }
    bool isEnabled() const { return m_data.enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_data.visible; }
    void setVisible(bool visible);
    bool isCheckable() const { return m_data.checkable; }
    bool isChecked() const { return m_data.checked; }
    void setChecked(bool checked);

    // Makes this entry open a sub-menu (created on first use).
    SubMenuModel *ensureSubMenu();
    // Names without a translation in this context show their source text.
    void retranslate(const char *context);

    Q_INVOKABLE void execute();

signals:
    void triggered(Command *command);
    void nameChanged();
    void enabledChanged();
    void visibleChanged();
    void checkedChanged();

private:
    Data m_data;
    // The name on display, equal to m_data.name until retranslate() finds another text.
    QString m_name;
    SubMenuModel *m_sub = nullptr;
};
