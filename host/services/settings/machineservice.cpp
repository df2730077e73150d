// SPDX-License-Identifier: MIT
#include "machineservice.h"

#include "hostservices.h"
#include "hostshell.h"
#include "preferences.h"
#include "profilemodel.h"

#include <QSettings>

namespace {
// Keeps the user's printers with their machine settings, and tells the profile model which one is
// current. setUp() creates the service, restores the printers kept in the preferences file and
// then writes the list back on each change. Printers are looked up by name, so names must stay
// unique. Edits go to the managed printer and wait in m_pending: settings() lays them over the
// stored values, save() moves them in, and reset() or a switch to another managed printer drops
// them. Changes of the current printer reach the profile model through followCurrent().
const QStringList &machineKeys()
{
    static const QStringList keys {QStringLiteral("machine_shape"),
                                   QStringLiteral("machine_height"),
                                   QStringLiteral("machine_width"),
                                   QStringLiteral("machine_depth"),
                                   QStringLiteral("machine_extruder_count"),
                                   QStringLiteral("machine_nozzle_size"),
                                   QStringLiteral("machine_head_with_fans_polygon"),
                                   QStringLiteral("has_preview_img"),
                                   QStringLiteral("screen_size"),
                                   QStringLiteral("preview_img_type"),
                                   QStringLiteral("machine_extruder_type"),
                                   QStringLiteral("machine_heated_bed"),
                                   QStringLiteral("machine_gcode_flavor"),
                                   QStringLiteral("machine_center_is_zero"),
                                   QStringLiteral("machine_start_gcode"),
                                   QStringLiteral("machine_end_gcode"),
                                   QStringLiteral("machine_extruder_start_code_0"),
                                   QStringLiteral("machine_extruder_end_code_0"),
                                   QStringLiteral("machine_extruder_start_code_1"),
                                   QStringLiteral("machine_extruder_end_code_1")};
    return keys;
}

// Normalises a catalogue number to text, since the settings are held as strings; a missing or
// non-numeric value gives the fallback.
QString number(const QVariant &v, const QString &fallback)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? QString::number(d) : fallback;
}

void setUp(HostServices &services)
{
    auto *machines = new MachineService(services.shell(), services.profiles(), &services);
    services.addContextObject(QStringLiteral("hostMachines"), machines);
    // The user's printers are kept in the configuration folder with the
    // preferences, unless the --printers option sets them for this run.
    auto *preferences = services.contextObject<Preferences>(QStringLiteral("hostPreferences"));
    // Returning here also skips the connections below, so a run with PLYVO_PRINTERS set leaves the
    // kept list in the file as it was.
    if (!preferences || preferences->fileName().isEmpty() || qEnvironmentVariableIsSet("PLYVO_PRINTERS"))
        return;
    const QString file = preferences->fileName();
    {
        QSettings kept(file, QSettings::IniFormat);
        if (kept.contains(QStringLiteral("printers/list")))
            machines->restorePrinters(kept.value(QStringLiteral("printers/list")).toStringList(),
                                      kept.value(QStringLiteral("printers/current")).toString());
    }
    // The file name is captured by value because the lambda outlives setUp().
    auto store = [machines, file] {
        QSettings kept(file, QSettings::IniFormat);
        kept.setValue(QStringLiteral("printers/list"), machines->keptPrinters());
        kept.setValue(QStringLiteral("printers/current"), machines->currentName());
        kept.sync();
        if (kept.status() != QSettings::NoError)
            qWarning("printers not written to %s", qPrintable(file));
    };
    // Connected after the restore, so the signals sent by restorePrinters() do not write back what
    // was just read.
    QObject::connect(machines, &MachineService::printersChanged, machines, store);
    QObject::connect(machines, &MachineService::currentChanged, machines, store);
}
} // namespace

PLYVO_HOST_SERVICE(machines, setUp);

