// SPDX-License-Identifier: MIT
#include "settingmap.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSet>

namespace {
// QJsonDocument writes only arrays and objects, so the text is wrapped in a one-element array and
// the brackets are cut off again.
QString jsonQuote(const QString &text)
{
    // A JSON string literal is also a valid JavaScript string literal.
    const QByteArray doc = QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact);
    // For the text ab the document is ["ab"], 6 bytes long; the 4 bytes from position 1 on are
    // "ab" with its quotes.
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

// Options come as [key, label] pairs so that their order survives; the record
// offers them as an expression that evaluates to an object in that order.
QString optionsExpression(const QJsonValue &options, QString *problem)
{
    // A string is taken as a finished expression and passed on unchecked.
    if (options.isString())
        return options.toString();
    if (!options.isArray()) {
        *problem = QStringLiteral("options must be a list of [key, label] pairs or an expression");
        return QString();
    }
    QStringList parts;
    for (const QJsonValue &pair : options.toArray()) {
        const QJsonArray kv = pair.toArray();
        // One bad pair rejects the whole list, and the problem text makes loadData skip the
        // setting.
        if (kv.size() != 2 || !kv.at(0).isString() || !kv.at(1).isString()) {
            *problem = QStringLiteral("an option is not a [key, label] pair");
            return QString();
        }
        parts << jsonQuote(kv.at(0).toString()) + QStringLiteral(": ") + jsonQuote(kv.at(1).toString());
    }
    // The pairs ["a", "A"] and ["b", "B"] become ({"a": "A", "b": "B"}). Without the parentheses
    // JavaScript would read the leading brace as the start of a block, not of an object.
    return QStringLiteral("({") + parts.join(QStringLiteral(", ")) + QStringLiteral("})");
}

QString textField(const QJsonObject &o, const char *name)
{
    // The file may give a field as a number, a boolean or a string: 0.2 becomes "0.2" and true
    // becomes "true". A missing field, null, a list or an object gives an empty string.
    const QJsonValue v = o.value(QLatin1String(name));
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return v.toString();
}
} // namespace

SettingMap::SettingMap(QObject *parent) : QObject(parent)
{ }

QStringList SettingMap::knownTypes()
{
    // A type outside this list does not stop a setting from loading; loadData only logs it.
    return {QStringLiteral("float"),
            QStringLiteral("int"),
            QStringLiteral("bool"),
            QStringLiteral("enum"),
            QStringLiteral("optional_extruder"),
            QStringLiteral("extruder"),
            QStringLiteral("[int]"),
            QStringLiteral("str"),
            QStringLiteral("polygons")};
}

void SettingMap::clear()
{
    // Deleting the records invalidates the pointers handed out by record() and jsonMap(), so users
    // must fetch them again after each load.
    qDeleteAll(m_records);
    m_records.clear();
    m_order.clear();
    m_classTypes.clear();
    m_profiles.clear();
    m_problems.clear();
    m_error.clear();
}

bool SettingMap::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // loadData does its own clearing but is not reached on this path. The error text has to be
        // set after clear(), which empties it.
        clear();
        m_error = QStringLiteral("Setting data file %1 cannot be read: %2").arg(fileName, file.errorString());
        qWarning("%s", qPrintable(m_error));
        emit reloaded();
        return false;
    }
    return loadData(file.readAll(), fileName);
}

