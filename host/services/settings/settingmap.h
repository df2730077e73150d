// SPDX-License-Identifier: MIT
#pragma once

#include "settingrecord.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// The print settings of the current printer: one record per setting key, read
// from a setting data file (JSON), plus the print profiles of that file.
class SettingMap : public QObject
{
    Q_OBJECT
public:
    struct Profile
    {
        QString name;
        QVariantMap values;
        QString printer; // empty for the profiles of the data file
        QString material; // empty for the profiles of the data file
    };

    explicit SettingMap(QObject *parent = nullptr);

    // Replaces the map with the file's settings. On failure the map is empty
    // and errorString() says why; nothing is thrown.
    bool load(const QString &fileName);
    bool loadData(const QByteArray &data, const QString &origin);
    QString errorString() const { return m_error; }
    // Entries of the file that were skipped, one message each.
    QStringList problems() const { return m_problems; }

    SettingRecord *record(const QString &key) const;
    int count() const { return m_order.size(); }

    QVariantMap jsonMap() const;
    QStringList allKeys() const { return m_order; }
    QStringList globalKeys() const;
    QStringList specialKeys() const;
    QStringList classTypes() const { return m_classTypes; }
    const QVector<Profile> &profiles() const { return m_profiles; }

    // Puts every record to the profile's values (settings the profile does not
    // name go back to their defaults). Returns false for an unknown profile.
    bool applyProfile(const QString &name);
    // The position of a profile in profiles(), or -1.
    int profileIndex(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Appends a profile; false (nothing added) when its name is empty or
    // already taken, whatever the case of its letters.
    bool addProfile(const Profile &profile);
    // Removes a profile; false for an unknown one.
    bool removeProfile(const QString &name);
    // Keeps the records' custom values as the profile's values (the records
    // themselves do not change). Returns false for an unknown profile.
    bool storeProfile(const QString &name);

    // Special (per-object) settings back to their defaults.
    void resetSpecialSettings();

    // The setting types the interface's store distinguishes.
    static QStringList knownTypes();

signals:
    void reloaded();
    void profileApplied(const QString &name);

private:
    void clear();

    QHash<QString, SettingRecord *> m_records;
    QStringList m_order;
    QStringList m_classTypes;
    QVector<Profile> m_profiles;
    QString m_error;
    QStringList m_problems;
};
