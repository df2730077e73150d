// SPDX-License-Identifier: MIT
#include "profilemodel.h"

#include "settingmap.h"

ProfileModel::ProfileModel(SettingMap *settings, QObject *parent) : QAbstractListModel(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("objModel"));
    connect(settings, &SettingMap::reloaded, this, &ProfileModel::rebuild);
    rebuild();
}

void ProfileModel::rebuild()
{
    beginResetModel();
    m_current = -1;
    endResetModel();
    emit countChanged();
    emit currentIndexChanged();
    // The profile named like the middle quality is the printer's standard one.
    const auto &profiles = m_settings->profiles();
    for (int i = 0; i < profiles.size(); ++i) {
        if (profiles.at(i).name == QLatin1String("middle")) {
            setSelectIndex(i);
            return;
        }
    }
    if (!profiles.isEmpty())
        setSelectIndex(0);
}

int ProfileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_settings->profiles().size();
}

double ProfileModel::layerHeight(int row) const
{
    const SettingMap::Profile &p = m_settings->profiles().at(row);
    bool ok = false;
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
        return m_settings->profiles().at(index.row()).name;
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
    return m_current >= 0 ? m_settings->profiles().at(m_current).name : QString();
}

void ProfileModel::setSelectIndex(int index)
{
    if (index < 0 || index >= rowCount()) {
        qWarning("objModel: no profile at index %d (%d profiles)", index, rowCount());
        return;
    }
    m_settings->applyProfile(m_settings->profiles().at(index).name);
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
    const int row = rowCount();
    if (p.name.isEmpty() || m_settings->profileIndex(p.name, Qt::CaseInsensitive) >= 0)
        return -1;
    beginInsertRows(QModelIndex(), row, row);
    const bool added = m_settings->addProfile(p);
    endInsertRows();
    if (!added)
        return -1;
    emit countChanged();
    setSelectIndex(row);
    return row;
}

bool ProfileModel::storeCurrentProfile()
{
    if (m_current < 0 || !m_settings->storeProfile(currentName()))
        return false;
    const QModelIndex i = index(m_current);
    emit dataChanged(i, i, {LayerRole});
    return true;
}

bool ProfileModel::reloadCurrentProfile()
{
    return m_current >= 0 && m_settings->applyProfile(currentName());
}
