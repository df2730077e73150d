// SPDX-License-Identifier: MIT
// The host side of the profile dialogs: what the receiver does with the
// editors' reports and the new-profile dialog's exchange.
#include "hostshell.h"
#include "profilemodel.h"
#include "settingmap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Whether a reported value is what the record already holds. A record that
// still holds its unevaluated default expression counts as holding it: the
// editors' refreshes report the evaluated value of such records.
bool holdsValue(const SettingRecord *record, const QString &value)
{
    // The texts are compared first, so equal strings match without being parsed as numbers.
    const QString held = record->resolvedValue().toString();
    if (held == value)
        return true;
    // Two numbers are compared by value, so a held "0.2" matches a reported "0.20". When both
    // sides parse, that result is final and the expression test further down is not reached.
    bool heldNumber = false, valueNumber = false;
    const double a = held.toDouble(&heldNumber);
    const double b = value.toDouble(&valueNumber);
    if (heldNumber && valueNumber)
        return qAbs(a - b) < 1e-9;
    static const QStringList rawTypes {QStringLiteral("enum"), QStringLiteral("[int]"), QStringLiteral("str"),
                                       QStringLiteral("polygons")};
    // For the raw types the held text counts as a plain value unless it contains "eval" or
    // "getEnumValue"; for every other type it may be an expression.
    const bool expression = !rawTypes.contains(record->getType()) || held.contains(QLatin1String("eval"))
        || held.contains(QLatin1String("getEnumValue"));
    const bool literal = heldNumber || held == QLatin1String("true") || held == QLatin1String("false");
    // The reported value plays no part here: a float record that is not custom and still holds its
    // source text, say "line_width * 2", matches whatever was reported. Numbers, "true" and
    // "false" are literals and must match by themselves.
    return expression && !literal && !record->getIsCustomSetting() && held == record->getSourceValue();
}
} // namespace

void HostReceiver::setProfiles(SettingMap *settings, ProfileModel *profiles)
{
    // Until this has run the pointers may be null, so the methods below test them before use and
    // then return an empty result or refuse the action.
    m_settings = settings;
    m_profiles = profiles;
}

bool HostReceiver::loadMaterials(const QString &fileName)
{
    QFile file(fileName);
    QJsonParseError error {};
    // A file that cannot be opened gives a null document, which fails the array test just as
    // broken JSON does; file.isOpen() then picks which error text is logged.
    const QJsonDocument doc
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    // The old list is dropped before the new one is checked, so a failed load leaves no materials
    // rather than stale ones.
    m_materials.clear();
    if (!doc.isArray()) {
        qWarning("material list %s not read: %s", qPrintable(fileName),
                 qPrintable(file.isOpen() ? error.errorString() : file.errorString()));
        return false;
    }
    for (const QJsonValue &v : doc.array()) {
        // An element that is not an object becomes an empty object here and is skipped for having
        // no name.
        const QJsonObject o = v.toObject();
        if (o.value(QLatin1String("name")).toString().isEmpty()) {
            qWarning("material list %s: an entry without a name was skipped", qPrintable(fileName));
            continue;
        }
        m_materials << o.toVariantMap();
    }
    return true;
}

QStringList HostReceiver::materialNames() const
{
    // Profiles are made for filaments; resins have no print profile here.
    QStringList names;
    // Only the exact kind "resin" is left out, so an entry without a kind counts as a filament.
    for (const QVariant &m : m_materials) {
        const QVariantMap entry = m.toMap();
        if (entry.value(QStringLiteral("kind")).toString() != QLatin1String("resin"))
            names << entry.value(QStringLiteral("name")).toString();
    }
    return names;
}

QStringList HostReceiver::profilePrinterNames() const
{
    return m_shell->printerNames(QStringLiteral("FDM"));
}

QStringList HostReceiver::profileNames() const
{
    QStringList names;
    if (m_settings) {
        for (const SettingMap::Profile &p : m_settings->profiles())
            names << p.name;
    }
    return names;
}

QVariantMap HostReceiver::profileValues(const QString &name) const
{
    // A missing setting map and an unknown name both end as -1 and give an empty map, the same
    // result as for a profile without values of its own. A caller that must tell these apart has
    // to ask for the index itself, as saveNewProfile does.
    const int index = m_settings ? m_settings->profileIndex(name) : -1;
    return index >= 0 ? m_settings->profiles().at(index).values : QVariantMap();
}

QString HostReceiver::currentProfileName() const
{
    return m_profiles ? m_profiles->currentName() : QString();
}

QString HostReceiver::confirmNewName(const QString &name) const
{
    const QString trimmed = name.trimmed();
    // The comparison ignores case and surrounding spaces: " High " is refused while "high" exists.
    // Without a setting map no name can be checked, so each one is refused.
    const bool taken = trimmed.isEmpty() || !m_settings || m_settings->profileIndex(trimmed, Qt::CaseInsensitive) >= 0;
    qInfo("new profile name \"%s\": %s", qPrintable(name), taken ? "refused" : "accepted");
    return taken ? QStringLiteral("exists") : QStringLiteral("new");
}

