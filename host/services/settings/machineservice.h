// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class HostShell;
class ProfileModel;

// Context object "hostMachines": the printers the user has added, each with
// its machine settings (build volume, plate, extruders, nozzle, preview,
// flavour, start and end code), and the current one, whose profiles
// objModel lists. Edits of the printer manager are held until Save (or
// dropped by Reset and Cancel).
class MachineService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList printers READ printers NOTIFY printersChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(QString managedName READ managedName NOTIFY managedChanged)
public:
    MachineService(HostShell *shell, ProfileModel *profiles, QObject *parent = nullptr);

    QStringList printers() const;
    int currentIndex() const { return m_current; }
    QString currentName() const;
    QString managedName() const { return m_managed; }

    // The machine keys the printer manager reports.
    Q_INVOKABLE static bool isMachineKey(const QString &key);
    // The settings of a printer (saved values with the pending edits).
    Q_INVOKABLE QVariantMap settings(const QString &name) const;
    Q_INVOKABLE QVariant settingValue(const QString &name, const QString &key) const;

    // Adds a printer of the catalogue (a unique name: "Name", "Name (2)" ...)
    // and makes it current. Returns the name given, or "" when the
    // catalogue has no such model.
    Q_INVOKABLE QString addPrinter(const QString &catalogueName);
    // A copy of the managed printer under a new name; false when the name
    // is empty or taken.
    Q_INVOKABLE bool copyPrinter(const QString &newName);
    Q_INVOKABLE bool deletePrinter(const QString &name);
    Q_INVOKABLE bool setCurrent(const QString &name);
    Q_INVOKABLE bool setCurrentIndex(int index);

    // The printer the manager shows: edits go to it.
    Q_INVOKABLE bool manage(const QString &name);
    // An edit of the managed printer; false (no edit) when the value is the
    // one it has already or the key is not a machine key.
    Q_INVOKABLE bool setValue(const QString &key, const QString &value);
    // An extruder's start or end code (type 0 or 1).
    Q_INVOKABLE bool setExtruderCode(const QString &key, const QString &value, int extruder);
    // Save: the pending edits become the printer's values.
    Q_INVOKABLE void save(int extruders = -1);
    // Reset and Cancel: the pending edits are dropped.
    Q_INVOKABLE void reset();
    Q_INVOKABLE bool hasPendingEdits() const { return !m_pending.isEmpty(); }

    // The build volume of the current printer (mm); 0 without a printer.
    Q_INVOKABLE double volume(const QString &axis) const;

    // The printers as kept between starts: "catalogue name<TAB>name" each.
    QStringList keptPrinters() const;
    // Replaces the printers by kept ones (entries of unknown printers are
    // left out) and makes `current` the current one, else the first.
    void restorePrinters(const QStringList &kept, const QString &current);

signals:
    void printersChanged();
    void currentChanged();
    void managedChanged();
    // The managed printer's shown values changed (after a reset or switch).
    void settingsReloaded(const QString &name);

private:
    struct Printer
    {
        QString name;
        QString model; // catalogue name
        QVariantMap values;
    };
    int indexOf(const QString &name) const;
    QVariantMap defaults(const QVariantMap &info) const;
    void followCurrent();

    HostShell *m_shell;
    ProfileModel *m_profiles;
    QVector<Printer> m_printers;
    int m_current = -1;
    QString m_managed;
    QVariantMap m_pending;
};
