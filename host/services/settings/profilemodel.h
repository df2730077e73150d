// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>

class SettingMap;

// Context object "objModel": the print profiles of the current printer, roles
// modelDataName and modelDataLayer (layer height in mm).
class ProfileModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentIndexChanged)
public:
    enum Roles { NameRole = Qt::UserRole + 1, LayerRole };

    explicit ProfileModel(SettingMap *settings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentIndex() const { return m_current; }
    QString currentName() const;

    // Selects a profile and puts its values into the setting records.
    Q_INVOKABLE void setSelectIndex(int index);

    // Host side: appends a new profile to the list and selects it. Returns
    // its row, or -1 when the name is empty or taken.
    int addProfile(const QString &name, const QVariantMap &values, const QString &printer = QString(),
                   const QString &material = QString());
    // Host side: the record values become the current profile's values.
    bool storeCurrentProfile();
    // Host side: the current profile's values back into the records.
    bool reloadCurrentProfile();

signals:
    void countChanged();
    void currentIndexChanged();

private:
    void rebuild();
    double layerHeight(int row) const;

    SettingMap *m_settings;
    int m_current = -1;
};