MachineService::MachineService(HostShell *shell, ProfileModel *profiles, QObject *parent)
    : QObject(parent), m_shell(shell), m_profiles(profiles)
{
    // One printer at start: the first filament printer of the catalogue;
    // PLYVO_PRINTERS (the --printers option) sets how many, 0 for none.
    bool ok = false;
    // An unset or non-numeric variable leaves ok false and gives one printer; 0 or a negative
    // number adds none, because the loop below does not run.
    int count = qEnvironmentVariableIntValue("PLYVO_PRINTERS", &ok);
    if (!ok)
        count = 1;
    const QStringList fdm = m_shell ? m_shell->printerNames(QStringLiteral("FDM")) : QStringList();
    for (int i = 0; i < count && i < fdm.size(); ++i)
        addPrinter(fdm.at(i));
    // addPrinter() makes each new printer current, so the choice has to be moved back to the
    // first.
    if (!m_printers.isEmpty())
        setCurrentIndex(0);
}

QStringList MachineService::printers() const
{
    QStringList names;
    for (const Printer &p : m_printers)
        names << p.name;
    return names;
}

QString MachineService::currentName() const
{
    // The range check covers m_current = -1, the state without a current printer, which yields an
    // empty name.
    return m_current >= 0 && m_current < m_printers.size() ? m_printers.at(m_current).name : QString();
}

bool MachineService::isMachineKey(const QString &key)
{
    return machineKeys().contains(key);
}

int MachineService::indexOf(const QString &name) const
{
    for (int i = 0; i < m_printers.size(); ++i) {
        if (m_printers.at(i).name == name)
            return i;
    }
    return -1;
}

// Gives each key of machineKeys() a starting value. A key added to that list needs one here as
// well, or settings() will not contain it until it is edited.
QVariantMap MachineService::defaults(const QVariantMap &info) const
{
    // Extruder counts are held between 1 and 2: a catalogue value of 0 becomes 1, and 4 becomes 2.
    const int extruders = qBound(1, info.value(QStringLiteral("extruderCount"), 1).toInt(), 2);
    QVariantMap v;
    v.insert(QStringLiteral("machine_shape"), QStringLiteral("rectangle"));
    v.insert(QStringLiteral("machine_width"), number(info.value(QStringLiteral("width")), QStringLiteral("220")));
    v.insert(QStringLiteral("machine_depth"), number(info.value(QStringLiteral("depth")), QStringLiteral("220")));
    v.insert(QStringLiteral("machine_height"), number(info.value(QStringLiteral("height")), QStringLiteral("250")));
    v.insert(QStringLiteral("machine_extruder_count"), QString::number(extruders));
    v.insert(QStringLiteral("machine_nozzle_size"),
             number(info.value(QStringLiteral("nozzleDiameter")), QStringLiteral("0.4")));
    v.insert(QStringLiteral("machine_head_with_fans_polygon"),
             QStringLiteral("[[-26,34],[-26,-32],[32,-32],[32,34]]"));
    v.insert(QStringLiteral("has_preview_img"), QStringLiteral("false"));
    v.insert(QStringLiteral("screen_size"), QStringLiteral("Halden M5"));
    v.insert(QStringLiteral("preview_img_type"), QStringLiteral("bmp"));
    v.insert(QStringLiteral("machine_extruder_type"), QStringLiteral("Distal"));
    v.insert(QStringLiteral("machine_heated_bed"), QStringLiteral("true"));
    v.insert(QStringLiteral("machine_gcode_flavor"), QStringLiteral("RepRap (Marlin/Sprinter)"));
    v.insert(QStringLiteral("machine_center_is_zero"), QStringLiteral("false"));
    v.insert(QStringLiteral("machine_start_gcode"), QStringLiteral("G28 ;home all axes\nG1 Z5 F3000 ;lift nozzle"));
    v.insert(QStringLiteral("machine_end_gcode"),
             QStringLiteral("M104 S0 ;nozzle off\nM140 S0 ;bed off\nG28 X0 ;home X\nM84 ;motors off"));
    // Code entries for both extruders are created even for a printer with one, so raising the
    // count later finds them present.
    for (int e = 0; e < 2; ++e) {
        v.insert(QStringLiteral("machine_extruder_start_code_%1").arg(e), QString());
        v.insert(QStringLiteral("machine_extruder_end_code_%1").arg(e), QString());
    }
    return v;
}