void HostReceiver::editProfiled()
{
    const QString name = currentProfileName();
    // Reloading writes the profile's stored values over the setting records, so changes that were
    // not stored are gone before the editor opens.
    if (!m_profiles || !m_profiles->reloadCurrentProfile()) {
        m_shell->notify(tr("No profile to edit"), true);
        return;
    }
    qInfo("profile %s loaded for editing", qPrintable(name));
    emit profileLoaded(name);
}

void HostReceiver::editAddProfiled()
{
    qInfo("new-profile dialog opened");
}

void HostReceiver::editProfiledchange(const QString &key, const QString &value)
{
    // An unknown key is turned away before it can get into m_edits.
    SettingRecord *record = m_settings ? m_settings->record(key) : nullptr;
    if (!record) {
        m_shell->notify(tr("Profile edit of an unknown setting ignored: %1").arg(key), true);
        return;
    }
    // Each report for a known key is recorded and later signalled, even when it changes nothing;
    // holdsValue only decides whether the user is notified. The record itself is not written here.
    m_edits << QVariantMap {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
    qInfo("profile edited: %s = %s", qPrintable(key), qPrintable(value));
    // Refreshes report the values the records already hold; only what
    // differs is worth the user's attention.
    if (!holdsValue(record, value))
        m_shell->notify(tr("Profile edited: %1 = %2").arg(key, value));
    emit profileEdited(key, value);
}

void HostReceiver::resetbtn()
{
    const QString name = currentProfileName();
    // This is the same reload as in editProfiled; only the notice and the signal differ.
    if (!m_profiles || !m_profiles->reloadCurrentProfile()) {
        m_shell->notify(tr("No profile to reset"), true);
        return;
    }
    m_shell->notify(tr("Profile %1 reset to its saved values").arg(name));
    emit profileReset(name);
}

void HostReceiver::saveProfilebtn()
{
    const QString name = currentProfileName();
    if (!m_profiles || !m_profiles->storeCurrentProfile()) {
        m_shell->notify(tr("The profile could not be saved"), true);
        return;
    }
    // The count is read after storing, so it is the number of values just kept, not that of the
    // former profile.
    m_shell->notify(tr("Profile %1 saved (%2 own values)").arg(name).arg(profileValues(name).size()));
    emit profileSaved(name);
}

void HostReceiver::printerchanged(const QString &printer)
{
    m_newProfilePrinter = printer;
    qInfo("new profile: printer %s", qPrintable(printer));
}

bool HostReceiver::saveNewProfile(const QString &name, const QString &printer, const QString &material,
                                  const QString &oldProfile)
{
    // The name is checked before anything is built, so a refusal leaves the profiles and the
    // selection as they were.
    if (!m_settings || !m_profiles || confirmNewName(name) != QLatin1String("new")) {
        m_shell->notify(tr("The profile \"%1\" was not created: the name is empty or taken").arg(name), true);
        return false;
    }
    // An empty or unknown oldProfile gives an empty map, and settings missing from a profile
    // follow their defaults. Only an unknown name brings a warning, and the profile is still
    // created.
    QVariantMap values = profileValues(oldProfile);
    if (!oldProfile.isEmpty() && m_settings->profileIndex(oldProfile) < 0)
        m_shell->notify(
            tr("The profile %1 to copy from does not exist: the new profile starts from the defaults").arg(oldProfile),
            true);
    for (const QVariant &v : qAsConst(m_materials)) {
        const QVariantMap m = v.toMap();
        if (m.value(QStringLiteral("name")).toString() != material)
            continue;
        // The material's temperatures replace the copied ones, as text with two decimals: 205
        // becomes "205.00". A temperature the material lacks leaves the copied value alone.
        const QVariant print = m.value(QStringLiteral("printTemperature"));
        const QVariant bed = m.value(QStringLiteral("bedTemperature"));
        if (print.isValid())
            values.insert(QStringLiteral("material_print_temperature"), QString::number(print.toDouble(), 'f', 2));
        if (bed.isValid())
            values.insert(QStringLiteral("material_bed_temperature"), QString::number(bed.toDouble(), 'f', 2));
    }
    const QString trimmed = name.trimmed();
    // Only a negative result is a failure. A profile for a printer that is not listed returns the
    // row count and is created without being selected.
    if (m_profiles->addProfile(trimmed, values, printer, material) < 0) {
        m_shell->notify(tr("The profile \"%1\" was not created").arg(trimmed), true);
        return false;
    }
    m_shell->notify(tr("Profile %1 created for %2 with %3, copied from %4")
                        .arg(trimmed, printer, material, oldProfile.isEmpty() ? tr("the defaults") : oldProfile));
    emit profileCreated(trimmed);
    return true;
}

void HostReceiver::deleteProfilebtn()
{
    if (!m_profiles)
        return;
    // The name is fetched first because a successful removal selects another profile.
    const QString name = m_profiles->currentName();
    if (m_profiles->removeCurrentProfile())
        m_shell->notify(tr("Profile %1 deleted").arg(name));
}