bool SettingMap::loadData(const QByteArray &data, const QString &origin)
{
    // The old content goes before the new data is parsed, so a failed load leaves an empty map
    // with an error text, not the former settings.
    clear();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        m_error = QStringLiteral("Setting data file %1 is not valid JSON (offset %2: %3)")
                      .arg(origin)
                      .arg(parseError.offset)
                      .arg(parseError.errorString());
    } else if (!doc.isObject() || !doc.object().value(QLatin1String("settings")).isArray()) {
        m_error = QStringLiteral("Setting data file %1 has no \"settings\" list").arg(origin);
    }
    if (!m_error.isEmpty()) {
        qWarning("%s", qPrintable(m_error));
        // A failure is announced as well, because ProfileModel still holds positions in the
        // profile list that was just emptied.
        emit reloaded();
        return false;
    }

    const QJsonObject root = doc.object();
    // The class types are read first because each setting is checked against them. If the list is
    // missing, every setting is skipped.
    for (const QJsonValue &v : root.value(QLatin1String("classTypes")).toArray()) {
        if (v.isString() && !m_classTypes.contains(v.toString()))
            m_classTypes << v.toString();
    }

    const QJsonArray settings = root.value(QLatin1String("settings")).toArray();
    for (int i = 0; i < settings.size(); ++i) {
        // An entry that is not an object turns into an empty one and is reported as having no key.
        const QJsonObject o = settings.at(i).toObject();
        SettingDefinition def;
        def.key = o.value(QLatin1String("key")).toString();
        def.type = o.value(QLatin1String("type")).toString();
        // The first problem found is the one reported; the later checks run only while this text
        // is empty.
        QString problem;
        if (def.key.isEmpty())
            problem = QStringLiteral("it has no key");
        else if (m_records.contains(def.key))
            problem = QStringLiteral("the key is defined twice");
        else if (def.type.isEmpty())
            problem = QStringLiteral("it has no type");
        def.label = textField(o, "label");
        def.description = textField(o, "description");
        def.unit = textField(o, "unit");
        def.classType = textField(o, "classType");
        // A missing level, or one that is not a whole number, counts as 1, so the range check
        // below rejects only whole numbers such as 0 or 4.
        def.level = o.value(QLatin1String("level")).toInt(1);
        def.defaultExpression = textField(o, "default");
        def.minExpression = textField(o, "min");
        def.maxExpression = textField(o, "max");
        // Only a missing field means enabled; one that is present but empty stays empty.
        def.enableExpression = o.contains(QLatin1String("enable")) ? textField(o, "enable") : QStringLiteral("true");
        def.special = o.value(QLatin1String("special")).toBool(false);
        // A setting without a scope is global.
        def.global = o.value(QLatin1String("scope")).toString(QStringLiteral("global")) == QLatin1String("global");
        if (problem.isEmpty() && o.contains(QLatin1String("options")))
            def.optionsExpression = optionsExpression(o.value(QLatin1String("options")), &problem);
        if (problem.isEmpty() && !m_classTypes.contains(def.classType))
            problem = QStringLiteral("its class type \"%1\" is not listed in classTypes").arg(def.classType);
        if (problem.isEmpty() && (def.level < 1 || def.level > 3))
            problem = QStringLiteral("its level %1 is not 1, 2 or 3").arg(def.level);
        if (!problem.isEmpty()) {
            const QString message = QStringLiteral("Setting entry %1 (%2) skipped: %3")
                                        .arg(i)
                                        .arg(def.key.isEmpty() ? QStringLiteral("no key") : def.key, problem);
            qWarning("%s", qPrintable(message));
            m_problems << message;
            // Only this entry is dropped; the load goes on and still returns true, with the reason
            // kept in m_problems.
            continue;
        }
        if (!knownTypes().contains(def.type))
            qInfo("setting %s has the type %s, handled like a number", qPrintable(def.key), qPrintable(def.type));
        auto *record = new SettingRecord(def, this);
        // Records reach QML through jsonMap(), and the engine could otherwise claim and
        // garbage-collect them although clear() deletes them.
        QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
        // The record and its place in the file order are added together, and only here. The loops
        // over m_order rely on this when they use a record without a null check.
        m_records.insert(def.key, record);
        m_order << def.key;
    }

    // Profiles come after the settings so that their keys can be checked against the records.
    for (const QJsonValue &v : root.value(QLatin1String("profiles")).toArray()) {
        const QJsonObject o = v.toObject();
        Profile p;
        p.name = o.value(QLatin1String("name")).toString();
        p.values = o.value(QLatin1String("values")).toObject().toVariantMap();
        if (p.name.isEmpty()) {
            m_problems << QStringLiteral("A profile without a name was skipped");
            qWarning("A profile without a name was skipped");
            continue;
        }
        // An unknown key is reported but stays in the profile. It has no effect, since
        // applyProfile asks only for keys in m_order. addProfile, in contrast, removes such keys.
        for (auto it = p.values.cbegin(); it != p.values.cend(); ++it) {
            if (!m_records.contains(it.key())) {
                const QString message = QStringLiteral("Profile %1 names the unknown setting %2").arg(p.name, it.key());
                qWarning("%s", qPrintable(message));
                m_problems << message;
            }
        }
        // The printer is left empty, which makes ProfileModel list the file's profiles for every
        // printer.
        m_profiles << p;
    }
    qInfo("setting map: %d settings in %d class types, %d profiles from %s", int(m_order.size()),
          int(m_classTypes.size()), int(m_profiles.size()), qPrintable(origin));
    // This must come last: ProfileModel rebuilds on the signal and applies a profile, which needs
    // the finished records and profiles.
    emit reloaded();
    return true;
}