QVariantMap MachineService::settings(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        return QVariantMap();
    QVariantMap v = m_printers.at(i).values;
    // Pending edits belong to the managed printer alone; they override its stored values in the
    // returned copy and leave the stored ones as they are.
    if (name == m_managed) {
        for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
            v.insert(it.key(), it.value());
    }
    return v;
}

QVariant MachineService::settingValue(const QString &name, const QString &key) const
{
    return settings(name).value(key);
}

// Only model and name are written, not the values; restorePrinters() builds those again from the
// catalogue.
QStringList MachineService::keptPrinters() const
{
    QStringList kept;
    for (const Printer &p : m_printers)
        kept << p.model + QLatin1Char('\t') + p.name;
    return kept;
}

void MachineService::restorePrinters(const QStringList &kept, const QString &current)
{
    QVector<Printer> printers;
    QStringList names;
    for (const QString &entry : kept) {
        const QString model = entry.section(QLatin1Char('\t'), 0, 0);
        // Takes everything after the first tab, so a name that itself contains a tab survives the
        // round trip.
        const QString name = entry.section(QLatin1Char('\t'), 1).trimmed();
        const QVariantMap info = m_shell ? m_shell->printerInfo(model) : QVariantMap();
        // An entry is dropped when the catalogue does not know its model, its name is empty or an
        // earlier entry has that name. Unique names are what indexOf() relies on.
        if (info.isEmpty() || name.isEmpty() || names.contains(name)) {
            qInfo("kept printer entry left out: %s", qPrintable(entry));
            continue;
        }
        names << name;
        printers.append({name, model, defaults(info)});
    }
    m_printers = printers;
    // The old index refers to the replaced list. Without this reset, setCurrentIndex() could find
    // the same number, return early and send no signal for a different printer.
    m_current = -1;
    // The managed printer may not be in the new list, so it is released together with its edits.
    if (!m_managed.isEmpty()) {
        m_managed.clear();
        m_pending.clear();
        emit managedChanged();
    }
    emit printersChanged();
    // Both calls fail when the list is empty. The profile model and the listeners then have to be
    // told here that there is no current printer.
    if (!setCurrent(current) && !setCurrentIndex(0)) {
        followCurrent();
        emit currentChanged();
    }
}

QString MachineService::addPrinter(const QString &catalogueName)
{
    const QVariantMap info = m_shell ? m_shell->printerInfo(catalogueName) : QVariantMap();
    if (info.isEmpty())
        return QString();
    QString name = catalogueName;
    // Counts up from 2 until the name is free: with "A" and "A (2)" present, the next "A" becomes
    // "A (3)".
    for (int n = 2; indexOf(name) >= 0; ++n)
        name = QStringLiteral("%1 (%2)").arg(catalogueName).arg(n);
    m_printers.append({name, catalogueName, defaults(info)});
    qInfo("printer %s added", qPrintable(name));
    emit printersChanged();
    setCurrentIndex(m_printers.size() - 1);
    return name;
}

bool MachineService::copyPrinter(const QString &newName)
{
    const QString name = newName.trimmed();
    // Copies the managed printer, or the current one when none is managed.
    const int source = indexOf(m_managed.isEmpty() ? currentName() : m_managed);
    if (name.isEmpty() || indexOf(name) >= 0 || source < 0)
        return false;
    Printer copy = m_printers.at(source);
    // settings() includes pending edits, so the copy holds them as stored values while they stay
    // pending on the source.
    copy.values = settings(copy.name);
    copy.name = name;
    m_printers.append(copy);
    qInfo("printer %s copied as %s", qPrintable(m_printers.at(source).name), qPrintable(name));
    emit printersChanged();
    return true;
}

