// SPDX-License-Identifier: MIT
#include "command.h"

#include <QCoreApplication>
#include <QQmlEngine>

// Keeps the state of menu entries and presents a list of them to QML as a flat model. A command's
// setters emit their change signal only when the value really changes, and the model turns
// checkedChanged and nameChanged into dataChanged for the row concerned. Running an entry goes
// through execute(), which settles the check mark before triggered() goes out, so a receiver reads
// the new state.
SubMenuModel::SubMenuModel(QObject *parent) : QAbstractListModel(parent)
{ }

void SubMenuModel::append(Command *command)
{
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size());
    m_items.append(command);
    endInsertRows();
    const int row = m_items.size() - 1;
    // The row is looked up when the signal arrives rather than captured here. Passing this as
    // context ends the connection when the model is destroyed.
    connect(command, &Command::checkedChanged, this, [this, command] {
        const int r = m_items.indexOf(command);
        if (r >= 0)
            emit dataChanged(index(r), index(r), {ActionCheckedRole});
    });
    connect(command, &Command::nameChanged, this, [this, command] {
        const int r = m_items.indexOf(command);
        if (r >= 0)
            emit dataChanged(index(r), index(r), {ActionNameRole});
    });
    Q_UNUSED(row)
    emit countChanged();
}

int SubMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant SubMenuModel::data(const QModelIndex &index, int role) const
{
    // value() yields null for a row out of range, so an invalid index (row -1) gives an empty
    // QVariant.
    Command *c = m_items.value(index.row());
    if (!c || index.column() != 0)
        return QVariant();
    switch (role) {
    case ActionNameRole:
        return c->name();
    case ActionIconRole:
        return c->icon();
    case ActionSeparatorRole:
        return c->hasSeparator();
    case ActionCheckedRole:
        return c->isChecked();
    case ActionItemRole:
        return QVariant::fromValue<QObject *>(c);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SubMenuModel::roleNames() const
{
    return {{ActionNameRole, "actionName"},
            {ActionIconRole, "actionIcon"},
            {ActionSeparatorRole, "actionSeparator"},
            {ActionCheckedRole, "actionChecked"},
            {ActionItemRole, "actionItem"}};
}

Command::Command(const Data &data, QObject *parent) : QObject(parent), m_data(data), m_name(data.name)
{
    setObjectName(data.id);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

SubMenuModel *Command::ensureSubMenu()
{
    if (!m_sub) {
        m_sub = new SubMenuModel(this);
        QQmlEngine::setObjectOwnership(m_sub, QQmlEngine::CppOwnership);
    }
    return m_sub;
}

void Command::retranslate(const char *context)
{
    // Translation starts from m_data.name, not from m_name, so a second language change still
    // finds the source text.
    const QString name = QCoreApplication::translate(context, m_data.name.toUtf8().constData());
    if (name != m_name) {
        m_name = name;
        emit nameChanged();
    }
}

void Command::setEnabled(bool enabled)
{
    if (enabled == m_data.enabled)
        return;
    m_data.enabled = enabled;
    emit enabledChanged();
}

void Command::setVisible(bool visible)
{
    if (visible == m_data.visible)
        return;
    m_data.visible = visible;
    emit visibleChanged();
}

void Command::setChecked(bool checked)
{
    if (checked == m_data.checked)
        return;
    m_data.checked = checked;
    emit checkedChanged();
}

void Command::execute()
{
    if (!m_data.enabled) {
        qInfo("command %s is disabled", qPrintable(m_data.id));
        return;
    }
    // An ungrouped entry toggles. A grouped one is only switched on: running it again while
    // checked emits triggered() but no checkedChanged().
    if (m_data.checkable)
        setChecked(m_data.group.isEmpty() ? !m_data.checked : true);
    emit triggered(this);
}