SettingRecord *SettingMap::record(const QString &key) const
{
    // An unknown key gives a null pointer, which callers have to test for.
    return m_records.value(key);
}

QVariantMap SettingMap::jsonMap() const
{
    QVariantMap map;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it)
        map.insert(it.key(), QVariant::fromValue<QObject *>(it.value()));
    return map;
}

QStringList SettingMap::globalKeys() const
{
    QStringList keys;
    // Going through m_order instead of the records returns the keys in file order.
    for (const QString &key : m_order) {
        if (m_records.value(key)->definition().global)
            keys << key;
    }
    return keys;
}

QStringList SettingMap::specialKeys() const
{
    QStringList keys;
    for (const QString &key : m_order) {
        if (m_records.value(key)->definition().special)
            keys << key;
    }
    return keys;
}

bool SettingMap::applyProfile(const QString &name)
{
    for (const Profile &p : qAsConst(m_profiles)) {
        if (p.name != name)
            continue;
        // The loop covers all settings, not just those in the profile. With a profile that holds
        // only layer_height, that record is loaded and the others are reset, so nothing of the
        // former profile remains.
        for (const QString &key : qAsConst(m_order)) {
            SettingRecord *r = m_records.value(key);
            const QVariant v = p.values.value(key);
            if (v.isValid())
                r->loadStoredValue(v);
            else
                r->reset();
        }
        qInfo("profile %s applied", qPrintable(name));
        // The signal follows the whole loop, so a listener finds all records already switched.
        emit profileApplied(name);
        return true;
    }
    qWarning("unknown profile %s", qPrintable(name));
    return false;
}

int SettingMap::profileIndex(const QString &name, Qt::CaseSensitivity cs) const
{
    for (int i = 0; i < m_profiles.size(); ++i) {
        if (m_profiles.at(i).name.compare(name, cs) == 0)
            return i;
    }
    return -1;
}

bool SettingMap::addProfile(const Profile &profile)
{
    if (profile.name.trimmed().isEmpty() || profileIndex(profile.name, Qt::CaseInsensitive) >= 0)
        return false;
    Profile p = profile;
    // erase() returns the next entry, so the iterator is advanced by hand only when an entry is
    // kept.
    for (auto it = p.values.begin(); it != p.values.end();) {
        if (m_records.contains(it.key())) {
            ++it;
        } else {
            qWarning("profile %s: unknown setting %s dropped", qPrintable(p.name), qPrintable(it.key()));
            it = p.values.erase(it);
        }
    }
    // New profiles must go to the end: ProfileModel::addProfile takes the last position as that of
    // the new one.
    m_profiles << p;
    qInfo("profile %s added (%d values)", qPrintable(p.name), int(p.values.size()));
    return true;
}

bool SettingMap::removeProfile(const QString &name)
{
    const int i = profileIndex(name);
    if (i < 0)
        return false;
    // Later profiles move down by one, so positions held elsewhere are out of date after this
    // call.
    m_profiles.remove(i);
    return true;
}

bool SettingMap::storeProfile(const QString &name)
{
    const int index = profileIndex(name);
    if (index < 0) {
        qWarning("unknown profile %s not stored", qPrintable(name));
        return false;
    }
    // A record holds a stored value only while it is custom; every other
    // setting follows its default and is left out of the profile.
    QVariantMap values;
    for (const QString &key : qAsConst(m_order)) {
        const SettingRecord *r = m_records.value(key);
        // An empty text is left out like an invalid value, so applying the profile later resets
        // that setting to its default instead of loading an empty string.
        const QVariant stored = r->getShowValue();
        if (r->getIsCustomSetting() && stored.isValid()
            && !(stored.userType() == QMetaType::QString && stored.toString().isEmpty()))
            values.insert(key, stored);
    }
    // The values are replaced as a whole, so a setting that went back to its default loses its old
    // entry. The name, printer and material stay as they are.
    m_profiles[index].values = values;
    qInfo("profile %s stored (%d values)", qPrintable(name), int(values.size()));
    return true;
}

void SettingMap::resetSpecialSettings()
{
    // Only the records marked special are reset; the others and the stored profiles keep their
    // values.
    const QStringList keys = specialKeys();
    for (const QString &key : keys)
        m_records.value(key)->reset();
    qInfo("special settings reset: %d", int(keys.size()));
}