bool MachineService::deletePrinter(const QString &name)
{
    const int i = indexOf(name);
    if (i < 0)
        return false;
    // Remembered by name because removing an entry shifts the indexes after it.
    const QString current = currentName();
    m_printers.remove(i);
    if (m_managed == name) {
        m_managed.clear();
        m_pending.clear();
        emit managedChanged();
    }
    qInfo("printer %s deleted", qPrintable(name));
    emit printersChanged();
    // If another printer was deleted, the current one is found again by name: at index 2 it moves
    // to 1 when index 0 goes.
    if (current == name)
        m_current = -1;
    else
        m_current = indexOf(current);
    // After the current printer is deleted, the one that moved into its place takes over, or the
    // last one if it was at the end: deleting index 2 of three selects index 1.
    if (m_current < 0 && !m_printers.isEmpty())
        m_current = qMin(i, m_printers.size() - 1);
    followCurrent();
    emit currentChanged();
    return true;
}

bool MachineService::setCurrent(const QString &name)
{
    // An unknown name gives index -1, which setCurrentIndex() rejects.
    return setCurrentIndex(indexOf(name));
}

bool MachineService::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_printers.size())
        return false;
    // Choosing the current printer again succeeds without a signal, so listeners do not reload for
    // nothing.
    if (index == m_current)
        return true;
    m_current = index;
    followCurrent();
    emit currentChanged();
    return true;
}

// Called before currentChanged() is emitted, so listeners find the profile model already set to
// the new printer. Without a printer it passes an empty name.
void MachineService::followCurrent()
{
    if (m_profiles)
        m_profiles->setPrinter(currentName());
}

bool MachineService::manage(const QString &name)
{
    if (indexOf(name) < 0)
        return false;
    if (name != m_managed) {
        // Edits not saved belong to the printer they were made for.
        m_pending.clear();
        m_managed = name;
        emit managedChanged();
    }
    setCurrent(name);
    // Sent even when the printer was already managed; its pending edits are then kept and shown
    // again.
    emit settingsReloaded(name);
    return true;
}

bool MachineService::setValue(const QString &key, const QString &value)
{
    if (!isMachineKey(key) || m_managed.isEmpty())
        return false;
    // The comparison includes pending edits. With 220 stored and 230 pending, 230 is refused as no
    // change, while 220 is accepted and becomes the pending value.
    if (settings(m_managed).value(key).toString() == value)
        return false;
    m_pending.insert(key, value);
    return true;
}

bool MachineService::setExtruderCode(const QString &key, const QString &value, int extruder)
{
    if (extruder < 0 || extruder > 1)
        return false;
    // Joins key and number, so "machine_extruder_start_code" and 1 give
    // "machine_extruder_start_code_1". setValue() rejects a result that is not a machine key.
    return setValue(QStringLiteral("%1_%2").arg(key).arg(extruder), value);
}

void MachineService::save(int extruders)
{
    const int i = indexOf(m_managed);
    if (i < 0)
        return;
    // The default of -1 leaves the extruder count alone; larger counts are stored as 2.
    if (extruders >= 1)
        m_pending.insert(QStringLiteral("machine_extruder_count"), QString::number(qBound(1, extruders, 2)));
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        m_printers[i].values.insert(it.key(), it.value());
    // Logged before the clear, because the count is taken from m_pending.
    qInfo("printer %s saved (%d changes)", qPrintable(m_managed), int(m_pending.size()));
    m_pending.clear();
}

void MachineService::reset()
{
    // Cleared before the signal, so a handler that reads settings() gets the stored values.
    m_pending.clear();
    if (!m_managed.isEmpty())
        emit settingsReloaded(m_managed);
}

double MachineService::volume(const QString &axis) const
{
    const QString name = currentName();
    if (name.isEmpty())
        return 0;
    // The axis completes the key, as "width" gives machine_width. Pending edits count when the
    // current printer is the managed one, and an unknown axis gives 0.
    return settingValue(name, QStringLiteral("machine_") + axis).toDouble();
}
