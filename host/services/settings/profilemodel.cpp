// SPDX-License-Identifier: MIT
#include "profilemodel.h"

#include "settingmap.h"

// The settings object must not be null: it is connected and read at once. The first rebuild also
// selects a profile, so constructing the model already writes values into the setting records.
ProfileModel::ProfileModel(SettingMap *settings, QObject *parent) : QAbstractListModel(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("objModel"));
    connect(settings, &SettingMap::reloaded, this, &ProfileModel::rebuild);
    rebuild();
}

void ProfileModel::listRows()
{
    // The rows hold positions, not profiles, so they must be listed again whenever positions in
    // the setting map shift.
    m_rows.clear();
    const auto &profiles = m_settings->profiles();
    // The three standard qualities first, then the other shared profiles,
    // then the printer's own, each in file order.
    const QStringList leading {QStringLiteral("high"), QStringLiteral("middle"), QStringLiteral("low")};
    // The outer loop runs over the names, which gives high, middle, low whatever their order in
    // the file. A missing quality simply gets no row.
    for (const QString &name : leading) {
        for (int i = 0; i < profiles.size(); ++i) {
            if (profiles.at(i).printer.isEmpty() && profiles.at(i).name == name)
                m_rows << i;
        }
    }
    for (int i = 0; i < profiles.size(); ++i) {
        if (profiles.at(i).printer.isEmpty() && !leading.contains(profiles.at(i).name))
            m_rows << i;
    }
    for (int i = 0; i < profiles.size(); ++i) {
        const QString &owner = profiles.at(i).printer;
        if (!owner.isEmpty() && (m_printer.isEmpty() || owner == m_printer))
            m_rows << i;
    }
}

void ProfileModel::rebuild()
{
    beginResetModel();
    // Clearing the index makes the selection below count as a change, even if it lands on the same
    // row as before.
    m_current = -1;
    listRows();
    endResetModel();
    emit countChanged();
    emit currentIndexChanged();
    // The profile named like the middle quality is the printer's standard one.
    const int middle = rowOf(QStringLiteral("middle"));
    // Selecting applies the profile, so each rebuild of a non-empty list overwrites the setting
    // records. An empty list leaves the index at -1.
    if (middle >= 0)
        setSelectIndex(middle);
    else if (!m_rows.isEmpty())
        setSelectIndex(0);
}

void ProfileModel::setPrinter(const QString &printer)
{
    // Without this test, naming the same printer again would reselect the middle profile and
    // overwrite values that were not stored.
    if (printer == m_printer)
        return;
    m_printer = printer;
    rebuild();
}

int ProfileModel::rowOf(const QString &name) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (profileAt(row).name == name)
            return row;
    }
    return -1;
}

const SettingMap::Profile &ProfileModel::profileAt(int row) const
{
    // There is no range check here, so callers must pass a row that exists.
    return m_settings->profiles().at(m_rows.at(row));
}

int ProfileModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : m_rows.size();
}

double ProfileModel::layerHeight(int row) const
{
    const SettingMap::Profile &p = profileAt(row);
    bool ok = false;
    // The profile's own value wins, then a default that is a plain number. With no stored value, a
    // default of "0.2" gives 0.2, while a formula does not parse and gives 0.0.
    const double stored = p.values.value(QStringLiteral("layer_height")).toDouble(&ok);
    if (ok)
        return stored;
    if (SettingRecord *r = m_settings->record(QStringLiteral("layer_height"))) {
        const double def = r->getSourceValue().toDouble(&ok);
        if (ok)
            return def;
    }
    return 0.0;
}

QVariant ProfileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case NameRole:
        return profileAt(index.row()).name;
    case LayerRole:
        return layerHeight(index.row());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ProfileModel::roleNames() const
{
    return {{NameRole, "modelDataName"}, {LayerRole, "modelDataLayer"}};
}

QString ProfileModel::currentName() const
{
    return m_current >= 0 && m_current < m_rows.size() ? profileAt(m_current).name : QString();
}

void ProfileModel::setSelectIndex(int index)
{
    if (index < 0 || index >= rowCount()) {
        qWarning("objModel: no profile at index %d (%d profiles)", index, rowCount());
        return;
    }
    // The profile is applied even if the row is already current, which puts its stored values
    // back; only a real change of row is signalled.
    m_settings->applyProfile(profileAt(index).name);
    if (index != m_current) {
        m_current = index;
        emit currentIndexChanged();
    }
}

int ProfileModel::addProfile(const QString &name, const QVariantMap &values, const QString &printer,
                             const QString &material)
{
    SettingMap::Profile p;
    p.name = name.trimmed();
    p.values = values;
    p.printer = printer;
    p.material = material;
    // The trimmed name is what gets checked and stored, so " Fine " collides with "fine".
    if (p.name.isEmpty() || m_settings->profileIndex(p.name, Qt::CaseInsensitive) >= 0)
        return -1;
    if (!m_settings->addProfile(p))
        return -1;
    // A profile for another printer is kept, but not listed here.
    if (!p.printer.isEmpty() && !m_printer.isEmpty() && p.printer != m_printer)
        return rowCount();
    // The setting map appends new profiles, so the last position there belongs to this one, and it
    // goes to the end of the rows without a new listing.
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_rows << m_settings->profiles().size() - 1;
    endInsertRows();
    emit countChanged();
    setSelectIndex(row);
    return row;
}

bool ProfileModel::removeCurrentProfile()
{
    // The lower limit also catches -1, when nothing is selected.
    if (m_current < 3 || m_current >= m_rows.size()) {
        qWarning("objModel: the profile at row %d cannot be deleted", m_current);
        return false;
    }
    const QString name = currentName();
    const int row = m_current;
    beginRemoveRows(QModelIndex(), row, row);
    m_settings->removeProfile(name);
    // Removing a profile moves the later ones down by one position, so all rows are computed again
    // instead of dropping one entry.
    listRows();
    m_current = -1;
    endRemoveRows();
    emit countChanged();
    qInfo("profile %s deleted", qPrintable(name));
    // Deleting row 5 selects row 4. The index was set to -1 above, so the change is signalled.
    setSelectIndex(qMin(row - 1, m_rows.size() - 1));
    return true;
}

bool ProfileModel::storeCurrentProfile()
{
    if (m_current < 0 || !m_settings->storeProfile(currentName()))
        return false;
    const QModelIndex i = index(m_current);
    // Of the two roles only the layer height depends on the stored values.
    emit dataChanged(i, i, {LayerRole});
    return true;
}

bool ProfileModel::reloadCurrentProfile()
{
    // The row stays the same, so no index signal is sent.
    return m_current >= 0 && m_settings->applyProfile(currentName());
}
