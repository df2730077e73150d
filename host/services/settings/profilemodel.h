// SPDX-License-Identifier: MIT
#pragma once

#include "settingmap.h"

#include <QAbstractListModel>
#include <QVector>


// Context object "objModel": the print profiles of the current printer, roles
// modelDataName and modelDataLayer (layer height in mm). The profiles of the
// data file serve every printer and come first, "high", "middle" and "low"
// leading; a profile made for a printer is listed for that printer only.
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
    // its row, or -1 when the name is empty or taken; a profile for another
    // printer than the listed one is kept unlisted (the result is the count).
    int addProfile(const QString &name, const QVariantMap &values, const QString &printer = QString(),
                   const QString &material = QString());
    // Host side: the record values become the current profile's values.
    bool storeCurrentProfile();
    // Host side: the current profile's values back into the records.
    bool reloadCurrentProfile();
    // Host side: lists the profiles of this printer (the standard one
    // selected). With no printer every profile is listed.
    void setPrinter(const QString &printer);
    QString printer() const { return m_printer; }
    // Host side: removes the current profile (never one of the first three
    // rows); the row before it, or the first, becomes current.
    bool removeCurrentProfile();
    // The row of a profile, or -1.
    Q_INVOKABLE int rowOf(const QString &name) const;

signals:
    void countChanged();
    void currentIndexChanged();

private:
    void rebuild();
    void listRows();
    const SettingMap::Profile &profileAt(int row) const;
    double layerHeight(int row) const;

    SettingMap *m_settings;
    QString m_printer;
    // Positions in the setting map's profiles, one per row.
    QVector<int> m_rows;
    int m_current = -1;
};
